// Recorded frame sequences for the encoder benchmarks: the screens the programs showed at each
// key wait of a short session on the headless console, each sequence typical of one size of
// change (one cell, one row, a page, the whole screen).
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace nutra::bench {

struct FrameSequence {
  std::string name;
  std::vector<Screen> frames;  // played forward and back, so every step is one key's change
};

// The four sequences; recorded once per run of the tool.
const std::vector<FrameSequence>& RecordedSequences();

}  // namespace nutra::bench

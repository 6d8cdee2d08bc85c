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

// The sequence's frames in the order they are played: forward, then back.
std::vector<const Screen*> PlayOrder(const FrameSequence& seq);

// Plays sequence `index` `times` times through the frame encoder (or ncurses' update into
// /dev/null) and returns the frames played: for counting instructions per frame under
// callgrind (--toggle-collect on AnsiFrameEncoder::Frame or doupdate).
long PlaySequence(size_t index, int times, bool throughNcurses);

}  // namespace nutra::bench

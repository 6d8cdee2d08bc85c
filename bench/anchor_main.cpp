// The ncurses anchor of the measuring tool: a bare ncurses program that shows recorded screens
// through ncurses' own update, the first at once and the next at each key; a key after the
// last ends it.
//
//   nutralog-anchor FRAMES_FILE [--first=N] [--default-colors]
//
// --first=N: the first N screens are shown one after the other before the first key wait, as
// a program shows its start screens. With --default-colors black backgrounds are the
// terminal's default and grey on black its default colours.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/frame_file.h"
#include "platform/ncurses_replay.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nutralog-anchor FRAMES_FILE [--first=N] [--default-colors]\n");
    return 2;
  }
  bool defaultColors = false;
  size_t first = 0;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--default-colors") == 0) defaultColors = true;
    if (std::strncmp(argv[i], "--first=", 8) == 0) first = std::strtoul(argv[i] + 8, nullptr, 10);
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<nutra::Screen> frames = nutra::bench::DecodeFrames(bytes);
  if (frames.empty()) {
    std::fprintf(stderr, "nutralog-anchor: no screens in %s\n", argv[1]);
    return 2;
  }
  nutra::NcursesReplay replay;
  std::string why;
  if (!replay.Start(stdout, stdin, nullptr, defaultColors, why)) {
    std::fprintf(stderr, "nutralog-anchor: %s\n", why.c_str());
    return 1;
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    replay.Draw(frames[i]);
    if (i >= first && replay.ReadKey() < 0) break;
  }
  replay.End();
  return 0;
}

// The ncurses anchor of the measuring tool: a bare ncurses program that shows recorded screens
// through ncurses' own update, the first at once and the next at each key; a key after the
// last ends it.
//
//   nutralog-anchor FRAMES_FILE [--default-colors]
//
// With --default-colors the Normal colours are the terminal's default colours.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/frame_file.h"
#include "platform/ncurses_replay.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nutralog-anchor FRAMES_FILE [--default-colors]\n");
    return 2;
  }
  bool defaultColors = argc > 2 && std::strcmp(argv[2], "--default-colors") == 0;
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
  for (const nutra::Screen& s : frames) {
    replay.Draw(s);
    if (replay.ReadKey() < 0) break;
  }
  replay.End();
  return 0;
}

// The platform a program runs on: console, file system and clock, built by main() (or by a
// test) and handed to the program, which reaches the outside world only through them.
#pragma once

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/text_console.h"

namespace nutra {

struct Platform {
  TextConsole& console;
  FileSystem& files;
  const Clock& clock;
};

}  // namespace nutra

// Another program's lock for the end-to-end tests: takes the write lock of the file named (as
// every program of the suite takes it for a change) and holds it until its standard input
// ends, saying "locked" once it holds it.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/file_system.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hold_lock DIRECTORY FILE\n";
    return 2;
  }
  nutra::FileSystem fs(argv[1]);
  if (fs.Open(1, argv[2], 1, nutra::OpenMode::kExisting) != nutra::FileError::kNone ||
      fs.Lock(1) != nutra::FileError::kNone) {
    std::cerr << "hold_lock: cannot lock " << argv[2] << "\n";
    return 1;
  }
  std::cout << "locked" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

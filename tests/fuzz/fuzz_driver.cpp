// A small stand-in for libFuzzer's driver, so that every fuzz target also runs, bounded, in the
// ordinary test build: it runs the seed corpus, then random mutations of it (bit flips, byte
// changes, insertions, deletions, splices) for the given time, under the sanitizers. A failing
// input is written to crash-<seed>.bin before the sanitizer report ends the run. An input that
// runs longer than the time-out (a hang: the scripted keys always run dry) ends the run too.
//
//   target [--seconds N] [--seed S] [--timeout T] CORPUS_DIR_OR_FILE...
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string ReadInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each argument is a corpus folder or one input (a saved crash-*.bin, say).
std::vector<std::string> LoadCorpus(const std::vector<std::string>& paths) {
  std::vector<std::string> corpus;
  for (const auto& d : paths) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(d, ec)) {
      corpus.push_back(ReadInput(d));
      continue;
    }
    for (const auto& e : std::filesystem::directory_iterator(d, ec)) {
      if (e.is_regular_file()) corpus.push_back(ReadInput(e.path()));
    }
  }
  if (corpus.empty()) corpus.push_back("");
  return corpus;
}

std::string Mutate(const std::vector<std::string>& corpus, std::mt19937_64& rng) {
  std::string s = corpus[rng() % corpus.size()];
  int steps = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < steps; ++i) {
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[rng() % s.size()] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1:
        if (!s.empty()) s[rng() % s.size()] = static_cast<char>(rng() % 256);
        break;
      case 2:
        s.insert(s.begin() + static_cast<long>(s.empty() ? 0 : rng() % (s.size() + 1)),
                 static_cast<char>(rng() % 256));
        break;
      case 3:
        if (!s.empty()) s.erase(rng() % s.size(), 1 + rng() % 16);
        break;
      case 4: {
        const std::string& other = corpus[rng() % corpus.size()];
        if (!other.empty()) {
          size_t from = rng() % other.size();
          s.insert(s.empty() ? 0 : rng() % (s.size() + 1), other.substr(from, 1 + rng() % 64));
        }
        break;
      }
      default: {
        static const char* kInteresting[] = {" ", "0",    ".",          "-",    "E",
                                             "D", "\r\n", "VERSION 1.", "9999", "%"};
        std::string t = kInteresting[rng() % 10];
        s.insert(s.empty() ? 0 : rng() % (s.size() + 1), t);
        break;
      }
    }
  }
  if (s.size() > 64 * 1024) s.resize(64 * 1024);
  return s;
}

// Aborts the process when one input has run for longer than the limit.
class HangWatch {
 public:
  explicit HangWatch(double limitSeconds) : limit_(limitSeconds) {
    thread_ = std::thread([this] {
      while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        long started = started_.load();
        if (started != 0 && Now() - started > static_cast<long>(limit_ * 1000)) {
          std::fprintf(stderr, "fuzz: an input ran for more than %.0f s (a hang)\n", limit_);
          std::abort();
        }
      }
    });
  }
  ~HangWatch() {
    stop_ = true;
    thread_.join();
  }
  void Begin() { started_ = Now(); }
  void End() { started_ = 0; }

 private:
  static long Now() {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count()) +
           1;
  }
  double limit_;
  std::atomic<long> started_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 2;
  double timeout = 20;
  uint64_t seed = std::random_device{}();
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--timeout" && i + 1 < argc) {
      timeout = std::atof(argv[++i]);
    } else {
      dirs.push_back(a);
    }
  }
  std::vector<std::string> corpus = LoadCorpus(dirs);
  HangWatch watch(timeout);
  for (const auto& c : corpus) {
    watch.Begin();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(c.data()), c.size());
    watch.End();
  }
  std::mt19937_64 rng(seed);
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0;
  std::string crashFile = "crash-" + std::to_string(seed) + ".bin";
  while (std::chrono::steady_clock::now() < end) {
    std::string input = Mutate(corpus, rng);
    {
      std::ofstream out(crashFile, std::ios::binary | std::ios::trunc);
      out << input;
    }
    watch.Begin();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    watch.End();
    ++runs;
  }
  std::remove(crashFile.c_str());
  std::printf("fuzz: %zu seeds, %ld mutated runs, seed %llu, no failure\n", corpus.size(), runs,
              static_cast<unsigned long long>(seed));
  return 0;
}

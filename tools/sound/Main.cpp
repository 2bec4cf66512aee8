// hexfit-synth: renders every clip as WAV and encodes it to OGG with oggenc, then writes sounds.json.
//
//   hexfit-synth --out DIR --wav-dir DIR --oggenc PATH
//   hexfit-synth --wav-dir DIR            (WAV only, for listening)
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Clips.h"
#include "Wav.h"

namespace {

// Runs oggenc without a shell, so paths need no quoting.
bool Encode(const std::string& oggenc, const std::string& wav, const std::string& ogg, bool music) {
  const std::string quality = music ? "2" : "4";
  const pid_t pid = fork();
  if (pid == 0) {
    execl(oggenc.c_str(), oggenc.c_str(), "-Q", "-q", quality.c_str(), "-o", ogg.c_str(), wav.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit ends the child without flushing the stream buffers it
    // copied from the parent, and 127 makes the parent's status test return false.
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  // Words are taken in pairs, so a last word without a value is dropped: "--wav-dir" on its own
  // leaves the map empty and prints the usage. A repeated option keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  if (!args.count("--wav-dir")) {
    std::cerr << "usage: hexfit-synth --wav-dir DIR [--out DIR --oggenc PATH]\n";
    return 2;
  }
  const std::string wav_dir = args["--wav-dir"];
  const bool encode = args.count("--out") && args.count("--oggenc");
  std::filesystem::create_directories(wav_dir);
  if (encode) std::filesystem::create_directories(args["--out"]);
  const std::vector<synth::Clip> clips = synth::AllClips();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    // The atomic increment gives each index to one worker, so no clip is rendered twice. An
    // exception is caught per clip, and the worker goes on to the next one.
    for (size_t i = next++; i < clips.size(); i = next++) {
      const synth::Clip& c = clips[i];
      try {
        const std::string wav = wav_dir + "/" + c.name + ".wav";
        synth::WriteWav(wav, c.make().Samples(), synth::kRate);
        // encode is tested first: when it is true both keys exist, so operator[] inserts nothing
        // into the map the workers share.
        if (encode && !Encode(args["--oggenc"], wav, args["--out"] + "/" + c.name + ".ogg", c.music)) {
          std::cerr << "hexfit-synth: oggenc failed for " << c.name << "\n";
          failed = true;
        }
      } catch (const std::exception& e) {
        std::cerr << "hexfit-synth: " << c.name << ": " << e.what() << "\n";
        failed = true;
      }
    }
  };
  {
    // jthread joins in its destructor, so the end of this block waits for every worker and failed
    // is final when it is read below.
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
      pool.emplace_back(worker);
  }
  // One failed clip is enough to leave sounds.json unwritten, so a new index never names a clip
  // that failed in this run.
  if (failed) return 1;
  if (encode) {
    nlohmann::json index;
    index["clips"] = nlohmann::json::array();
    for (const auto& c : clips) index["clips"].push_back(c.name);
    std::ofstream out(args["--out"] + "/sounds.json");
    out << index.dump(1) << "\n";
    if (!out) return 1;
  }
  std::cout << "hexfit-synth: " << clips.size() << " clips\n";
  return 0;
}

#pragma once
// What every fuzz target shares: a private scratch folder for the files a target writes, and quiet logs.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fuzz {

// One folder per process, made on first use and kept for the run (libFuzzer runs one input at a time).
inline const std::string& Scratch() {
  static const std::string dir = [] {
    std::string tmpl = "/tmp/hexfit-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
    const char* made = mkdtemp(tmpl.data());
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

// Hostile input logs an error at nearly every run: printing them all would slow the search a hundredfold.
// HEXFIT_FUZZ_LOG=1 shows them when replaying one input.
inline void Quiet() {
  static const bool show = std::getenv("HEXFIT_FUZZ_LOG") != nullptr;
  engine::Log::SetEchoLevel(show ? engine::LogLevel::Debug : static_cast<engine::LogLevel>(99));
  engine::Log::ClearHistory();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes `text` to `path` below the scratch folder, making its folders.
inline std::string Put(const std::string& path, std::string_view text) {
  const std::string full = engine::Files::Join(Scratch(), path);
  engine::Files::MakeDirectories(full.substr(0, full.rfind('/')));
  engine::Files::WriteTextAtomic(full, text);
  return full;
}

}  // namespace fuzz

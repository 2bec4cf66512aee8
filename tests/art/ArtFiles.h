/*
 * Gives the art tests their root paths, fixed at compile time by macros, and readers that build on
 * each other: Atlas parses the baked index through ReadJson, which gets its bytes from ReadText.
 */
#pragma once
// Paths and readers shared by the art tests.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace art_test {

inline const std::string kBaked = HEXFIT_BAKED_ASSETS;
inline const std::string kSource = HEXFIT_SOURCE_ASSETS;
inline const std::string kRoot = HEXFIT_SOURCE_DIR;

// An unreadable file comes back as an empty string, on which ReadJson's parse throws.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline nlohmann::json ReadJson(const std::string& path) {
  return nlohmann::json::parse(ReadText(path));
}

inline nlohmann::json Atlas() {
  return ReadJson(kBaked + "/atlas/atlas.json");
}

}  // namespace art_test

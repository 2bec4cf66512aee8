#pragma once
// The key-value preference store: integers (and a few strings) by key with defaults. Every change is
// written at once (an atomic replace of one small JSON file in the data directory), so a crash never loses
// a star; Save() stays as the sync point the game calls on resume and quit.
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Reads the store from `path`. Missing: empty. Unreadable (not a JSON object, too large, nested too deep):
  // empty, logged, the damaged file kept aside as `<path>.bad` and a good one written in its place.
  static void Open(const std::string& path);
  static const std::string& Path();

  static int GetInt(std::string_view key, int default_value = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view default_value = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();  // flush: writes when anything is pending

  // While one is alive, changes stay in memory; when the last one ends they are written in one replace
  // (the settings read at start-up, which would otherwise each rewrite the file).
  class HoldWrites {
   public:
    HoldWrites();
    ~HoldWrites();
    HoldWrites(const HoldWrites&) = delete;
    HoldWrites& operator=(const HoldWrites&) = delete;
  };
};

}  // namespace engine

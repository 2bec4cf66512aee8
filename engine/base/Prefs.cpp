/*
 * Keeps preferences as one JSON object in memory and mirrors it to a file. Getters read only the
 * memory; setters and deletions change it and then go through Persist, which either writes the
 * whole object or marks it dirty. Open has to come first, because it replaces whatever was set
 * before it. The state is one shared store with no lock.
 */
#include "engine/base/Prefs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Store {
  std::string path;
  nlohmann::json values = nlohmann::json::object();
  // True while memory may hold changes that the file lacks.
  bool dirty = false;
  int held = 0;  // live HoldWrites
};

Store& S() {
  static Store store;
  return store;
}

void Persist() {
  Store& s = S();
  if (s.path.empty() || s.held > 0) {
    s.dirty = true;  // no file yet, or writes held: kept in memory
    return;
  }
  std::string error;
  if (Files::WriteTextAtomic(s.path, s.values.dump(), &error)) {
    s.dirty = false;
  } else {
    // Staying dirty lets the next change or Save try the write again.
    s.dirty = true;
    Log::Error("Preferences not saved: " + error);
  }
}

}  // namespace

void Prefs::Open(const std::string& path) {
  Store& s = S();
  s.path = path;
  s.values = nlohmann::json::object();
  s.dirty = false;
  if (!Files::Exists(path)) return;
  std::string error;
  auto text = Files::ReadText(path);
  nlohmann::json parsed =
      text ? ParseJson(*text, &error) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!text) error = "cannot be read";
  // Valid JSON such as `[1,2]` parses but has no keys to look up, so it is treated like damage.
  if (!parsed.is_discarded() && !parsed.is_object()) error = "not a JSON object";
  if (!parsed.is_discarded() && parsed.is_object()) {
    s.values = std::move(parsed);
    return;
  }
  // The damaged file is kept aside for a look, and a good one takes its place at once, so the next launch
  // starts clean even when nothing is changed in this one.
  const std::string aside = path + ".bad";
  if (std::rename(path.c_str(), aside.c_str()) == 0)
    Log::Errorf("Preferences unreadable ({}), starting from defaults; the old file is kept as {}", error,
                aside);
  else
    Log::Errorf("Preferences unreadable ({}), starting from defaults: {}", error, path);
  Persist();
}

const std::string& Prefs::Path() {
  return S().path;
}

int Prefs::GetInt(std::string_view key, int default_value) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end() || !it->is_number_integer()) return default_value;
  // A number beyond int (only a hand-edited file has one) is no stored int.
  if (it->is_number_unsigned()) {
    // The parser stores non-negative numbers as unsigned, so 3000000000 from the file lands here
    // and gives the default.
    const auto u = it->get<uint64_t>();
    return u <= uint64_t(std::numeric_limits<int>::max()) ? int(u) : default_value;
  }
  const auto n = it->get<int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? int(n)
                                                                                      : default_value;
}

void Prefs::SetInt(std::string_view key, int value) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it != v.end() && it->is_number_integer() && it->get<int>() == value && !S().dirty) return;
  v[std::string(key)] = value;
  Persist();
}

std::string Prefs::GetString(std::string_view key, std::string_view default_value) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end() || !it->is_string()) return std::string(default_value);
  return it->get<std::string>();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  auto& v = S().values;
  auto it = v.find(key);
  // An unchanged value skips the write only when nothing is pending; while dirty it still reaches
  // Persist.
  if (it != v.end() && it->is_string() && it->get<std::string>() == value && !S().dirty) return;
  v[std::string(key)] = std::string(value);
  Persist();
}

// True for a value of any type, so GetInt can still return its default for a key that exists.
bool Prefs::HasKey(std::string_view key) {
  return S().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return;
  v.erase(it);
  Persist();
}

void Prefs::DeleteAll() {
  S().values = nlohmann::json::object();
  Persist();
}

// During a HoldWrites this writes nothing and the store stays dirty.
void Prefs::Save() {
  if (S().dirty) Persist();
}

Prefs::HoldWrites::HoldWrites() {
  ++S().held;
}

Prefs::HoldWrites::~HoldWrites() {
  // The count drops before Persist, which refuses to write while it is above zero. With two nested
  // holds, 2 to 1 writes nothing and 1 to 0 writes once.
  if (--S().held == 0 && S().dirty) Persist();
}

}  // namespace engine

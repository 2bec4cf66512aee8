#include "engine/base/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Store {
  std::string path;
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
};

Store& S() {
  static Store store;
  return store;
}

void Persist() {
  Store& s = S();
  if (s.path.empty()) {
    s.dirty = true;  // no file yet: kept in memory
    return;
  }
  std::string error;
  if (Files::WriteTextAtomic(s.path, s.values.dump(), &error)) {
    s.dirty = false;
  } else {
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
  auto text = Files::ReadText(path);
  if (!text) return;
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("Preferences unreadable, starting from defaults: " + path);
    return;
  }
  s.values = std::move(parsed);
}

const std::string& Prefs::Path() {
  return S().path;
}

int Prefs::GetInt(std::string_view key, int default_value) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end() || !it->is_number_integer()) return default_value;
  return it->get<int>();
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
  if (it != v.end() && it->is_string() && it->get<std::string>() == value && !S().dirty) return;
  v[std::string(key)] = std::string(value);
  Persist();
}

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

void Prefs::Save() {
  if (S().dirty) Persist();
}

}  // namespace engine

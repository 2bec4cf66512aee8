/*
 * Packs the save files and the integer preferences into one JSON text and restores them from it.
 * Both directions take their file names from the same list, which depends on the loaded tables.
 * Restoring runs in two passes: the first checks each entry and may refuse the text, the second
 * writes.
 */
#include "data/CloudSave.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/StageData.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"

namespace cloudsave {
namespace {

// "x/Data/mode.data" gives "mode.data"; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every save file the loaded tables give, by file name.
std::vector<std::string> SaveFileNames() {
  // This list decides both what Make packs and what Apply accepts, so a new kind of save file has
  // to be added here. Without loaded stages it holds only these three names, and a text with theme
  // files would be refused.
  std::vector<std::string> names = {"mode.data", "daily.data", "mission.data"};
  const DataManager& hub = DataManager::Instance();
  if (hub.stage)
    for (const auto& mode : hub.stage->m_mode_data)
      for (const auto& theme : mode.themes)
        names.push_back(FileName(DataManager::StageData::ThemeFilePath(mode.mode, theme.index)));
  return names;
}

}  // namespace

// Make and Apply need the same extra keys: one key in the text that Apply's list lacks refuses the
// whole text.
std::vector<std::string> PrefKeys(const std::vector<std::string>& extra_keys) {
  std::vector<std::string> keys = {DataManager::KEY_GET_STAR_COUNT, DataManager::KEY_GET_HINT_COUNT,
                                   DataManager::KEY_GET_LANGUAGE,   DataManager::KEY_GET_BGM_ON,
                                   DataManager::KEY_GET_SFX_ON,     DataManager::KEY_GET_LOAD_CLEAR_DATA};
  keys.insert(keys.end(), extra_keys.begin(), extra_keys.end());
  return keys;
}

std::string Make(const std::vector<std::string>& pref_keys) {
  nlohmann::json files = nlohmann::json::object();
  const std::string folder = DataManager::StageData::SaveFolder();
  // A file that cannot be read is left out, and Apply then leaves the player's existing file of
  // that name alone.
  for (const std::string& name : SaveFileNames())
    if (auto text = engine::Files::ReadText(folder + name)) files[name] = *text;
  nlohmann::json prefs = nlohmann::json::object();
  // A value never set is skipped rather than stored as 0, so restoring does not create it.
  for (const std::string& key : pref_keys)
    if (engine::Prefs::HasKey(key)) prefs[key] = engine::Prefs::GetInt(key);
  nlohmann::json out;
  out["format"] = kFormat;
  out["files"] = std::move(files);
  out["prefs"] = std::move(prefs);
  // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
  // default handler would throw.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Changes only the files and the preferences. Records already in memory stay as they were, and
// saving them would overwrite the restored files, so the data has to be loaded again first.
bool Apply(const std::string& text, const std::vector<std::string>& pref_keys, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::string parse_error;
  const nlohmann::json j = engine::ParseJson(text, &parse_error);
  if (!j.is_object()) return fail(parse_error.empty() ? "not a JSON object" : parse_error);
  auto format = j.find("format");
  // The type is tested before the value is read, because get<std::string>() throws on anything but
  // a string. The checks below do the same for the writing pass.
  if (format == j.end() || !format->is_string() || format->get<std::string>() != kFormat)
    return fail(std::string("format: expected \"") + kFormat + "\"");
  auto files = j.find("files");
  auto prefs = j.find("prefs");
  if (files == j.end() || !files->is_object()) return fail("files: expected an object");
  if (prefs == j.end() || !prefs->is_object()) return fail("prefs: expected an object");
  const std::vector<std::string> allowed = SaveFileNames();
  for (auto& [name, content] : files->items()) {
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      return fail("files: '" + name + "' is not a save file of this game");
    if (!content.is_string()) return fail("files." + name + ": expected a text");
  }
  for (auto& [key, value] : prefs->items()) {
    if (std::find(pref_keys.begin(), pref_keys.end(), key) == pref_keys.end())
      return fail("prefs: '" + key + "' is not a kept preference");
    // Both 3.0 and 2147483648 are refused: the first is no integer, the second is one above
    // INT32_MAX.
    if (!value.is_number_integer() || value.get<long long>() < INT32_MIN ||
        value.get<long long>() > INT32_MAX)
      return fail("prefs." + key + ": expected an integer");
  }

  const std::string folder = DataManager::StageData::SaveFolder();
  engine::Files::MakeDirectories(folder);
  engine::FileGroup group;  // the files and the counters land as one
  // A failed write is logged and the rest goes on; the result true says that the text was
  // accepted.
  for (auto& [name, content] : files->items())
    if (!engine::Files::WriteTextAtomic(folder + name, content.get<std::string>()))
      engine::Log::Errorf("CloudSave: {} not written", name);
  for (auto& [key, value] : prefs->items()) engine::Prefs::SetInt(key, value.get<int>());
  engine::Log::Infof("CloudSave: {} files and {} values restored", files->size(), prefs->size());
  return true;
}

}  // namespace cloudsave

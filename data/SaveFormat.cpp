/*
 * Turns the progress records into ordered JSON, reads them back and checks the numbers that were
 * read. Writing goes through the to_json overloads, which the JSON library picks by type, so a
 * theme brings in its stages and a daily record its missions. Reading goes through FromJson, where
 * chained calls stop at the first failing field and report its path to the Error. CheckBounds is a
 * separate step that needs an already filled record. The keys of a type's writer and reader must
 * match, because a key that is not found keeps the default instead of failing.
 */
#include "data/SaveFormat.h"

#include "core/Limits.h"
#include "core/TableManager.h"

using jsonread::ReadField;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// A date-time key: an ISO 8601 text; absent keeps the default.
bool ReadDateField(const json& object, const char* key, engine::CivilTime& out, const std::string& path,
                   jsonread::Error& error) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  // The path places the value within the whole document: path "daily" with key "time" gives
  // "daily.time", while an empty path means the top level and gives "time".
  const std::string where = path.empty() ? std::string(key) : path + "." + key;
  // The type test has to come first, because get_ref throws on a value that is not a string and
  // readers must fail without an exception.
  if (!it->is_string()) return error.Fail(where, "a date-time text");
  auto parsed = engine::ParseIso(it->get_ref<const std::string&>());
  if (!parsed) return error.Fail(where, "an ISO 8601 date-time");
  // Written only after a successful parse, so a bad text leaves the previous value in place.
  out = *parsed;
  return true;
}
}  // namespace

void to_json(ordered_json& j, const StageSaveData& v) {
  // An ordered_json keeps keys in the order they are first assigned, so moving these lines changes
  // the saved text.
  j = ordered_json::object();
  j["index"] = v.index;
  j["isOpen"] = v.isOpen;
  j["isClear"] = v.isClear;
  j["isHintItem"] = v.isHintItem;
  // Created before the loop so that a stage without blocks is still written, as an empty array.
  j["list_clear_blocks"] = ordered_json::array();
  for (const auto& block : v.list_clear_blocks) {
    ordered_json b = ordered_json::object();
    b["index"] = block.index;
    b["x"] = block.x;
    b["y"] = block.y;
    j["list_clear_blocks"].push_back(std::move(b));
  }
}

void to_json(ordered_json& j, const ThemeSaveData& v) {
  j = ordered_json::object();
  j["index"] = v.index;
  j["isOpen"] = v.isOpen;
  j["isClear"] = v.isClear;
  j["isGetReward"] = v.isGetReward;
  j["stages"] = ordered_json::array();
  // Each push_back converts the stage through its own to_json overload.
  for (const auto& stage : v.stages) j["stages"].push_back(stage);
}

void to_json(ordered_json& j, const ModeSaveData& v) {
  j = ordered_json::object();
  // The number is what the file keeps, so renumbering MODE_TYPE would change the meaning of files
  // already saved.
  j["mode"] = static_cast<int>(v.mode);
  j["isOpen"] = v.isOpen;
}

void to_json(ordered_json& j, const DailySaveData::DailyData& v) {
  j = ordered_json::object();
  j["type"] = static_cast<int>(v.type);
  j["isClear"] = v.isClear;
  j["isOpen"] = v.isOpen;
  j["isGetReward"] = v.isGetReward;
  j["mode"] = static_cast<int>(v.mode);
  j["theme_index"] = v.theme_index;
  j["stage_index"] = v.stage_index;
  j["hint_count"] = v.hint_count;
}

void to_json(ordered_json& j, const DailySaveData& v) {
  j = ordered_json::object();
  // The text must stay one that engine::ParseIso accepts, since ReadDateField reads it back.
  j["time"] = engine::FormatIso(v.time);
  j["time_daily_bonus"] = engine::FormatIso(v.time_daily_bonus);
  j["array_dailys"] = ordered_json::array();
  for (const auto& daily : v.array_dailys) j["array_dailys"].push_back(daily);
}

void to_json(ordered_json& j, const AchievementSaveData& v) {
  j = ordered_json::object();
  j["index"] = v.index;
  j["current"] = v.current;
  j["max"] = v.max;
  j["clear_count"] = v.clear_count;
  j["complete"] = v.complete;
}

// On false the record may be half filled: fields before the failing one have already been read
// into it. The other FromJson overloads behave alike, so a caller must not use the result of a
// failed read.
bool FromJson(const json& j, StageSaveData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "isOpen", out.isOpen, path, error) &&
         ReadField(j, "isClear", out.isClear, path, error) &&
         ReadField(j, "isHintItem", out.isHintItem, path, error) &&
         ReadField(j, "list_clear_blocks", out.list_clear_blocks, path, error);
}

bool FromJson(const json& j, ThemeSaveData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "isOpen", out.isOpen, path, error) &&
         ReadField(j, "isClear", out.isClear, path, error) &&
         ReadField(j, "isGetReward", out.isGetReward, path, error) &&
         ReadField(j, "stages", out.stages, path, error);
}

bool FromJson(const json& j, ModeSaveData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "mode", out.mode, path, error) && ReadField(j, "isOpen", out.isOpen, path, error);
}

bool FromJson(const json& j, DailySaveData::DailyData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "type", out.type, path, error) && ReadField(j, "isClear", out.isClear, path, error) &&
         ReadField(j, "isOpen", out.isOpen, path, error) &&
         ReadField(j, "isGetReward", out.isGetReward, path, error) &&
         ReadField(j, "mode", out.mode, path, error) &&
         ReadField(j, "theme_index", out.theme_index, path, error) &&
         ReadField(j, "stage_index", out.stage_index, path, error) &&
         ReadField(j, "hint_count", out.hint_count, path, error);
}

bool FromJson(const json& j, DailySaveData& out, const std::string& path, jsonread::Error& error) {
  // Dates are stored as text and take ReadDateField; the missions go through ReadField like other
  // values.
  return ReadDateField(j, "time", out.time, path, error) &&
         ReadDateField(j, "time_daily_bonus", out.time_daily_bonus, path, error) &&
         ReadField(j, "array_dailys", out.array_dailys, path, error);
}

bool FromJson(const json& j, AchievementSaveData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "current", out.current, path, error) &&
         ReadField(j, "max", out.max, path, error) &&
         ReadField(j, "clear_count", out.clear_count, path, error) &&
         ReadField(j, "complete", out.complete, path, error);
}

using jsonread::CheckCount;
using jsonread::CheckRange;

bool CheckBounds(const StageSaveData& v, const std::string& path, jsonread::Error& error) {
  // Stage numbers start at 1, so 0 is refused here. The block list may hold at most one entry for
  // each cell of the largest map.
  return CheckRange(v.index, 1, kMaxStagesPerTheme, path, "index", error) &&
         CheckCount(v.list_clear_blocks.size(), size_t(TableManager::m_map_max_x * TableManager::m_map_max_y),
                    path, "list_clear_blocks", error);
}

bool CheckBounds(const ThemeSaveData& v, const std::string& path, jsonread::Error& error) {
  // Covers only the length of the list; the numbers inside each stage belong to the StageSaveData
  // overload.
  return CheckCount(v.stages.size(), kMaxStagesPerTheme, path, "stages", error);
}

// The limits name the highest accepted value, so mode stops at MAX - 1 and a hint_count of 3
// passes while 4 fails.
bool CheckBounds(const DailySaveData::DailyData& v, const std::string& path, jsonread::Error& error) {
  // A mission never drawn is saved with mode NONE, theme 0, stage 0 and no hints.
  return CheckRange(static_cast<int>(v.mode), 0, static_cast<int>(MODE_TYPE::MAX) - 1, path, "mode", error) &&
         CheckRange(v.theme_index, 0, kMaxThemesPerMode, path, "theme_index", error) &&
         CheckRange(v.stage_index, 0, kMaxStagesPerTheme, path, "stage_index", error) &&
         CheckRange(v.hint_count, 0, 3, path, "hint_count", error);
}

// Keeps a negative or oversized counter from a damaged file out of later arithmetic.
bool CheckBounds(const AchievementSaveData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.current, 0, kMaxCounter, path, "current", error) &&
         CheckRange(v.max, 0, kMaxCounter, path, "max", error) &&
         CheckRange(v.clear_count, 0, kMaxCounter, path, "clear_count", error);
}

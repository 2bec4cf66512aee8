/*
 * Maps the save records to and from JSON. Each record names its keys once, in a VisitKeys
 * template, and both the to_json and the FromJson overloads hand the record to the jsonkeys
 * helpers that work from that list, so the written and the read names can't drift apart. Dates
 * take a detour through IsoDate, which gives them their own ReadKey and WriteKey. Types are
 * checked while reading; CheckBounds is a separate step that judges the values of a record already
 * read.
 */
#include "data/SaveFormat.h"

#include "core/JsonKeys.h"
#include "core/Limits.h"
#include "core/TableManager.h"

using nlohmann::json;
using nlohmann::ordered_json;

// A date-time field: stored as an ISO 8601 text; absent keeps the default.
template <class C>
struct IsoDate {
  // A reference, so a wrapper passed by value still reads into the record's own field.
  C& time;
};
// Deduces C from the field, const included, so the same IsoDate{v.time} serves a const record
// being written and a mutable one being read.
template <class C>
IsoDate(C&) -> IsoDate<C>;

// The field is assigned only after the text has parsed, so a failed read leaves the date as it
// was. A missing key counts as success, but a null or a number such as 5 is an error, as is a text
// that ParseIso rejects.
template <class C>
bool ReadKey(const json& object, const char* key, IsoDate<C> field, const std::string& path,
             jsonread::Error& error) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  const std::string where = jsonread::KeyPath(path, key);
  if (!it->is_string()) return error.Fail(where, "a date-time text");
  auto parsed = engine::ParseIso(it->get_ref<const std::string&>());
  if (!parsed) return error.Fail(where, "an ISO 8601 date-time");
  field.time = *parsed;
  return true;
}

// The year 1 date is written like any other, so a day never set still has its key in the file.
template <class C>
void WriteKey(ordered_json& j, const char* key, IsoDate<C> field) {
  j[key] = engine::FormatIso(field.time);
}

// Each record's keys, in the order its file holds them.
template <class R, class Key>
requires jsonkeys::Is<R, StageSaveData>
void VisitKeys(R& v, Key&& key) {
  // These names are the file format. Renaming one makes existing files lose that value, because
  // the old key is then unknown and the new one missing, which leaves the default.
  key("index", v.index);
  key("isOpen", v.isOpen);
  key("isClear", v.isClear);
  key("isHintItem", v.isHintItem);
  key("list_clear_blocks", v.list_clear_blocks);
}

template <class R, class Key>
requires jsonkeys::Is<R, ThemeSaveData>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("isOpen", v.isOpen);
  key("isClear", v.isClear);
  key("isGetReward", v.isGetReward);
  // The stages are records themselves and use the StageSaveData keys above.
  key("stages", v.stages);
}

template <class R, class Key>
requires jsonkeys::Is<R, ModeSaveData>
void VisitKeys(R& v, Key&& key) {
  key("mode", v.mode);
  key("isOpen", v.isOpen);
}

template <class R, class Key>
requires jsonkeys::Is<R, DailySaveData::DailyData>
void VisitKeys(R& v, Key&& key) {
  // The type decides which mission a saved record is applied to on loading, so it has to stay in
  // the file.
  key("type", v.type);
  key("isClear", v.isClear);
  key("isOpen", v.isOpen);
  key("isGetReward", v.isGetReward);
  key("mode", v.mode);
  key("theme_index", v.theme_index);
  key("stage_index", v.stage_index);
  key("hint_count", v.hint_count);
}

template <class R, class Key>
requires jsonkeys::Is<R, DailySaveData>
void VisitKeys(R& v, Key&& key) {
  // The wrapper selects the date overloads of ReadKey and WriteKey.
  key("time", IsoDate{v.time});
  key("time_daily_bonus", IsoDate{v.time_daily_bonus});
  key("array_dailys", v.array_dailys);
}

template <class R, class Key>
requires jsonkeys::Is<R, AchievementSaveData>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("current", v.current);
  key("max", v.max);
  key("clear_count", v.clear_count);
  key("complete", v.complete);
}

// The JSON library finds these overloads through the record's namespace, which is what lets
// ToSaveText convert a record, or a vector of them, by plain assignment.
void to_json(ordered_json& j, const StageSaveData& v) {
  jsonkeys::Write(j, v);
}
void to_json(ordered_json& j, const ThemeSaveData& v) {
  jsonkeys::Write(j, v);
}
void to_json(ordered_json& j, const ModeSaveData& v) {
  jsonkeys::Write(j, v);
}
void to_json(ordered_json& j, const DailySaveData::DailyData& v) {
  jsonkeys::Write(j, v);
}
void to_json(ordered_json& j, const DailySaveData& v) {
  jsonkeys::Write(j, v);
}
void to_json(ordered_json& j, const AchievementSaveData& v) {
  jsonkeys::Write(j, v);
}

// The path says where j sits in its document, so that an error can name the exact key.
bool FromJson(const json& j, StageSaveData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}
bool FromJson(const json& j, ThemeSaveData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}
bool FromJson(const json& j, ModeSaveData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}
bool FromJson(const json& j, DailySaveData::DailyData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}
bool FromJson(const json& j, DailySaveData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}
bool FromJson(const json& j, AchievementSaveData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

using jsonread::CheckCount;
using jsonread::CheckRange;

// Stage numbers start at 1. A saved stage without an "index" key keeps the default 0 and is
// therefore refused here. The block list may hold at most one entry per map cell. The checks stop
// at the first failure.
bool CheckBounds(const StageSaveData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.index, 1, kMaxStagesPerTheme, path, "index", error) &&
         CheckCount(v.list_clear_blocks.size(), size_t(TableManager::m_map_max_x * TableManager::m_map_max_y),
                    path, "list_clear_blocks", error);
}

// Bounds only the number of stages; the contents of each one are a matter for the StageSaveData
// overload.
bool CheckBounds(const ThemeSaveData& v, const std::string& path, jsonread::Error& error) {
  return CheckCount(v.stages.size(), kMaxStagesPerTheme, path, "stages", error);
}

// MODE_TYPE::MAX is itself not a valid mode, hence the - 1. The enumeration is stored as a plain
// number, so a file can hold one that matches no mode.
bool CheckBounds(const DailySaveData::DailyData& v, const std::string& path, jsonread::Error& error) {
  // A mission never drawn is saved with mode NONE, theme 0, stage 0 and no hints.
  return CheckRange(static_cast<int>(v.mode), 0, static_cast<int>(MODE_TYPE::MAX) - 1, path, "mode", error) &&
         CheckRange(v.theme_index, 0, kMaxThemesPerMode, path, "theme_index", error) &&
         CheckRange(v.stage_index, 0, kMaxStagesPerTheme, path, "stage_index", error) &&
         CheckRange(v.hint_count, 0, 3, path, "hint_count", error);
}

// A max of 0 passes, so code that divides by it can't rely on this check.
bool CheckBounds(const AchievementSaveData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.current, 0, kMaxCounter, path, "current", error) &&
         CheckRange(v.max, 0, kMaxCounter, path, "max", error) &&
         CheckRange(v.clear_count, 0, kMaxCounter, path, "clear_count", error);
}

/*
 * Moves the rows of the start-up tables between JSON and their records, and packs a mode and theme
 * index into one number and back. A read enters through jsonread::ReadValue, which calls the
 * record's FromJson; that runs the VisitKeys list through jsonkeys::Read, and then CheckBounds,
 * where the record has one, tests the values. Calling FromJson directly therefore skips the range
 * check. to_json walks the same VisitKeys list, so a key added there is both read and written,
 * while from_json reuses the reading path and turns a failure into an exception.
 */
#include "core/TableInfo.h"

#include <cctype>
#include <stdexcept>

#include "core/JsonKeys.h"
#include "core/Limits.h"

using nlohmann::json;

// Multiplying by 100 leaves two digits for the theme index. Mode 2 with index 100 would give 300,
// the same number as mode 3 with index 0, so such an index is refused instead.
int ThemeKey(MODE_TYPE mode, int theme_index) {
  if (theme_index < 0 || theme_index > kMaxThemesPerMode) return -1;
  return static_cast<int>(mode) * 100 + theme_index;
}

// The remainder keeps the sign of the key: 203 gives 3, and ThemeKey's -1 comes back as -1, which
// is no theme index.
int ThemeIndexOfKey(int key) {
  return key % 100;
}

std::vector<DailyThemeRef> ParseDailyMap(const std::string& map, int* bad_keys) {
  std::vector<DailyThemeRef> refs;
  if (bad_keys) *bad_keys = 0;
  // A blank text names no theme and is not an error.
  bool all_blank = map.find_first_not_of(" \t\r\n") == std::string::npos;
  size_t start = 0;
  // The <= lets a key start at the very end of the text: "101," yields 101 and then an empty key,
  // which counts as bad. After the last key start becomes size + 1, which ends the loop.
  while (start <= map.size()) {
    size_t comma = map.find(',', start);
    if (comma == std::string::npos) comma = map.size();
    size_t b = start, e = comma;
    while (b < e && std::isspace(static_cast<unsigned char>(map[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(map[e - 1]))) --e;
    std::string key = map.substr(b, e - b);
    // Six characters leave at most five digits after the mode digit, which std::stoi cannot
    // overflow, and two guarantee it one digit to convert. The digit test has to precede stoi,
    // which throws when it finds no number.
    bool ok = key.size() >= 2 && key.size() <= 6;
    for (char c : key) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    DailyThemeRef ref;
    if (ok) {
      // "102" gives mode 1 and index 2, and the short form "15" gives mode 1 and index 5. "1100"
      // gives index 100, which ThemeKey refuses.
      ref = {static_cast<MODE_TYPE>(key[0] - '0'), std::stoi(key.substr(1))};
      ok = ThemeKey(ref.mode, ref.theme_index) >= 0;  // a theme index past two digits names no theme
    }
    if (ok) {
      refs.push_back(ref);
    } else if (bad_keys && !all_blank) {
      ++*bad_keys;
    }
    start = comma + 1;
  }
  return refs;
}

template <class R, class Key>
requires jsonkeys::Is<R, TableThemeMapInfo>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("stageCount", v.stageCount);
}

bool FromJson(const json& j, TableThemeMapInfo& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableModeInfo>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  // Entries are read as records with their own CheckBounds, so a theme out of range is dropped
  // from this list and the mode row stays.
  key("themes", v.themes);
}

bool FromJson(const json& j, TableModeInfo& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableThemeInfo>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("theme", v.theme);
  key("info", v.info);
  key("open", v.open);
}

bool FromJson(const json& j, TableThemeInfo& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableThemeSort>
void VisitKeys(R& v, Key&& key) {
  key("theme", v.theme);
  key("order", v.order);
}

bool FromJson(const json& j, TableThemeSort& out, const std::string& path, jsonread::Error& error) {
  if (!jsonkeys::Read(j, out, path, error)) return false;
  // Must follow the read, since it is derived from theme: 316 gives 16. It has no entry in
  // VisitKeys, so it is never written out.
  out.theme_index = ThemeIndexOfKey(out.theme);
  return true;
}

template <class R, class Key>
requires jsonkeys::Is<R, TableDaily>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("name", v.name);
  // Kept as raw text; a malformed theme key inside it does not fail the row and only shows when
  // ParseDailyMap splits it.
  key("map", v.map);
  key("open", v.open);
}

bool FromJson(const json& j, TableDaily& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, AchievementInfoData>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("name", v.name);
  key("reward", v.reward);
  key("sort", v.sort);
}

bool FromJson(const json& j, AchievementInfoData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, AchievementTableData>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("type", v.type);
  key("repeat", v.repeat);
  key("clear", v.clear);
  key("mode", v.mode);
  key("theme", v.theme);
}

bool FromJson(const json& j, AchievementTableData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

namespace {
// MAX marks the end of the modes and is not one itself, hence the - 1.
constexpr int kLastMode = static_cast<int>(MODE_TYPE::MAX) - 1;
}  // namespace

using jsonread::CheckCount;
using jsonread::CheckRange;

bool CheckBounds(const TableThemeMapInfo& v, const std::string& path, jsonread::Error& error) {
  // The lower limit of 1 also refuses a row without an "index" key, because the field then keeps
  // its default of 0.
  return CheckRange(v.index, 1, kMaxThemesPerMode, path, "index", error) &&
         CheckRange(v.stageCount, 0, kMaxStagesPerTheme, path, "stageCount", error);
}

bool CheckBounds(const TableModeInfo& v, const std::string& path, jsonread::Error& error) {
  // Counts the themes left after out-of-range entries were dropped.
  return CheckRange(v.index, 1, kLastMode, path, "index", error) &&
         CheckCount(v.themes.size(), kMaxThemesPerMode, path, "themes", error);
}

bool CheckBounds(const TableThemeInfo& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.open, 0, kMaxTableAmount, path, "open", error);
}

bool CheckBounds(const TableDaily& v, const std::string& path, jsonread::Error& error) {
  // The reader casts whatever integer it finds to the enumeration, so this check is what turns
  // away numbers that name no mission type.
  return CheckRange(static_cast<int>(v.name), 0, static_cast<int>(DAILY_MISSION_TYPE::MASTER), path, "name",
                    error) &&
         CheckRange(v.open, 0, kMaxTableAmount, path, "open", error);
}

bool CheckBounds(const AchievementInfoData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.reward, 0, kMaxTableAmount, path, "reward", error);
}

bool CheckBounds(const AchievementTableData& v, const std::string& path, jsonread::Error& error) {
  // Unlike the mode and theme rows above, mode and theme may be 0 here, which is also what a row
  // without those keys holds.
  return CheckRange(static_cast<int>(v.type), 0, static_cast<int>(ACHIEVEMENT_TYPE::CLEAR_THEME), path,
                    "type", error) &&
         CheckRange(v.clear, 0, kMaxTableAmount, path, "clear", error) &&
         CheckRange(static_cast<int>(v.mode), 0, kLastMode, path, "mode", error) &&
         CheckRange(v.theme, 0, kMaxThemesPerMode, path, "theme", error);
}

// A plain nlohmann::json object sorts its keys by name, so the order declared in VisitKeys
// survives only in an ordered_json.
void to_json(json& j, const TableThemeMapInfo& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableModeInfo& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableThemeInfo& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableThemeSort& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableDaily& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const AchievementInfoData& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const AchievementTableData& v) {
  jsonkeys::Write(j, v);
}

using jsonread::ReadOrThrow;

// A row out of range throws here too, where a list read through jsonread would drop it.
void from_json(const json& j, TableThemeMapInfo& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableModeInfo& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableThemeInfo& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableThemeSort& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableDaily& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, AchievementInfoData& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, AchievementTableData& v) {
  ReadOrThrow(j, v);
}

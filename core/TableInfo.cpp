#include "core/TableInfo.h"

#include <cctype>
#include <stdexcept>

#include "core/Limits.h"

using jsonread::ReadField;
using nlohmann::json;

int ThemeKey(MODE_TYPE mode, int theme_index) {
  if (theme_index < 0 || theme_index > kMaxThemesPerMode) return -1;
  return static_cast<int>(mode) * 100 + theme_index;
}

int ThemeIndexOfKey(int key) {
  return key % 100;
}

std::vector<DailyThemeRef> ParseDailyMap(const std::string& map, int* bad_keys) {
  std::vector<DailyThemeRef> refs;
  if (bad_keys) *bad_keys = 0;
  // A blank text names no theme and is not an error.
  bool all_blank = map.find_first_not_of(" \t\r\n") == std::string::npos;
  size_t start = 0;
  while (start <= map.size()) {
    size_t comma = map.find(',', start);
    if (comma == std::string::npos) comma = map.size();
    size_t b = start, e = comma;
    while (b < e && std::isspace(static_cast<unsigned char>(map[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(map[e - 1]))) --e;
    std::string key = map.substr(b, e - b);
    bool ok = key.size() >= 2 && key.size() <= 6;
    for (char c : key) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    DailyThemeRef ref;
    if (ok) {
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

bool FromJson(const json& j, TableThemeMapInfo& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) &&
         ReadField(j, "stageCount", out.stageCount, path, error);
}

bool FromJson(const json& j, TableModeInfo& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "themes", out.themes, path, error);
}

bool FromJson(const json& j, TableThemeInfo& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "theme", out.theme, path, error) &&
         ReadField(j, "info", out.info, path, error) && ReadField(j, "open", out.open, path, error);
}

bool FromJson(const json& j, TableThemeSort& out, const std::string& path, jsonread::Error& error) {
  if (!(ReadField(j, "theme", out.theme, path, error) && ReadField(j, "order", out.order, path, error)))
    return false;
  out.theme_index = ThemeIndexOfKey(out.theme);
  return true;
}

bool FromJson(const json& j, TableDaily& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "name", out.name, path, error) &&
         ReadField(j, "map", out.map, path, error) && ReadField(j, "open", out.open, path, error);
}

bool FromJson(const json& j, AchievementInfoData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "name", out.name, path, error) &&
         ReadField(j, "reward", out.reward, path, error) && ReadField(j, "sort", out.sort, path, error);
}

bool FromJson(const json& j, AchievementTableData& out, const std::string& path, jsonread::Error& error) {
  return ReadField(j, "index", out.index, path, error) && ReadField(j, "type", out.type, path, error) &&
         ReadField(j, "repeat", out.repeat, path, error) && ReadField(j, "clear", out.clear, path, error) &&
         ReadField(j, "mode", out.mode, path, error) && ReadField(j, "theme", out.theme, path, error);
}

namespace {
constexpr int kLastMode = static_cast<int>(MODE_TYPE::MAX) - 1;
}  // namespace

using jsonread::CheckCount;
using jsonread::CheckRange;

bool CheckBounds(const TableThemeMapInfo& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.index, 1, kMaxThemesPerMode, path, "index", error) &&
         CheckRange(v.stageCount, 0, kMaxStagesPerTheme, path, "stageCount", error);
}

bool CheckBounds(const TableModeInfo& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.index, 1, kLastMode, path, "index", error) &&
         CheckCount(v.themes.size(), kMaxThemesPerMode, path, "themes", error);
}

bool CheckBounds(const TableThemeInfo& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.open, 0, kMaxTableAmount, path, "open", error);
}

bool CheckBounds(const TableDaily& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(static_cast<int>(v.name), 0, static_cast<int>(DAILY_MISSION_TYPE::MASTER), path, "name",
                    error) &&
         CheckRange(v.open, 0, kMaxTableAmount, path, "open", error);
}

bool CheckBounds(const AchievementInfoData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.reward, 0, kMaxTableAmount, path, "reward", error);
}

bool CheckBounds(const AchievementTableData& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(static_cast<int>(v.type), 0, static_cast<int>(ACHIEVEMENT_TYPE::CLEAR_THEME), path,
                    "type", error) &&
         CheckRange(v.clear, 0, kMaxTableAmount, path, "clear", error) &&
         CheckRange(static_cast<int>(v.mode), 0, kLastMode, path, "mode", error) &&
         CheckRange(v.theme, 0, kMaxThemesPerMode, path, "theme", error);
}

void to_json(json& j, const TableThemeMapInfo& v) {
  j = json{{"index", v.index}, {"stageCount", v.stageCount}};
}
void to_json(json& j, const TableModeInfo& v) {
  j = json{{"index", v.index}, {"themes", v.themes}};
}
void to_json(json& j, const TableThemeInfo& v) {
  j = json{{"index", v.index}, {"theme", v.theme}, {"info", v.info}, {"open", v.open}};
}
void to_json(json& j, const TableThemeSort& v) {
  j = json{{"theme", v.theme}, {"order", v.order}};
}
void to_json(json& j, const TableDaily& v) {
  j = json{{"index", v.index}, {"name", static_cast<int>(v.name)}, {"map", v.map}, {"open", v.open}};
}
void to_json(json& j, const AchievementInfoData& v) {
  j = json{{"index", v.index}, {"name", v.name}, {"reward", v.reward}, {"sort", v.sort}};
}
void to_json(json& j, const AchievementTableData& v) {
  j = json{{"index", v.index}, {"type", static_cast<int>(v.type)}, {"repeat", v.repeat},
           {"clear", v.clear}, {"mode", static_cast<int>(v.mode)}, {"theme", v.theme}};
}

using jsonread::ReadOrThrow;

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

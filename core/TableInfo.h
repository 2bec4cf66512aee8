#pragma once
// The records of the tables read at start-up: modes and their themes ("Tables/info"), theme names and prices
// ("Tables/theme"), display order ("Tables/sort_classic", "Tables/sort_double", "Tables/sort_trick"), daily
// missions ("Tables/daily") and achievements ("Tables/mission", "Tables/achievement"). Each table is one
// JSON array of these records; fields map one-to-one onto the keys.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/JsonRead.h"

class TableThemeMapInfo {
 public:
  int index = 0;       // theme index within the mode, 1-based
  int stageCount = 0;  // stages 1 ... stageCount
};

class TableModeInfo {
 public:
  int index = 0;  // MODE_TYPE value
  std::vector<TableThemeMapInfo> themes;
};

class TableThemeInfo {
 public:
  int index = 0;  // theme key: mode digit then the theme index in two digits (105 = CLASSIC theme 5)
  std::string theme;
  std::string info;
  int open = 0;  // stars to open; 0 = open from the start
};

class TableThemeSort {
 public:
  int theme = 0;        // theme key as in TableThemeInfo::index
  int order = 0;        // ascending position in the theme list
  int theme_index = 0;  // theme % 100, set after parsing (not a key of the table)
};

class TableDaily {
 public:
  int index = 0;
  DAILY_MISSION_TYPE name = DAILY_MISSION_TYPE::EASY;
  std::string map;  // comma-separated theme keys, e.g. "101, 102,203"
  int open = 0;
};

class AchievementInfoData {
 public:
  int index = 0;
  std::string name;  // text id of the title
  int reward = 0;    // hints per collection
  int sort = 0;
};

class AchievementTableData {
 public:
  int index = 0;
  ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE::VISIT;
  bool repeat = false;
  int clear = 0;
  MODE_TYPE mode = MODE_TYPE::NONE;
  int theme = 0;
};

// The theme key of a mode and theme index: the mode number followed by the theme index with two digits,
// read as a number (CLASSIC 5 -> 105, TRICK 16 -> 316). The tables, the theme save file names and the
// daily maps all name a theme by it. A theme index outside 0 .. kMaxThemesPerMode has no key: -1.
int ThemeKey(MODE_TYPE mode, int theme_index);
// The theme index a key names: its last two digits.
int ThemeIndexOfKey(int key);

// Splits a daily "map" text into (mode, theme index) pairs: each comma-separated key is trimmed, its first
// character is the mode digit and the rest the theme index. Keys that are not of that form are skipped and
// counted in *bad_keys when given.
struct DailyThemeRef {
  MODE_TYPE mode = MODE_TYPE::NONE;
  int theme_index = 0;
};
std::vector<DailyThemeRef> ParseDailyMap(const std::string& map, int* bad_keys = nullptr);

bool FromJson(const nlohmann::json& j, TableThemeMapInfo& out, const std::string& path,
              jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableModeInfo& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableThemeInfo& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableThemeSort& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableDaily& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, AchievementInfoData& out, const std::string& path,
              jsonread::Error& error);
bool FromJson(const nlohmann::json& j, AchievementTableData& out, const std::string& path,
              jsonread::Error& error);

// The ranges a table row must keep (modes, theme indices, stage counts, prices, rewards, steps); a row out
// of them is dropped on reading and logged.
bool CheckBounds(const TableThemeMapInfo& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableModeInfo& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableThemeInfo& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableDaily& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const AchievementInfoData& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const AchievementTableData& v, const std::string& path, jsonread::Error& error);

void to_json(nlohmann::json& j, const TableThemeMapInfo& v);
void to_json(nlohmann::json& j, const TableModeInfo& v);
void to_json(nlohmann::json& j, const TableThemeInfo& v);
void to_json(nlohmann::json& j, const TableThemeSort& v);
void to_json(nlohmann::json& j, const TableDaily& v);
void to_json(nlohmann::json& j, const AchievementInfoData& v);
void to_json(nlohmann::json& j, const AchievementTableData& v);

// nlohmann's get<T>() path; throws std::invalid_argument on a wrongly typed value. Prefer
// jsonread::ParseText.
void from_json(const nlohmann::json& j, TableThemeMapInfo& v);
void from_json(const nlohmann::json& j, TableModeInfo& v);
void from_json(const nlohmann::json& j, TableThemeInfo& v);
void from_json(const nlohmann::json& j, TableThemeSort& v);
void from_json(const nlohmann::json& j, TableDaily& v);
void from_json(const nlohmann::json& j, AchievementInfoData& v);
void from_json(const nlohmann::json& j, AchievementTableData& v);

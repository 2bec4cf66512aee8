#pragma once
// The save files' JSON: one compact line, keys in field order, enumerations as numbers, date-times as
// "2024-03-05T00:00:00". Readers accept keys in any order, ignore unknown keys, keep defaults for missing
// ones and fail (without an exception) on a value of the wrong type.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/JsonRead.h"
#include "data/ProgressRecords.h"
#include "data/SaveRecords.h"

void to_json(nlohmann::ordered_json& j, const StageSaveData& v);
void to_json(nlohmann::ordered_json& j, const ThemeSaveData& v);
void to_json(nlohmann::ordered_json& j, const ModeSaveData& v);
void to_json(nlohmann::ordered_json& j, const DailySaveData::DailyData& v);
void to_json(nlohmann::ordered_json& j, const DailySaveData& v);
void to_json(nlohmann::ordered_json& j, const AchievementSaveData& v);

bool FromJson(const nlohmann::json& j, StageSaveData& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, ThemeSaveData& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, ModeSaveData& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, DailySaveData::DailyData& out, const std::string& path,
              jsonread::Error& error);
bool FromJson(const nlohmann::json& j, DailySaveData& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, AchievementSaveData& out, const std::string& path,
              jsonread::Error& error);

// The ranges a saved entry must keep before the game computes with it (stage numbers, the daily puzzle's
// mode, theme and stage, hint payments, achievement counters). An entry out of them is dropped on reading
// and logged; the rest of its file still applies.
bool CheckBounds(const StageSaveData& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const ThemeSaveData& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const DailySaveData::DailyData& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const AchievementSaveData& v, const std::string& path, jsonread::Error& error);

// The compact single-line text of a record (or an array of records) as the save files hold it.
template <class T>
std::string ToSaveText(const T& value) {
  nlohmann::ordered_json j = value;
  return j.dump();
}

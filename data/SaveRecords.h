#pragma once
// The records of the mode, daily and achievement files (the theme file holds a ThemeSaveData).
#include <vector>

#include "core/Enums.h"
#include "engine/base/LocalTime.h"

class ModeSaveData {
 public:
  MODE_TYPE mode = MODE_TYPE::NONE;
  bool isOpen = false;
  bool operator==(const ModeSaveData&) const = default;
};

// The "year 1" date the daily file holds for a day never set.
constexpr engine::CivilTime kZeroDate{1, 1, 1, 0, 0, 0};

class DailySaveData {
 public:
  // One daily mission as saved (not the daily node of DataManager).
  class DailyData {
   public:
    DAILY_MISSION_TYPE type = DAILY_MISSION_TYPE::EASY;
    bool isClear = false;
    bool isOpen = false;
    bool isGetReward = false;
    MODE_TYPE mode = MODE_TYPE::NONE;
    int theme_index = 0;
    int stage_index = 0;
    int hint_count = 0;
    bool operator==(const DailyData&) const = default;
  };

  engine::CivilTime time = kZeroDate;
  engine::CivilTime time_daily_bonus = kZeroDate;
  std::vector<DailyData> array_dailys;
  bool operator==(const DailySaveData&) const = default;
};

class AchievementSaveData {
 public:
  int index = 0;
  int current = 0;
  int max = 0;
  int clear_count = 0;
  bool complete = false;
  bool operator==(const AchievementSaveData&) const = default;
};

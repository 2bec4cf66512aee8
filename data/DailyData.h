#pragma once
// The daily missions (one puzzle per difficulty per local day) and the daily login bonus, with the calendar
// rules on the device's local clock.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableInfo.h"
#include "data/DataManager.h"
#include "data/ProgressRecords.h"
#include "data/SaveRecords.h"
#include "engine/base/Event.h"
#include "engine/base/LocalTime.h"

class DailyMissionData {
 public:
  DAILY_MISSION_TYPE type = DAILY_MISSION_TYPE::EASY;
  int index = 0;
  bool isClear = false;
  bool isGetReward = false;
  bool isOpen = false;
  int open = 0;
  int hint_count = 0;
  std::vector<GameThemeData*> array_themes;  // into the progress model; nullptr for a theme that is not there
  MODE_TYPE mode = MODE_TYPE::NONE;
  int theme_index = 0;
  int stage_index = 0;

  DailyMissionData() = default;
  // From a table row; array_themes is resolved against the progress model.
  DailyMissionData(const TableDaily& row, DataManager::StageData& stage);
  void SetSavedData(const DailySaveData::DailyData& saved);
};

class DataManager::DailyData {
 public:
  EventVoid m_event_change_daily_mission;
  engine::CivilTime m_daily_bonus_time = kZeroDate;
  engine::CivilTime m_daily_time = kZeroDate;
  std::vector<DailyMissionData> m_daily_data;
  DailyMissionData* m_select_daily_data = nullptr;

  // Builds the missions from the table rows: the past start date, a fresh draw, the saved file (its text),
  // then the day check.
  void LoadDailyData(const std::vector<TableDaily>& rows, const std::string& saved_text);

  bool CheckNewDayMission();
  void ChangeDailyMissions();
  void ChangeDailyMissionData();
  void OpenDaily(DAILY_MISSION_TYPE type);
  bool CheckClearDaily();
  bool IsAnyEnableDailyQuest() const;
  void SetSelectedDaily(DAILY_MISSION_TYPE type);
  DailyMissionData* GetDailyDataByType(DAILY_MISSION_TYPE type);
  bool CheckNewDailyBonus() const;
  void GetDailyBonus(int bonus_count);
  void SaveDailyData();

  DailySaveData MakeSaveData() const;
  // Applies a parsed daily file: the two dates, then each record onto the mission of its type, stopping at
  // the first record whose type matches no mission.
  void ApplySaveData(const DailySaveData& saved);

  static std::string DailyFilePath();
  // Today's date at 00:00 on the local clock.
  static engine::CivilTime Today();
};

#pragma once
// The start-up load: every table and save file read into the data hubs, then the rules that follow from
// them (what is open, the theme order, the texts, achievements and daily missions). The loading scene runs
// it after its wait; scripted tools, tests and benchmarks run it directly with LoadAllData.
#include <vector>

#include "core/Enums.h"
#include "core/TableInfo.h"

class StartupLoad {
 public:
  // Reads everything, in this order: the stage model from "Tables/info", the theme rows, the theme and
  // mode files, the theme order, what is open, the texts, the achievements, the daily missions. Each
  // loader logs what it could not read and leaves the fresh state in place.
  static void LoadJsonData();
  static void LoadStageData();
  static void LoadTableStageData();
  static void LoadSaveStageData();
  static void SetThemeListSort();
  static void CalculateModeThemeOpen();
  static void LoadTranslateData();
  static void LoadAchievementData();
  static void LoadDailyQuestData();
  static const TableThemeInfo* GetThemeInfoData(const std::vector<TableThemeInfo>& array_theme_info,
                                                MODE_TYPE mode_index, int theme_index);

  // The whole start-up load without the scene and without the wait: the hubs, every table and save file,
  // then the settings (DataManager.Init).
  static void LoadAllData();
};

#pragma once
// The progress model: every mode, theme and stage with what is open and cleared, the current selection and
// the stage timer, and the rules that change them (clearing a stage, opening with stars, saving).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "data/DataManager.h"
#include "data/ProgressRecords.h"
#include "engine/base/Event.h"

class DataManager::StageData {
 public:
  EventVoid m_event_change_mode;
  EventVoid m_event_change_theme;
  EventVoid m_event_change_stage;
  std::vector<GameModeData> m_mode_data;
  GameModeData* m_select_mode_data = nullptr;
  GameThemeData* m_select_theme_data = nullptr;
  StageSaveData* m_select_stage_data = nullptr;
  MODE_TYPE m_select_mode = MODE_TYPE::NONE;
  int m_select_theme_index = 0;
  int m_select_stage_index = 0;
  int m_play_time = 0;
  float m_stage_start_time = 0;
  float m_stage_pause_time = 0;

  GameModeData* GetModeByType(MODE_TYPE mode);
  const GameModeData* GetModeByType(MODE_TYPE mode) const;

  void SetSelectedMode(MODE_TYPE mode);
  void SetSelectedTheme(int theme_index);
  void SetSelectedStage(int stage_index);

  void StartStage();
  void PauseGame(bool isPause);
  void ClearStage();

  bool IsEnableNextStage() const;
  bool SetNextStage();

  void OpenModeByStar(MODE_TYPE mode);
  bool OpenThemeByStar(MODE_TYPE mode, int theme_index);

  void SaveThemeData(MODE_TYPE mode, int theme_index);
  void SaveAllThemeData();
  void SaveMode();

  // The theme progress reported to the game service after a clear: 100 for the last stage.
  static double ThemeProgressPercent(int stage_index, int stage_count);

  // The save file names in the data directory's "Data" folder.
  static std::string SaveFolder();
  static std::string ModeFilePath();
  static std::string ThemeFilePath(MODE_TYPE mode, int theme_index);
};

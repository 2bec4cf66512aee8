#pragma once
// The progress records: modes, themes and stages as the game keeps them in memory. ThemeSaveData and
// StageSaveData are also what a theme file holds (see SaveFormat.h for the file mapping).
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"

#include "core/ClearBlockData.h"

class TableThemeInfo;

class StageSaveData {
 public:
  int index = 0;  // 1-based, equal to the array slot + 1
  bool isOpen = false;
  bool isClear = false;
  bool isHintItem = false;  // the one-time bonus hint is still to be paid
  std::vector<ClearBlockData> list_clear_blocks;

  StageSaveData() = default;
  // A fresh stage: closed, not cleared, carrying the bonus when its index is a multiple of the hint gap.
  explicit StageSaveData(int stage_index);
  void SetSaveData(const StageSaveData& loaded);
  bool operator==(const StageSaveData&) const = default;
};

class ThemeSaveData {
 public:
  int index = 0;
  bool isOpen = false;
  bool isClear = false;
  bool isGetReward = false;
  std::vector<StageSaveData> stages;

  StageSaveData* GetStageByIndex(int stage_index);
  const StageSaveData* GetStageByIndex(int stage_index) const;
  // Flags, then each loaded stage onto the stage of the same index; stages the tables lack are ignored.
  void SetSaveData(const ThemeSaveData& loaded);
  bool operator==(const ThemeSaveData&) const = default;
};

class GameThemeData {
 public:
  MODE_TYPE mode = MODE_TYPE::NONE;
  int sort = 0;
  int index = 0;
  int open = 0;
  int clear_count = 0;
  std::string theme;
  std::string info;
  ThemeSaveData save_data;
  bool show_clear_effect = false;

  StageSaveData* GetStageByIndex(int stage_index);
  void SetThemeInfoData(const TableThemeInfo& info_data);
  void CalculateClearCount();
  int GetLastOpenStageArrayIndex() const;
  int GetLastClearStageArrayIndex() const;
};

class GameModeData {
 public:
  MODE_TYPE mode = MODE_TYPE::NONE;
  bool isOpen = false;
  std::vector<GameThemeData> themes;

  GameThemeData* GetThemeByIndex(int theme_index);
  const GameThemeData* GetThemeByIndex(int theme_index) const;
  int GetOpenStarCount() const;
  int GetClearThemeCount() const;
  int GetLastClearThemeArrayIndex() const;
  int GetShowEffectClearThemeIndex() const;
};

/*
 * Implements the nested progress records: a mode holds themes, a theme holds its save data, and
 * that holds the stages. Loaded saves are copied onto records already built from the tables,
 * matched by index. Lookups return null when nothing matches, and the counting methods work from
 * the flags stored at the time of the call.
 */
#include "data/ProgressRecords.h"

#include "core/TableInfo.h"
#include "core/TableManager.h"

// With a gap of 5, stages 5, 10 and 15 carry the bonus. The check for a positive index keeps 0
// out, as 0 is a multiple of any gap.
StageSaveData::StageSaveData(int stage_index)
    : index(stage_index), isHintItem(stage_index > 0 && stage_index % TableManager::m_hint_stage_gap == 0) {}

// The index is not copied, so the record keeps its own number.
void StageSaveData::SetSaveData(const StageSaveData& loaded) {
  isOpen = loaded.isOpen;
  isClear = loaded.isClear;
  isHintItem = loaded.isHintItem;
  list_clear_blocks = loaded.list_clear_blocks;
}

StageSaveData* ThemeSaveData::GetStageByIndex(int stage_index) {
  // The cast only removes the const added on this line, so the search is written once for both
  // overloads.
  return const_cast<StageSaveData*>(static_cast<const ThemeSaveData*>(this)->GetStageByIndex(stage_index));
}

const StageSaveData* ThemeSaveData::GetStageByIndex(int stage_index) const {
  if (stage_index < 1 || stage_index - 1 >= int(stages.size())) return nullptr;
  // Tries the expected slot first and scans the list only if the numbering does not match it.
  if (stages[stage_index - 1].index == stage_index) return &stages[stage_index - 1];
  for (const auto& stage : stages)
    if (stage.index == stage_index) return &stage;
  return nullptr;
}

void ThemeSaveData::SetSaveData(const ThemeSaveData& loaded) {
  isOpen = loaded.isOpen;
  isClear = loaded.isClear;
  isGetReward = loaded.isGetReward;
  for (const auto& saved : loaded.stages) {
    // If a file names a stage twice, the later entry wins; a stage it omits keeps its state.
    if (StageSaveData* stage = GetStageByIndex(saved.index)) stage->SetSaveData(saved);
  }
}

StageSaveData* GameThemeData::GetStageByIndex(int stage_index) {
  return save_data.GetStageByIndex(stage_index);
}

void GameThemeData::SetThemeInfoData(const TableThemeInfo& info_data) {
  theme = info_data.theme;
  info = info_data.info;
  open = info_data.open;
}

void GameThemeData::CalculateClearCount() {
  clear_count = 0;
  for (const auto& stage : save_data.stages) clear_count += stage.isClear ? 1 : 0;
}

// Returns a slot, not a stage number, and stops at the first closed stage: with 1 to 3 open and 4
// closed it gives 2. The result is -1 when the first stage is closed or there are none.
int GameThemeData::GetLastOpenStageArrayIndex() const {
  const auto& stages = save_data.stages;
  for (int i = 0; i < int(stages.size()); ++i)
    if (!stages[i].isOpen) return i - 1;
  return int(stages.size()) - 1;
}

int GameThemeData::GetLastClearStageArrayIndex() const {
  const auto& stages = save_data.stages;
  for (int i = 0; i < int(stages.size()); ++i)
    if (!stages[i].isClear) return i - 1;
  return int(stages.size()) - 1;
}

GameThemeData* GameModeData::GetThemeByIndex(int theme_index) {
  return const_cast<GameThemeData*>(static_cast<const GameModeData*>(this)->GetThemeByIndex(theme_index));
}

const GameThemeData* GameModeData::GetThemeByIndex(int theme_index) const {
  for (const auto& theme : themes)
    if (theme.index == theme_index) return &theme;
  return nullptr;
}

int GameModeData::GetOpenStarCount() const {
  const GameThemeData* first = GetThemeByIndex(1);
  // The mode's star count is that of its theme with index 1, or 0 if there is no such theme.
  return first ? first->open : 0;
}

int GameModeData::GetClearThemeCount() const {
  int count = 0;
  for (const auto& theme : themes) count += theme.save_data.isClear ? 1 : 0;
  return count;
}

int GameModeData::GetLastClearThemeArrayIndex() const {
  for (int i = 0; i < int(themes.size()); ++i)
    if (!themes[i].save_data.isClear) return i;
  return int(themes.size()) - 1;
}

// Gives the slot of the first theme flagged for the effect, or -1 if none is, so check before
// indexing.
int GameModeData::GetShowEffectClearThemeIndex() const {
  for (int i = 0; i < int(themes.size()); ++i)
    if (themes[i].show_clear_effect) return i;
  return -1;
}

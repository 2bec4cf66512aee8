/*
 * Applies the rules that change a player's progress and writes the result to disk. Selection runs
 * from mode to theme to stage, and each setter looks its pointer up through the one chosen before
 * it, so they are called in that order. Clearing a stage works on the selected pointers, while
 * opening with stars takes the mode and theme as arguments. Both change the model in memory first
 * and then save it inside a file group. Modes share one file for their open flags, while a theme
 * has a file of its own.
 */
#include "data/StageData.h"

#include <cmath>

#include <fmt/format.h>

#include "core/TableInfo.h"
#include "data/FileInOut.h"
#include "data/ProgressReports.h"
#include "data/SaveFormat.h"
#include "data/StaticData.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

using Place = GET_HINT_PLACE;

std::string DataManager::StageData::SaveFolder() {
  return fmt::format("{0}/{1}/", engine::Files::DataDir(), "Data");
}

std::string DataManager::StageData::ModeFilePath() {
  return fmt::format("{0}/{1}/mode.data", engine::Files::DataDir(), "Data");
}

std::string DataManager::StageData::ThemeFilePath(MODE_TYPE mode, int theme_index) {
  // SaveFolder already ends in a slash, so the format puts none between the folder and the name.
  return fmt::format("{0}theme{1}.data", SaveFolder(), ThemeKey(mode, theme_index));
}

GameModeData* DataManager::StageData::GetModeByType(MODE_TYPE mode) {
  return const_cast<GameModeData*>(static_cast<const StageData*>(this)->GetModeByType(mode));
}

// Tries the slot at the mode's value minus one first, so value 2 looks at slot 1, and accepts it
// only if the mode stored there matches. Otherwise it scans the list, which keeps the lookup right
// when the table lists modes in another order. Null means the model has no such mode.
const GameModeData* DataManager::StageData::GetModeByType(MODE_TYPE mode) const {
  const int slot = static_cast<int>(mode) - 1;
  if (slot >= 0 && slot < int(m_mode_data.size()) && m_mode_data[slot].mode == mode)
    return &m_mode_data[slot];
  for (const auto& data : m_mode_data)
    if (data.mode == mode) return &data;
  return nullptr;
}

// The theme and stage pointers stay as they were, so SetSelectedTheme and SetSelectedStage must
// follow before they belong to the new mode.
void DataManager::StageData::SetSelectedMode(MODE_TYPE mode) {
  m_select_mode = mode;
  m_select_mode_data = GetModeByType(mode);
}

void DataManager::StageData::SetSelectedTheme(int theme_index) {
  m_select_theme_index = theme_index;
  m_select_theme_data = m_select_mode_data ? m_select_mode_data->GetThemeByIndex(theme_index) : nullptr;
}

void DataManager::StageData::SetSelectedStage(int stage_index) {
  m_select_stage_index = stage_index;
  // The index is kept and the event fires even when the lookup fails, so a listener can meet a
  // null stage pointer.
  m_select_stage_data = m_select_theme_data ? m_select_theme_data->GetStageByIndex(stage_index) : nullptr;
  m_event_change_stage.Invoke();
}

void DataManager::StageData::StartStage() {
  if (DataManager::Instance().m_game_type == GAME_TYPE::DAILY) return;
  m_stage_start_time = static_cast<float>(engine::Time::SecondsSinceStart());
  ProgressReports::Instance().m_event_stage_start.Invoke();
}

// Resuming moves the start time forward by the length of the pause, so that paused time does not
// count as play time. Started at 100, paused at 130 and resumed at 150, the start becomes 120, and
// a clear at 160 gives 40 seconds.
void DataManager::StageData::PauseGame(bool isPause) {
  if (DataManager::Instance().m_game_type == GAME_TYPE::DAILY) return;
  const float now = static_cast<float>(engine::Time::SecondsSinceStart());
  if (isPause)
    m_stage_pause_time = now;
  else
    m_stage_start_time += now - m_stage_pause_time;
}

void DataManager::StageData::ClearStage() {
  DataManager& hub = DataManager::Instance();
  ProgressReports& reports = ProgressReports::Instance();
  GameThemeData* theme = m_select_theme_data;
  StageSaveData* stage = m_select_stage_data;
  if (!theme || !stage) {
    engine::Log::Errorf("ClearStage: no stage selected (mode {} theme {} stage {})",
                        static_cast<int>(m_select_mode), m_select_theme_index, m_select_stage_index);
    return;
  }
  // The star (preferences), the achievements and the theme file change as one.
  engine::FileGroup group;

  // Play time.
  const float now = static_cast<float>(engine::Time::SecondsSinceStart());
  m_play_time = static_cast<int>(std::lround(now - m_stage_start_time));
  // A play time of 1200 seconds or more is kept in m_play_time but not reported.
  if (m_play_time < 1200) reports.m_event_clear_time.Invoke(m_play_time);

  // Star, first clear only.
  if (!stage->isClear) {
    // This has to run before isClear is set below, or the first clear would look like a replay and
    // earn no star.
    hub.achievement->AddGetStar();
    hub.AddStarCount(1);
  }

  // Bonus stage.
  if (stage->isHintItem) {
    reports.m_event_get_hint.Invoke(Place::CLEAR_STAGE_20TH, StaticData::hint_reward_clear_stage_20th);
    hub.AddHintCount(StaticData::hint_reward_clear_stage_20th);
    // Turning the flag off keeps a replay of this stage from paying the hint again.
    stage->isHintItem = false;
    hub.uidata->m_is_show_bonus_stage_popup = true;
  }

  // Clear bookkeeping: open the next stage, or finish the theme.
  stage->isClear = true;
  // The recount follows the flag so that it sees this stage as cleared.
  theme->CalculateClearCount();
  // Stage indices start at 1, and a failed lookup marks the end of the theme: after stage 20 of
  // 20, index 21 finds nothing. The theme reward hangs on isGetReward rather than isClear, so it
  // is paid once however often the last stage is replayed.
  if (StageSaveData* next = theme->GetStageByIndex(stage->index + 1)) {
    next->isOpen = true;
  } else {
    theme->save_data.isClear = true;
    if (!theme->save_data.isGetReward) {
      hub.achievement->ClearTheme(m_select_mode, m_select_theme_index);
      reports.m_event_get_hint.Invoke(Place::CLEAR_THEME, StaticData::hint_reward_clear_theme);
      hub.AddHintCount(StaticData::hint_reward_clear_theme);
      theme->show_clear_effect = true;
      theme->save_data.isGetReward = true;
      hub.uidata->m_is_show_bonus_theme_popup = true;
    }
  }

  // Game-service progress of the theme.
  const int stage_count = int(theme->save_data.stages.size());
  // Progress follows the position of the stage just cleared, not the number of clears: stage 5 of
  // 20 reports 25.
  const double percent = m_select_stage_index == stage_count
                             ? 100.0
                             : double(m_select_stage_index) / double(stage_count) * 100.0;
  reports.m_event_theme_progress.Invoke(m_select_mode, m_select_theme_index, percent);

  // The clear report, interstitial pacing, and the theme file.
  reports.m_event_stage_clear.Invoke();
  hub.ads->stageClearCount += 1;
  // Saving comes last so that the file holds the flags changed above.
  SaveThemeData(m_select_mode, m_select_theme_index);
}

double DataManager::StageData::ThemeProgressPercent(int stage_index, int stage_count) {
  if (stage_index == stage_count) return 100.0;
  return double(stage_index) / double(stage_count) * 100.0;
}

bool DataManager::StageData::IsEnableNextStage() const {
  // Asks only whether a next stage exists, not whether it is open; ClearStage is what opens it.
  return m_select_theme_data && m_select_theme_data->save_data.GetStageByIndex(m_select_stage_index + 1);
}

bool DataManager::StageData::SetNextStage() {
  if (!IsEnableNextStage()) return false;
  SetSelectedStage(m_select_stage_index + 1);
  return true;
}

void DataManager::StageData::OpenModeByStar(MODE_TYPE mode) {
  DataManager& hub = DataManager::Instance();
  GameModeData* data = GetModeByType(mode);
  if (!data || data->isOpen) return;
  const int price = data->GetOpenStarCount();
  if (hub.m_star_count < price) return;
  engine::FileGroup group;  // the stars and what they bought are saved as one
  data->isOpen = true;
  // A mode is bought together with the theme in its first slot, so that there is something to play
  // in it.
  if (!data->themes.empty()) data->themes[0].save_data.isOpen = true;
  hub.AddStarCount(-price);
  SaveMode();
  SaveAllThemeData();
  m_event_change_mode.Invoke();
}

// Returns true only when a purchase was made; a missing theme, one already open and too few stars
// all give false. Holding exactly the price is enough: 30 stars buy a theme costing 30 and leave
// 0.
bool DataManager::StageData::OpenThemeByStar(MODE_TYPE mode, int theme_index) {
  DataManager& hub = DataManager::Instance();
  GameModeData* data = GetModeByType(mode);
  GameThemeData* theme = data ? data->GetThemeByIndex(theme_index) : nullptr;
  if (!theme || theme->save_data.isOpen) return false;
  if (hub.m_star_count < theme->open) return false;
  engine::FileGroup group;  // the stars and what they bought are saved as one
  theme->save_data.isOpen = true;
  hub.AddStarCount(-theme->open);
  SaveMode();
  SaveAllThemeData();
  m_event_change_theme.Invoke();
  return true;
}

// An unknown mode or theme is logged and nothing is written, so a file already on disk keeps its
// contents.
void DataManager::StageData::SaveThemeData(MODE_TYPE mode, int theme_index) {
  GameModeData* data = GetModeByType(mode);
  if (!data) {
    engine::Log::Error("Mode Data NULL!(Save)");
    return;
  }
  GameThemeData* theme = data->GetThemeByIndex(theme_index);
  if (!theme) {
    engine::Log::Error("Theme Data NULL!(Save)");
    return;
  }
  FileInOut::WriteFile(ThemeFilePath(mode, theme_index), ToSaveText(theme->save_data));
}

// Passes theme.index rather than the slot, because sorting moves themes between slots while the
// file name follows the index.
void DataManager::StageData::SaveAllThemeData() {
  // Every slot of the model holds a mode and every mode its themes, so no slot here is ever empty.
  for (const auto& data : m_mode_data)
    for (const auto& theme : data.themes) SaveThemeData(data.mode, theme.index);
}

void DataManager::StageData::SaveMode() {
  std::vector<ModeSaveData> records;
  records.reserve(m_mode_data.size());
  for (const auto& data : m_mode_data) records.push_back({data.mode, data.isOpen});
  FileInOut::WriteFile(ModeFilePath(), ToSaveText(records));
}

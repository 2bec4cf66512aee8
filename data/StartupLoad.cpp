/*
 * Builds the progress model from the table assets and then lays the save files over it. The model
 * has to exist before theme rows and saves can be matched to its modes and themes, and the opening
 * rules come after the saves because they depend on which stages were cleared. Sorting also waits
 * for the model, since it reorders the themes in place. The texts, achievements and daily missions
 * do not touch that model and follow at the end.
 */
#include "data/StartupLoad.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/JsonRead.h"
#include "core/TableManager.h"
#include "data/DataManager.h"
#include "data/FileInOut.h"
#include "data/SaveFormat.h"
#include "data/TranslateManager.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace {

// A table asset as records; false (logged) when it is missing or unreadable, leaving rows empty.
template <class T>
bool LoadTable(const char* asset, std::vector<T>& rows) {
  rows.clear();
  auto text = engine::Assets::LoadText(asset);
  if (!text) {
    engine::Log::Errorf("Table missing: {}", asset);
    return false;
  }
  std::string error;
  if (!jsonread::ParseText(*text, rows, &error, asset)) {
    // A failed parse may have filled part of the list, so it is emptied again. The callers here
    // ignore the result and work from the rows, which makes an empty list their sign of failure.
    rows.clear();
    engine::Log::Errorf("Table unreadable: {} ({})", asset, error);
    return false;
  }
  return true;
}

DataManager::StageData& Stage() {
  return *DataManager::Instance().stage;
}

}  // namespace

// A negative key is treated as no match. With duplicate rows the first one wins, and the returned
// pointer leads into the caller's vector, so it lasts only as long as that vector is left
// unchanged.
const TableThemeInfo* StartupLoad::GetThemeInfoData(const std::vector<TableThemeInfo>& array_theme_info,
                                                    MODE_TYPE mode_index, int theme_index) {
  const int key = ThemeKey(mode_index, theme_index);
  if (key < 0) return nullptr;
  for (const auto& row : array_theme_info)
    if (row.index == key) return &row;
  return nullptr;
}

void StartupLoad::LoadStageData() {
  auto& stage = Stage();
  stage.m_mode_data.clear();
  // The selection pointers lead into the model that was just emptied, so they are reset with it.
  stage.m_select_mode_data = nullptr;
  stage.m_select_theme_data = nullptr;
  stage.m_select_stage_data = nullptr;
  std::vector<TableModeInfo> rows;
  LoadTable("Tables/info", rows);
  for (const auto& row : rows) {
    GameModeData mode;
    mode.mode = static_cast<MODE_TYPE>(row.index);
    for (const auto& theme_row : row.themes) {
      GameThemeData theme;
      theme.mode = mode.mode;
      theme.index = theme_row.index;
      theme.save_data.index = theme_row.index;
      // reserve takes an unsigned size, and a negative count would turn into a huge one and throw;
      // the loop below simply adds no stages for it. A count of 3 creates stages 1, 2 and 3.
      theme.save_data.stages.reserve(std::max(0, theme_row.stageCount));
      for (int i = 1; i <= theme_row.stageCount; ++i) theme.save_data.stages.emplace_back(i);
      mode.themes.push_back(std::move(theme));
    }
    stage.m_mode_data.push_back(std::move(mode));
  }
}

void StartupLoad::LoadTableStageData() {
  TableManager& tables = TableManager::Instance();
  tables.LoadThemeInfo();
  for (auto& mode : Stage().m_mode_data) {
    for (auto& theme : mode.themes) {
      if (const TableThemeInfo* info = GetThemeInfoData(tables.m_array_theme_info, mode.mode, theme.index))
        theme.SetThemeInfoData(*info);
      else
        engine::Log::Error("Theme Info Null(LoadTableData)");
    }
  }
}

void StartupLoad::LoadSaveStageData() {
  auto& stage = Stage();
  for (auto& mode : stage.m_mode_data) {
    for (auto& theme : mode.themes) {
      const std::string path = DataManager::StageData::ThemeFilePath(mode.mode, theme.index);
      const std::string text = FileInOut::ReadFile(path);
      // An empty text counts as no save: the theme keeps its fresh state and nothing is logged.
      if (text.empty()) continue;
      // Parsing goes into a separate record, so a file that fails halfway leaves the theme in the
      // model untouched.
      ThemeSaveData loaded;
      std::string error;
      if (jsonread::ParseText(text, loaded, &error, path))
        theme.save_data.SetSaveData(loaded);
      else
        engine::Log::Infof("Theme file unreadable, theme starts fresh: {} ({})", path, error);
    }
  }
  const std::string mode_path = DataManager::StageData::ModeFilePath();
  const std::string text = FileInOut::ReadFile(mode_path);
  if (text.empty()) return;
  std::vector<ModeSaveData> modes;
  std::string error;
  if (!jsonread::ParseText(text, modes, &error, mode_path)) {
    engine::Log::Infof("Mode file unreadable, modes start fresh ({})", error);
    return;
  }
  const int mode_count = int(stage.m_mode_data.size());
  for (const auto& entry : modes) {
    const int value = static_cast<int>(entry.mode);
    // Valid values run from 1 to the number of modes. With three modes, entries for 1, 4 and 2
    // apply only the first, because the 4 ends the loop.
    if (value < 1 || value > mode_count) break;  // the rest of the file is not applied
    if (GameModeData* mode = stage.GetModeByType(entry.mode)) mode->isOpen = entry.isOpen;
  }
}

// Reorders the themes in place, which changes what a pointer to a theme refers to, so it belongs
// before anything is selected.
void StartupLoad::SetThemeListSort() {
  struct SortTable {
    MODE_TYPE mode;
    const char* asset;
  };
  static const SortTable kTables[] = {{MODE_TYPE::CLASSIC, "Tables/sort_classic"},
                                      {MODE_TYPE::DOUBLE, "Tables/sort_double"},
                                      {MODE_TYPE::TRICK, "Tables/sort_trick"}};
  for (const auto& table : kTables) {
    GameModeData* mode = Stage().GetModeByType(table.mode);
    if (!mode) continue;
    std::vector<TableThemeSort> rows;
    LoadTable(table.asset, rows);
    for (auto& theme : mode->themes) {
      auto row = std::find_if(rows.begin(), rows.end(),
                              [&](const TableThemeSort& r) { return r.theme_index == theme.index; });
      // A theme without a row sorts as 0, ahead of those with a positive order.
      theme.sort = row == rows.end() ? 0 : row->order;
    }
    // Stability keeps the table order among equal values, so a missing sort table leaves the list
    // as it was. If themes 1 and 3 have orders 2 and 1 and theme 2 has no row, the result is 2, 3,
    // 1.
    std::stable_sort(mode->themes.begin(), mode->themes.end(),
                     [](const GameThemeData& a, const GameThemeData& b) { return a.sort < b.sort; });
  }
}

// Derives open flags from prices and clears. It only ever sets them to true, so whatever a save
// file opened stays open.
void StartupLoad::CalculateModeThemeOpen() {
  for (auto& mode : Stage().m_mode_data) {
    for (auto& theme : mode.themes) {
      auto& stages = theme.save_data.stages;
      if (theme.open == 0) theme.save_data.isOpen = true;
      if (!stages.empty()) stages[0].isOpen = true;
      for (size_t i = 1; i < stages.size(); ++i) {
        // Opens at most one stage per theme, the first closed one that follows a cleared one. With
        // stages 1 to 3 cleared and 4 closed, it opens 4 and stops.
        if (!stages[i].isOpen && stages[i - 1].isClear) {
          stages[i].isOpen = true;
          break;
        }
      }
      theme.CalculateClearCount();
    }
    // Theme 1 is looked up by index because the sort may have put another theme in the first slot.
    if (const GameThemeData* first = mode.GetThemeByIndex(1); first && first->save_data.isOpen)
      mode.isOpen = true;
  }
}

void StartupLoad::LoadTranslateData() {
  auto text = engine::Assets::LoadText("Tables/language");
  if (!text) {
    engine::Log::Error("Table missing: Tables/language");
    return;
  }
  auto rows = TableLanguageData::ParseTable(*text);
  if (!rows) {
    engine::Log::Error("Table unreadable: Tables/language");
    // Leaving here keeps the dictionaries as they were.
    return;
  }
  TranslateManager::Instance().AddTableData(*rows);
}

void StartupLoad::LoadAchievementData() {
  const std::string saved = FileInOut::ReadFile(DataManager::AchievementNode::AchievementFilePath());
  std::vector<AchievementInfoData> info_rows;
  std::vector<AchievementTableData> table_rows;
  LoadTable("Tables/mission", info_rows);
  LoadTable("Tables/achievement", table_rows);
  // The call is made even when a table failed to load, with that list empty, and the saved text is
  // handed over unparsed.
  DataManager::Instance().achievement->LoadAchievementData(info_rows, table_rows, saved);
}

void StartupLoad::LoadDailyQuestData() {
  std::vector<TableDaily> rows;
  LoadTable("Tables/daily", rows);
  const std::string saved = FileInOut::ReadFile(DataManager::DailyData::DailyFilePath());
  DataManager::Instance().daily->LoadDailyData(rows, saved);
}

void StartupLoad::LoadJsonData() {
  LoadStageData();
  LoadTableStageData();
  LoadSaveStageData();
  SetThemeListSort();
  CalculateModeThemeOpen();
  LoadTranslateData();
  LoadAchievementData();
  LoadDailyQuestData();
}

void StartupLoad::LoadAllData() {
  // Both hubs are set up before loading because the loaders go through DataManager's stage,
  // achievement and daily members.
  DataNode::Init(TableManager::Instance());
  DataNode::Init(DataManager::Instance());
  LoadJsonData();
  DataManager::Instance().Init();
}

/*
 * Loads tables from assets and answers lookups in them. Stage tables are read on demand and cached
 * under a key of mode, theme and stage; the theme table is loaded whole by LoadThemeInfo, which
 * must succeed before GetThemeInfoData can find a row.
 */
#include "core/TableManager.h"

#include <fmt/format.h>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

std::string TableManager::StageData::StageKey(MODE_TYPE mode, int theme, int stage_index) {
  return fmt::format("{0}_{1}_{2}", static_cast<int>(mode), theme, stage_index);
}

// The widths are minimums: stage 12 ends in 012, stage 1000 in 1000.
std::string TableManager::StageData::StagePath(MODE_TYPE mode, int theme, int stage_index) {
  int m = static_cast<int>(mode);
  return fmt::format("Tables/mode_{0:02}/theme_{1:02}/map_{2:02}_{3:02}_{4:03}", m, theme, m, theme,
                     stage_index);
}

const TableStage* TableManager::StageData::GetStageData(MODE_TYPE mode, int theme, int stage_index) {
  std::string key = StageKey(mode, theme, stage_index);
  auto found = dic_stage.find(key);
  if (found != dic_stage.end()) return found->second.get();

  std::string path = StagePath(mode, theme, stage_index);
  // Counted before the load, so failed attempts count too.
  ++read_count;
  auto text = engine::Assets::LoadText(path);
  if (!text) {
    engine::Log::Errorf("Stage table missing: {}", path);
    return nullptr;
  }
  auto record = std::make_unique<TableStage>();
  std::string error;
  if (!jsonread::ParseText(*text, *record, &error, path)) {
    engine::Log::Errorf("Stage table unreadable: {} ({})", path, error);
    return nullptr;
  }
  // Taken before the move, which leaves record null; the table itself stays in place on the heap,
  // so the pointer holds.
  const TableStage* result = record.get();
  dic_stage.emplace(std::move(key), std::move(record));
  return result;
}

bool TableManager::LoadThemeInfo() {
  auto text = engine::Assets::LoadText("Tables/theme");
  if (!text) {
    engine::Log::Error("Theme table missing: Tables/theme");
    return false;
  }
  std::vector<TableThemeInfo> rows;
  std::string error;
  if (!jsonread::ParseText(*text, rows, &error, "Tables/theme")) {
    engine::Log::Errorf("Theme table unreadable: Tables/theme ({})", error);
    return false;
  }
  m_array_theme_info = std::move(rows);
  return true;
}

// The result points into m_array_theme_info, so a later successful LoadThemeInfo invalidates it.
const TableThemeInfo* TableManager::GetThemeInfoData(MODE_TYPE mode, int theme_index) const {
  int key = ThemeKey(mode, theme_index);
  for (const auto& row : m_array_theme_info) {
    if (row.index == key) return &row;
  }
  return nullptr;
}

/*
 * Copies the in-memory progress model into one JSON tree, working from the inside out: stages are
 * gathered into their theme, themes into their mode, and the finished arrays are moved into the
 * parent. The values come from the live hub and not from the save files, so the dump shows the
 * state after the start-up rules have run. Enumerations are written as their numbers.
 */
#include "data/ProgressDump.h"

#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "engine/base/LocalTime.h"

using nlohmann::ordered_json;

// Loads nothing itself: called before the start-up load, it reports whatever the hub holds at that
// moment.
ordered_json DumpProgress() {
  DataManager& hub = DataManager::Instance();
  ordered_json out = ordered_json::object();

  // A brace list made up only of pairs that start with a string becomes a JSON object, not an
  // array. The ordered type keeps the keys in the order they are added, which keeps two dumps
  // comparable line by line.
  out["counters"] = {{"stars", hub.m_star_count}, {"hints", hub.m_hint_count}};
  out["settings"] = {{"language", static_cast<int>(hub.m_language)},
                     {"bgm", hub.isBGM_ON},
                     {"sfx", hub.isSFX_ON},
                     {"load_clear_data", hub.isLoadClearData}};

  ordered_json modes = ordered_json::array();
  for (const auto& mode : hub.stage->m_mode_data) {
    ordered_json themes = ordered_json::array();
    for (const auto& theme : mode.themes) {
      // Declared inside the loop, so each theme starts with an empty array after the previous one
      // was moved away.
      ordered_json stages = ordered_json::array();
      for (const auto& stage : theme.save_data.stages)
        stages.push_back({{"index", stage.index},
                          {"isOpen", stage.isOpen},
                          {"isClear", stage.isClear},
                          {"isHintItem", stage.isHintItem}});
      // The open, clear and reward flags come from the theme's save_data; index, theme, sort, open
      // and clear_count come from the theme record around it. The cleared blocks of a stage are
      // left out.
      themes.push_back({{"index", theme.index},
                        {"theme", theme.theme},
                        {"sort", theme.sort},
                        {"open", theme.open},
                        {"isOpen", theme.save_data.isOpen},
                        {"isClear", theme.save_data.isClear},
                        {"isGetReward", theme.save_data.isGetReward},
                        {"clear_count", theme.clear_count},
                        {"stages", std::move(stages)}});
    }
    modes.push_back(
        {{"mode", static_cast<int>(mode.mode)}, {"isOpen", mode.isOpen}, {"themes", std::move(themes)}});
  }
  out["modes"] = std::move(modes);

  const auto& daily = *hub.daily;
  ordered_json missions = ordered_json::array();
  for (const auto& m : daily.m_daily_data)
    missions.push_back({{"type", static_cast<int>(m.type)},
                        {"open", m.open},
                        {"isOpen", m.isOpen},
                        {"isClear", m.isClear},
                        {"isGetReward", m.isGetReward},
                        {"mode", static_cast<int>(m.mode)},
                        {"theme_index", m.theme_index},
                        {"stage_index", m.stage_index},
                        {"hint_count", m.hint_count}});
  // A day never set shows up as the year 1 date of kZeroDate.
  out["daily"] = {{"time", engine::FormatIso(daily.m_daily_time)},
                  {"time_daily_bonus", engine::FormatIso(daily.m_daily_bonus_time)},
                  {"missions", std::move(missions)}};

  ordered_json achievements = ordered_json::array();
  // The state is dumped although AchievementSaveData has no field for it, so it can't be compared
  // with the achievement file.
  for (const auto& a : hub.achievement->m_achievement_datas)
    achievements.push_back({{"index", a.index},
                            {"name", a.name},
                            {"type", static_cast<int>(a.type)},
                            {"current", a.current},
                            {"max", a.max},
                            {"clear_count", a.clear_count},
                            {"complete", a.complete},
                            {"state", static_cast<int>(a.state)}});
  out["achievements"] = std::move(achievements);
  return out;
}

// The load has to finish first, since the dump reads only memory. The 2 is the number of spaces
// per indent level.
std::string LoadAndDumpProgress() {
  StartupLoad::LoadAllData();
  return DumpProgress().dump(2);
}

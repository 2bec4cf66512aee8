/*
 * Draws a puzzle for each daily mission from the themes its table row names, pays hints when that
 * puzzle is cleared, and keeps the dates of the last draw and the last daily bonus. Loading runs
 * in a fixed order: draw for all missions, lay the saved records over the draw, then draw again if
 * the saved day is over. StageData must be loaded before, with its stage records filled in, since
 * the missions hold theme pointers obtained from it and the draw picks from those records.
 */
#include "data/DailyData.h"

#include <fmt/format.h>

#include "data/FileInOut.h"
#include "data/ProgressReports.h"
#include "data/SaveFormat.h"
#include "data/StageData.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {
constexpr int64_t kDaySeconds = 24 * 60 * 60;
// A date long past, so that a launch without a saved date redraws.
constexpr engine::CivilTime kPastDate{1986, 10, 20, 0, 0, 0};

// Measured on the local clock. If the clock was set back the result is negative, which the day
// checks read as not yet due.
int64_t SecondsSince(const engine::CivilTime& then) {
  return engine::ToSerialSeconds(engine::LocalTime::Now()) - engine::ToSerialSeconds(then);
}
}  // namespace

// `open` is the price in stars; a mission with price 0 starts open.
DailyMissionData::DailyMissionData(const TableDaily& row, DataManager::StageData& stage)
    : type(row.name), index(row.index), isOpen(row.open == 0), open(row.open) {
  int bad_keys = 0;
  for (const DailyThemeRef& ref : ParseDailyMap(row.map, &bad_keys)) {
    GameModeData* mode_data = stage.GetModeByType(ref.mode);
    GameThemeData* theme = mode_data ? mode_data->GetThemeByIndex(ref.theme_index) : nullptr;
    if (!theme)
      engine::Log::Errorf("Daily {}: theme {} is not in the tables", index,
                          ThemeKey(ref.mode, ref.theme_index));
    // A theme that was not found is kept as null. It still takes its share of the draw, and
    // ChangeDailyMissionData tests for it.
    array_themes.push_back(theme);
  }
  if (bad_keys > 0)
    engine::Log::Errorf("Daily {}: {} unreadable theme keys in \"{}\"", index, bad_keys, row.map);
}

// The price and the theme list stay those of the table. The saved isOpen replaces the one derived
// from the price, so a mission paid for stays open after a restart.
void DailyMissionData::SetSavedData(const DailySaveData::DailyData& saved) {
  mode = saved.mode;
  theme_index = saved.theme_index;
  stage_index = saved.stage_index;
  hint_count = saved.hint_count;
  isOpen = saved.isOpen;
  isClear = saved.isClear;
  isGetReward = saved.isGetReward;
}

std::string DataManager::DailyData::DailyFilePath() {
  return fmt::format("{0}/{1}/daily.data", engine::Files::DataDir(), "Data");
}

// Cutting the time to midnight makes a day end at midnight rather than 24 hours after the last
// draw: missions drawn at 23:00 are stamped 00:00 and are due again one hour later.
engine::CivilTime DataManager::DailyData::Today() {
  engine::CivilTime today = engine::LocalTime::Now();
  today.hour = today.minute = today.second = 0;
  return today;
}

void DataManager::DailyData::LoadDailyData(const std::vector<TableDaily>& rows,
                                           const std::string& saved_text) {
  StageData& stage = *DataManager::Instance().stage;
  m_daily_data.clear();
  m_select_daily_data = nullptr;
  m_daily_data.reserve(rows.size());
  for (const auto& row : rows) m_daily_data.emplace_back(row, stage);
  // The past date stands unless a saved one replaces it, so without a readable file
  // CheckNewDayMission draws and saves. The draw here comes first so that a mission the file has
  // no record for still has a puzzle.
  m_daily_time = kPastDate;
  ChangeDailyMissionData();
  DailySaveData saved;
  if (!saved_text.empty()) {
    std::string error;
    if (jsonread::ParseText(saved_text, saved, &error, "daily.data"))
      ApplySaveData(saved);
    else
      engine::Log::Infof("Daily file unreadable ({}); today's missions are drawn afresh", error);
  }
  CheckNewDayMission();
}

void DataManager::DailyData::ApplySaveData(const DailySaveData& saved) {
  m_daily_time = saved.time;
  m_daily_bonus_time = saved.time_daily_bonus;
  // Missions not reached by the copying keep the puzzle LoadDailyData has just drawn.
  for (const auto& record : saved.array_dailys) {
    DailyMissionData* mission = GetDailyDataByType(record.type);
    if (!mission) break;  // a record of an unknown mission ends the copying
    mission->SetSavedData(record);
  }
}

bool DataManager::DailyData::CheckNewDayMission() {
  // With the date at midnight, 23:59:59 gives 86399 seconds and no new day; one second later 86400
  // is reached and the missions change.
  if (SecondsSince(m_daily_time) < kDaySeconds) return false;
  m_daily_time = Today();
  ChangeDailyMissions();
  return true;
}

void DataManager::DailyData::ChangeDailyMissions() {
  ChangeDailyMissionData();
  SaveDailyData();
  m_event_change_daily_mission.Invoke();
}

// Leaves isOpen alone, so a mission opened once stays open on later days. It neither saves nor
// raises an event; ChangeDailyMissions adds both.
void DataManager::DailyData::ChangeDailyMissionData() {
  for (auto& mission : m_daily_data) {
    const int theme_count = int(mission.array_themes.size());
    GameThemeData* theme =
        theme_count > 0 ? mission.array_themes[engine::Random::Range(0, theme_count)] : nullptr;
    if (!theme || theme->save_data.stages.empty()) {
      // Broken table content: keep the mission's last puzzle rather than invent one.
      engine::Log::Errorf("Daily {}: no theme with stages to draw from", mission.index);
      // The flags stay as well, so a mission already cleared is not offered for its reward a
      // second time.
      continue;
    }
    const auto& stages = theme->save_data.stages;
    const StageSaveData& stage = stages[engine::Random::Range(0, int(stages.size()))];
    // Range leaves out its upper end, as the index draws above also rely on, so r runs from 0 to
    // 9: 0 to 5 give 1 hint, 6 to 8 give 2 and 9 gives 3, a chance of 60, 30 and 10 percent.
    const int r = engine::Random::Range(0, 10);
    mission.hint_count = r < 6 ? 1 : (r > 8 ? 3 : 2);
    mission.isClear = false;
    mission.isGetReward = false;
    mission.mode = theme->mode;
    mission.theme_index = theme->index;
    mission.stage_index = stage.index;
  }
}

// Does nothing for an unknown or already open mission, so the price is not charged twice. Having
// exactly the price is enough.
void DataManager::DailyData::OpenDaily(DAILY_MISSION_TYPE type) {
  DataManager& hub = DataManager::Instance();
  DailyMissionData* mission = GetDailyDataByType(type);
  if (!mission || mission->isOpen) return;
  if (hub.m_star_count < mission->open) return;
  engine::FileGroup group;  // the stars and the opened mission are saved as one
  hub.AddStarCount(-mission->open);
  mission->isOpen = true;
  SaveDailyData();
  m_event_change_daily_mission.Invoke();
}

// Compares the missions with the stage currently selected in StageData, so it has to be called
// after a stage is cleared and before the selection moves on.
bool DataManager::DailyData::CheckClearDaily() {
  DataManager& hub = DataManager::Instance();
  const StageData& stage = *hub.stage;
  engine::FileGroup group;  // the hints and the cleared mission are saved as one
  bool paid = false;
  // The loop goes on after a match: two missions that drew the same puzzle both pay.
  for (auto& mission : m_daily_data) {
    if (!mission.isOpen || mission.isClear) continue;
    if (mission.mode != stage.m_select_mode || mission.theme_index != stage.m_select_theme_index ||
        mission.stage_index != stage.m_select_stage_index)
      continue;
    // Marked before the events are raised, so a listener that calls back into this check finds the
    // mission cleared and it pays only once.
    mission.isClear = true;
    mission.isGetReward = true;
    ProgressReports::Instance().m_event_get_hint.Invoke(GET_HINT_PLACE::DAILY_MISSION, mission.hint_count);
    hub.AddHintCount(mission.hint_count);
    SaveDailyData();
    m_event_change_daily_mission.Invoke();
    paid = true;
  }
  return paid;
}

bool DataManager::DailyData::IsAnyEnableDailyQuest() const {
  for (const auto& mission : m_daily_data)
    if (mission.isOpen && !mission.isClear) return true;
  return false;
}

// A type without a mission clears the selection.
void DataManager::DailyData::SetSelectedDaily(DAILY_MISSION_TYPE type) {
  m_select_daily_data = GetDailyDataByType(type);
}

DailyMissionData* DataManager::DailyData::GetDailyDataByType(DAILY_MISSION_TYPE type) {
  for (auto& mission : m_daily_data)
    if (mission.type == type) return &mission;
  return nullptr;
}

// GetDailyBonus stamps midnight too, so a bonus taken at 22:00 is due again two hours later.
bool DataManager::DailyData::CheckNewDailyBonus() const {
  return SecondsSince(m_daily_bonus_time) >= kDaySeconds;
}

// Pays on each call without looking at the date, so the caller has to ask CheckNewDailyBonus
// first. The achievements must be loaded, as the visit is counted there.
void DataManager::DailyData::GetDailyBonus(int bonus_count) {
  DataManager& hub = DataManager::Instance();
  engine::FileGroup group;  // the visit count, the hints and the bonus date are saved as one
  hub.achievement->AddDailyLogin();
  m_daily_bonus_time = Today();
  ProgressReports::Instance().m_event_get_hint.Invoke(GET_HINT_PLACE::DAILY_LOGIN, bonus_count);
  hub.AddHintCount(bonus_count);
  SaveDailyData();
}

// The type is what ApplySaveData matches a record by. The price and the theme list are not saved,
// since they come from the table at each load.
DailySaveData DataManager::DailyData::MakeSaveData() const {
  DailySaveData saved;
  saved.time = m_daily_time;
  saved.time_daily_bonus = m_daily_bonus_time;
  for (const auto& mission : m_daily_data) {
    DailySaveData::DailyData record;
    record.type = mission.type;
    record.isClear = mission.isClear;
    record.isOpen = mission.isOpen;
    record.isGetReward = mission.isGetReward;
    record.mode = mission.mode;
    record.theme_index = mission.theme_index;
    record.stage_index = mission.stage_index;
    record.hint_count = mission.hint_count;
    saved.array_dailys.push_back(record);
  }
  return saved;
}

void DataManager::DailyData::SaveDailyData() {
  FileInOut::WriteFile(DailyFilePath(), ToSaveText(MakeSaveData()));
}

/*
 * Joins the info table, the rule table and the saved records into one list of achievements, then
 * counts progress on them and pays hints for reached targets. StageData has to be loaded first,
 * because loading looks up theme names in it. A change to an achievement follows one path: adjust
 * the counters, work out the state, announce whether a reward is waiting, save the file, then
 * raise the change event. The state itself is not saved but derived from the counters and the
 * complete flag.
 */
#include "data/AchievementNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/FileInOut.h"
#include "data/ProgressReports.h"
#include "data/SaveFormat.h"
#include "data/StageData.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

AchievementData::AchievementData(const AchievementInfoData& row)
    : index(row.index), sort(row.sort), reward(row.reward), name(row.name) {}

// Has to run before SetSaveData: it sets max to the first target, which a saved record then
// replaces, and ChangeState needs the type and repeat set here.
void AchievementData::SetTableData(const AchievementTableData& row, const std::string& theme_name) {
  clear = row.clear;
  type = row.type;
  mode = row.mode;
  theme = row.theme;
  repeat = row.repeat;
  max = clear;
  img_name = theme_name;
  ChangeState();
}

// The saved max wins over the table's step, since a repeating target rises with each collected
// round: with a step of 10 and two rounds paid, max is 30. A changed step in the table therefore
// only counts from the next payout on.
void AchievementData::SetSaveData(const AchievementSaveData& saved) {
  current = saved.current;
  max = saved.max;
  clear_count = saved.clear_count;
  complete = saved.complete;
  ChangeState();
}

void AchievementData::ChangeState() {
  // A theme achievement ends through its complete flag, which GetReward sets, while a counter ends
  // through clear_count.
  if (type == ACHIEVEMENT_TYPE::CLEAR_THEME) {
    state = current < max ? ACHIEVEMENT_STATE::ENABLE
                          : (complete ? ACHIEVEMENT_STATE::COMPLETE : ACHIEVEMENT_STATE::CLEAR);
  } else if (!repeat && clear_count > 0) {
    // A one-round counter already paid: its target never rises, so it would stay collectable forever.
    state = ACHIEVEMENT_STATE::COMPLETE;
  } else {
    // Progress past the target carries over. With a step of 10 and current at 25, collecting
    // raises max from 10 to 20 and the state stays CLEAR; collecting again raises it to 30 and the
    // state returns to ENABLE.
    state = current >= max ? ACHIEVEMENT_STATE::CLEAR : ACHIEVEMENT_STATE::ENABLE;
  }
}

std::string DataManager::AchievementNode::AchievementFilePath() {
  return fmt::format("{0}/{1}/mission.data", engine::Files::DataDir(), "Data");
}

// An empty text and an unreadable one both leave has_saved false, so the achievements keep the
// starting values from the tables.
void DataManager::AchievementNode::LoadAchievementData(const std::vector<AchievementInfoData>& info_rows,
                                                       const std::vector<AchievementTableData>& table_rows,
                                                       const std::string& saved_text) {
  std::vector<AchievementSaveData> saved;
  bool has_saved = false;
  if (!saved_text.empty()) {
    std::string error;
    has_saved = jsonread::ParseText(saved_text, saved, &error, "mission.data");
    if (!has_saved) engine::Log::Infof("Achievement file unreadable ({}); achievements start fresh", error);
  }
  const StageData& stage = *DataManager::Instance().stage;

  m_achievement_datas.clear();
  // The selection points into the list, so it must not outlive the elements just cleared.
  m_select_achievement_data = nullptr;
  for (const auto& info : info_rows) {
    auto rule = std::find_if(table_rows.begin(), table_rows.end(),
                             [&](const AchievementTableData& r) { return r.index == info.index; });
    // A row without a rule, or with a target step of 0, would count as reached forever and pay without
    // end: broken content is left out of the list.
    if (rule == table_rows.end() || rule->clear <= 0) {
      engine::Log::Errorf("Achievement {} has no usable rule in Tables/achievement; left out", info.index);
      continue;
    }
    AchievementData data(info);
    std::string theme_name;
    if (rule->type == ACHIEVEMENT_TYPE::CLEAR_THEME) {
      const GameModeData* mode = stage.GetModeByType(rule->mode);
      const GameThemeData* theme = mode ? mode->GetThemeByIndex(rule->theme) : nullptr;
      if (theme) theme_name = theme->theme;
    }
    data.SetTableData(*rule, theme_name);
    if (has_saved) {
      // Records are matched by index, not by position, so reordering the tables moves no progress.
      // A row without a record starts fresh; a record without a row is dropped and disappears from
      // the file with the next save.
      auto record = std::find_if(saved.begin(), saved.end(),
                                 [&](const AchievementSaveData& s) { return s.index == info.index; });
      if (record != saved.end()) data.SetSaveData(*record);
    }
    m_achievement_datas.push_back(std::move(data));
  }
  // Stable, so rows with the same sort value keep the order of the info table.
  std::stable_sort(m_achievement_datas.begin(), m_achievement_datas.end(),
                   [](const AchievementData& a, const AchievementData& b) { return a.sort < b.sort; });
}

// Counts on the first achievement of the type in list order and does nothing when there is none.
// The file is written on each count.
void DataManager::AchievementNode::AddCount(ACHIEVEMENT_TYPE type) {
  AchievementData* data = getAchievementByType(type);
  if (!data) return;
  data->current += 1;  // also past the target: progress beyond it still counts
  data->ChangeState();
  // Reports a round when the count reaches a multiple of the step, whether or not earlier rounds
  // were collected: with a step of 10, a count of 20 reports 2. Checking clear first keeps the
  // remainder from dividing by zero.
  if (type == ACHIEVEMENT_TYPE::GET_STAR && data->clear > 0 && data->current % data->clear == 0)
    ProgressReports::Instance().m_event_quest_star.Invoke(data->current / data->clear);
  CheckEnableReward();
  SaveAchievementData();
  m_event_change_achievement.Invoke();
}

void DataManager::AchievementNode::AddDailyLogin() {
  AddCount(ACHIEVEMENT_TYPE::VISIT);
}
void DataManager::AchievementNode::AddShowAD() {
  AddCount(ACHIEVEMENT_TYPE::VIEW_AD);
}
void DataManager::AchievementNode::AddGetStar() {
  AddCount(ACHIEVEMENT_TYPE::GET_STAR);
}

// Only an achievement still in ENABLE counts, so clearing the theme again while its reward waits,
// or after it was collected, changes nothing.
void DataManager::AchievementNode::ClearTheme(MODE_TYPE mode, int theme_index) {
  AchievementData* data = getAchievementByTheme(mode, theme_index);
  if (!data || data->state != ACHIEVEMENT_STATE::ENABLE || data->complete) return;
  data->current += 1;
  data->state = data->current >= data->max ? ACHIEVEMENT_STATE::CLEAR : ACHIEVEMENT_STATE::ENABLE;
  ProgressReports::Instance().m_event_quest_theme.Invoke(mode, theme_index);
  CheckEnableReward();
  SaveAchievementData();
  m_event_change_achievement.Invoke();
}

// Pays one round per call, and only in the CLEAR state, so a repeated tap cannot collect the same
// round twice. A repeating achievement far past its target stays CLEAR and can be collected again
// at once.
void DataManager::AchievementNode::GetReward(int achievement_index) {
  AchievementData* data = getAchievementByIndex(achievement_index);
  if (!data || data->state != ACHIEVEMENT_STATE::CLEAR) return;
  engine::FileGroup group;  // the hints and the collected reward are saved as one
  if (data->type == ACHIEVEMENT_TYPE::CLEAR_THEME) data->complete = true;
  data->clear_count += 1;
  // The complete flag, the round count and the raised target must all be in place before
  // ChangeState, which reads them to decide whether another reward is waiting.
  if (data->repeat) data->max += data->clear;
  data->ChangeState();
  // The reported place is the type's number plus 7: type 2 gives place 9. The two enums have to
  // keep matching order, or the report names the wrong place.
  const auto place = static_cast<GET_HINT_PLACE>(static_cast<int>(data->type) + 7);
  ProgressReports::Instance().m_event_get_hint.Invoke(place, data->reward);
  DataManager::Instance().AddHintCount(data->reward);
  CheckEnableReward();
  SaveAchievementData();
  m_event_change_achievement.Invoke();
}

// An index not in the list clears the selection.
void DataManager::AchievementNode::SetSelectAchievemntData(int achievement_index) {
  m_select_achievement_data = getAchievementByIndex(achievement_index);
}

// The event is raised on each call, with false as well, so that listeners also learn when the last
// waiting reward was collected.
bool DataManager::AchievementNode::CheckEnableReward() {
  bool waiting = false;
  for (const auto& data : m_achievement_datas) waiting = waiting || data.state == ACHIEVEMENT_STATE::CLEAR;
  m_event_enable_reward.Invoke(waiting);
  return waiting;
}

// Gives a position in the sorted list, not an achievement's index. 0 is also the answer when
// nothing is waiting; CheckEnableReward tells the two cases apart.
int DataManager::AchievementNode::getEnableRewardIndex() const {
  for (int i = 0; i < int(m_achievement_datas.size()); ++i)
    if (m_achievement_datas[i].state == ACHIEVEMENT_STATE::CLEAR) return i;
  return 0;
}

// The pointer refers into the list and is valid until LoadAchievementData rebuilds it.
AchievementData* DataManager::AchievementNode::getAchievementByIndex(int achievement_index) {
  for (auto& data : m_achievement_datas)
    if (data.index == achievement_index) return &data;
  return nullptr;
}

// Suits the counters, where the first match is enough. Theme achievements share one type and need
// getAchievementByTheme.
AchievementData* DataManager::AchievementNode::getAchievementByType(ACHIEVEMENT_TYPE type) {
  for (auto& data : m_achievement_datas)
    if (data.type == type) return &data;
  return nullptr;
}

AchievementData* DataManager::AchievementNode::getAchievementByTheme(MODE_TYPE mode, int theme_index) {
  for (auto& data : m_achievement_datas)
    if (data.type == ACHIEVEMENT_TYPE::CLEAR_THEME && data.mode == mode && data.theme == theme_index)
      return &data;
  return nullptr;
}

// The state is left out because SetSaveData derives it again from these values.
std::vector<AchievementSaveData> DataManager::AchievementNode::getAchievementSaveData() const {
  std::vector<AchievementSaveData> records;
  records.reserve(m_achievement_datas.size());
  for (const auto& data : m_achievement_datas)
    records.push_back({data.index, data.current, data.max, data.clear_count, data.complete});
  return records;
}

void DataManager::AchievementNode::SaveAchievementData() {
  FileInOut::WriteFile(AchievementFilePath(), ToSaveText(getAchievementSaveData()));
}

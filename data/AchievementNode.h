#pragma once
// Achievements: counters (bonus days, rewarded videos, stars) that pay hints in rounds, and one achievement
// per theme that pays once when the theme is first cleared.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableInfo.h"
#include "data/DataManager.h"
#include "data/SaveRecords.h"
#include "engine/base/Event.h"

class AchievementData {
 public:
  int index = 0;
  int sort = 0;
  int reward = 0;
  std::string name;
  bool repeat = false;
  int clear = 0;
  ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE::VISIT;
  MODE_TYPE mode = MODE_TYPE::NONE;
  int theme = 0;
  bool complete = false;
  int current = 0;
  int max = 0;
  int clear_count = 0;
  ACHIEVEMENT_STATE state = ACHIEVEMENT_STATE::ENABLE;
  std::string img_name;

  AchievementData() = default;
  explicit AchievementData(const AchievementInfoData& row);
  void SetTableData(const AchievementTableData& row, const std::string& theme_name);
  void SetSaveData(const AchievementSaveData& saved);
  void ChangeState();
};

class DataManager::AchievementNode {
 public:
  EventVoid m_event_change_achievement;
  EventBool m_event_enable_reward;
  std::vector<AchievementData> m_achievement_datas;
  AchievementData* m_select_achievement_data = nullptr;

  // Builds the achievements from the two tables and the saved file's text, sorted by `sort`.
  void LoadAchievementData(const std::vector<AchievementInfoData>& info_rows,
                           const std::vector<AchievementTableData>& table_rows,
                           const std::string& saved_text);

  void AddDailyLogin();
  void AddShowAD();
  void AddGetStar();
  void ClearTheme(MODE_TYPE mode, int theme_index);
  void GetReward(int achievement_index);
  void SetSelectAchievemntData(int achievement_index);
  bool CheckEnableReward();
  int getEnableRewardIndex() const;
  AchievementData* getAchievementByIndex(int achievement_index);
  AchievementData* getAchievementByType(ACHIEVEMENT_TYPE type);
  AchievementData* getAchievementByTheme(MODE_TYPE mode, int theme_index);
  std::vector<AchievementSaveData> getAchievementSaveData() const;
  void SaveAchievementData();

  static std::string AchievementFilePath();

 private:
  void AddCount(ACHIEVEMENT_TYPE type);
};

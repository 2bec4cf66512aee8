// Achievements: counting rounds, theme achievements, collecting, the reward marker event and the file.
#include "DataTestSupport.h"
#include "data/SaveFormat.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;
using AT = ACHIEVEMENT_TYPE;
using AS = ACHIEVEMENT_STATE;

// Each test starts from a fresh launch and drives the achievement node of the data hub. Counting
// calls such as AddGetStar raise a counter, which becomes CLEAR on reaching its target; GetReward
// then pays hints into the hub and either sets a higher target for the next round or ends the
// achievement as COMPLETE. A test that writes mission.data itself has to launch again, because the
// launch in SetUp has already done its loading.
class AchievementTest : public DataTest {
 protected:
  // The base SetUp must come first: it makes the temporary folder, pins the clock and sets the
  // asset root that Launch relies on.
  void SetUp() override {
    DataTest::SetUp();
    Launch();
  }
  DataManager::AchievementNode& Node() { return *Hub().achievement; }
  // Take the reference after the last Launch: a launch destroys the hub, and an older reference
  // does not belong to the new one.
  AchievementData& Of(AT type) { return *Node().getAchievementByType(type); }
};

TEST_F(AchievementTest, BuiltFromBothTablesAndSortedBySort) {
  const auto& list = Node().m_achievement_datas;
  ASSERT_EQ(list.size(), 7u);
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].sort, list[i].sort);
  const AchievementData* theme = Node().getAchievementByTheme(MT::CLASSIC, 2);
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->img_name, "Harbor");
  EXPECT_EQ(theme->name, "Quest_Theme_102");
  EXPECT_EQ(Of(AT::GET_STAR).max, 50);
  EXPECT_EQ(Of(AT::VISIT).img_name, "");
  EXPECT_EQ(Node().getEnableRewardIndex(), 0);
}

TEST_F(AchievementTest, GetStarRoundOfFifty) {
  AchievementData& star = Of(AT::GET_STAR);
  for (int i = 0; i < 49; ++i) Node().AddGetStar();
  EXPECT_EQ(star.state, AS::ENABLE);
  Node().AddGetStar();
  EXPECT_EQ(star.state, AS::CLEAR);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Quest_Star 0050="));
  Node().SetSelectAchievemntData(star.index);
  Node().GetReward(star.index);
  EXPECT_EQ(Hub().m_hint_count, 3);
  EXPECT_EQ(star.max, 100);
  EXPECT_EQ(star.clear_count, 1);
  EXPECT_EQ(star.state, AS::ENABLE);
  // The selection is a pointer into the achievement list, so collecting must update the entry in
  // place and not rebuild the list.
  EXPECT_EQ(Node().m_select_achievement_data, &star);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Get_Hint MISSION_GET_STAR=3"));
  // Collecting does not reset the counter. It stands at 50, these 49 calls bring it to 99, and the
  // next one reaches the new target of 100.
  for (int i = 51; i < 100; ++i) Node().AddGetStar();
  EXPECT_EQ(star.state, AS::ENABLE);
  Node().AddGetStar();
  EXPECT_TRUE(engine::Log::Seen("Analytics: Quest_Star 0100="));
}

TEST_F(AchievementTest, CounterFarPastItsTargetCanBeCollectedTwice) {
  // Index 3 with 120 counted against a target of 50. The first reward moves the target to 100,
  // which 120 still passes, so the state stays CLEAR; the second moves it to 150 and the round is
  // open again. Two rewards of 3 hints make 6.
  AchievementSaveData saved{3, 120, 50, 0, false};
  Write("mission.data", ToSaveText(std::vector<AchievementSaveData>{saved}));
  Launch();
  AchievementData& star = Of(AT::GET_STAR);
  EXPECT_EQ(star.state, AS::CLEAR);
  Node().GetReward(star.index);
  EXPECT_EQ(star.max, 100);
  EXPECT_EQ(star.state, AS::CLEAR);
  Node().GetReward(star.index);
  EXPECT_EQ(star.max, 150);
  EXPECT_EQ(star.state, AS::ENABLE);
  EXPECT_EQ(star.clear_count, 2);
  EXPECT_EQ(Hub().m_hint_count, 6);
  Node().GetReward(star.index);  // not CLEAR: nothing
  EXPECT_EQ(Hub().m_hint_count, 6);
}

TEST_F(AchievementTest, ThemeAchievementPaysOnce) {
  ClearUpTo(MT::CLASSIC, 3, 3);
  AchievementData& theme = *Node().getAchievementByTheme(MT::CLASSIC, 3);
  EXPECT_EQ(theme.state, AS::CLEAR);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Quest_Theme CLASSIC03="));
  const int hints = Hub().m_hint_count;
  Node().GetReward(theme.index);
  EXPECT_TRUE(theme.complete);
  EXPECT_EQ(theme.state, AS::COMPLETE);
  EXPECT_EQ(Hub().m_hint_count, hints + 2);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Get_Hint MISSION_CLEAR_THEME=2"));
  Node().ClearTheme(MT::CLASSIC, 3);  // after the reward: no change
  EXPECT_EQ(theme.current, 1);
  EXPECT_EQ(theme.state, AS::COMPLETE);
  Node().GetReward(theme.index);
  EXPECT_EQ(Hub().m_hint_count, hints + 2);
}

TEST_F(AchievementTest, RewardMarkerEventEveryTime) {
  std::vector<bool> seen;
  const engine::Connection link =
      Node().m_event_enable_reward.Connect([&](bool waiting) { seen.push_back(waiting); });
  EXPECT_FALSE(Node().CheckEnableReward());
  EXPECT_FALSE(Node().CheckEnableReward());
  Node().AddShowAD();
  Node().AddShowAD();
  Node().AddShowAD();  // target 3
  // One entry for each call so far: two checks and three adverts. The event is sent even when its
  // value has not changed, so a listener may not take it as a change.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(Node().getEnableRewardIndex(), 1);
  Node().GetReward(Of(AT::VIEW_AD).index);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Get_Hint MISSION_SHOW_ADS=2"));
  EXPECT_FALSE(seen.back());
}

TEST_F(AchievementTest, FileHoldsEveryAchievementInListOrderAndReadsBack) {
  Node().AddDailyLogin();
  const std::string text = Read("mission.data");
  // rfind with position 0 looks only at the start of the text, so this is a prefix test. No save
  // is called for: AddDailyLogin writes the file itself.
  EXPECT_EQ(text.rfind(R"([{"index":1,"current":1,"max":5,"clear_count":0,"complete":false},{"index":2,)", 0),
            0u)
      << text;
  const auto before = Node().getAchievementSaveData();
  Launch();
  EXPECT_EQ(Node().getAchievementSaveData(), before);
}

TEST_F(AchievementTest, BrokenRuleRowsAreLeftOut) {
  // A mission row without its rule row (or with a target of 0) would stay collectable for ever.
  std::vector<AchievementInfoData> info = {{1, "Quest_Visit", 1, 1}, {5, "Orphan", 9, 2}, {6, "Zero", 9, 3}};
  std::vector<AchievementTableData> rules = {{1, AT::VISIT, true, 5, MT::NONE, 0},
                                             {6, AT::VIEW_AD, true, 0, MT::NONE, 0}};
  // Loading replaces the seven entries from the launch, so the size counts only the rows given
  // here. Row 5 has no rule and row 6 has a target of 0.
  Node().LoadAchievementData(info, rules, "");
  ASSERT_EQ(Node().m_achievement_datas.size(), 1u);
  EXPECT_TRUE(engine::Log::Seen("Achievement 5 has no usable rule"));
}

TEST_F(AchievementTest, OneRoundCounterIsDoneAfterItsReward) {
  std::vector<AchievementInfoData> info = {{1, "Quest_Visit", 4, 1}};
  std::vector<AchievementTableData> rules = {{1, AT::VISIT, false, 2, MT::NONE, 0}};
  Node().LoadAchievementData(info, rules, "");
  Node().AddDailyLogin();
  Node().AddDailyLogin();
  Node().GetReward(1);
  Node().GetReward(1);
  EXPECT_EQ(Hub().m_hint_count, 4);
  EXPECT_EQ(Of(AT::VISIT).state, AS::COMPLETE);
}

}  // namespace
}  // namespace datatest

// The achievement list on the main scene: where it opens and its marker, a theme achievement's name
// picture, rows with nothing to collect, a collected theme achievement's look, and the way back.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "data/AchievementNode.h"
#include "data/DailyData.h"
#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "kit/list/Custom_Scrollrect_Pool.h"
#include "ui/MainScene.h"
#include "ui/SceneAchievementList.h"
#include "ui/ScrollAchievementItem.h"
#include "ui/UIManager.h"

namespace {

using SCENE_TYPE = UIManager::SCENE_TYPE;

// Opens the achievement list over a freshly loaded main scene and checks what its rows and marker
// show for achievement data the tests alter directly. Changes to the shared list behind All come
// before Open, because the screen picks its starting row when it opens. Open stores the screen
// that Row then searches, so Row needs a successful Open before it.
class AchievementListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Registered first, so that Load can find the scene by its name.
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Steps(2);
    // The first launch's daily bonus opens over the title; taken and closed, it stays out of the way.
    StepSeconds(0.6f);
    ui->ClosePopup(UIManager::POPUP_TYPE::POPUP_DAILY_BONUS);
    DataManager::Instance().daily->GetDailyBonus(1);
    StepSeconds(0.6f);
    // Tests below expect an empty popup list after a click, so a bonus still open would spoil
    // them; the setup fails here instead.
    ASSERT_TRUE(ui->m_list_open_popup.empty());
  }
  static std::vector<AchievementData>& All() {
    return DataManager::Instance().achievement->m_achievement_datas;
  }
  // Returns the first match, or -1 when there is none; an empty img_name accepts any picture. The
  // result also serves as the row index in the list.
  static int IndexOf(ACHIEVEMENT_TYPE type, MODE_TYPE mode, const std::string& img_name) {
    for (size_t i = 0; i < All().size(); ++i)
      if (All()[i].type == type && All()[i].mode == mode &&
          (img_name.empty() || All()[i].img_name == img_name))
        return int(i);
    return -1;
  }
  // Fills the progress and lets ChangeState derive the state. That is CLEAR, a reward reached but
  // not collected, as long as complete is unset.
  static void MakeWaiting(AchievementData& a) {
    a.current = a.max;
    a.ChangeState();
    ASSERT_EQ(a.state, ACHIEVEMENT_STATE::CLEAR);
  }
  SceneAchievementList* Open() {
    ui->OpenScene(SCENE_TYPE::QUEST_LIST);
    Step();
    screen = dynamic_cast<SceneAchievementList*>(ui->m_list_open_scene.back());
    return screen;
  }
  // The row of `index`, when the list shows it.
  ScrollAchievementItem* Row(int index) {
    return dynamic_cast<ScrollAchievementItem*>(
        QxBase::Custom_Scrollrect_Controller::Get(screen->m_scroll_rect->m_List_ActiveItem, index));
  }
  // Looks at the node's own flag, not its parents', and counts null as hidden.
  static bool Shown(engine::Node* n) { return n && n->IsActiveSelf(); }

  UIManager* ui = nullptr;
  SceneAchievementList* screen = nullptr;
};

TEST_F(AchievementListTest, OpensOnTheFirstWaitingRewardWithTheMarker) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), 0);
  EXPECT_FALSE(Shown(screen->m_obj_enable_reward));
  // Leaving the list and opening it again makes it choose its starting row anew, now that a reward
  // waits.
  ui->OpenScene(SCENE_TYPE::TITLE);
  MakeWaiting(All()[4]);
  ASSERT_NE(Open(), nullptr);
  // Rows 0 to 3 lie above row 4, so a scroll of four row lengths puts it at the start of the view.
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), 4 * SceneAchievementList::kRowLength);
  EXPECT_TRUE(Shown(screen->m_obj_enable_reward));
}

TEST_F(AchievementListTest, ADoubleJuniorThemeShowsTheFirstDoubleThemeName) {
  const int junior = IndexOf(ACHIEVEMENT_TYPE::CLEAR_THEME, MODE_TYPE::DOUBLE, "Junior");
  ASSERT_GE(junior, 0);
  MakeWaiting(All()[size_t(junior)]);  // so the list opens on it
  ASSERT_NE(Open(), nullptr);
  ScrollAchievementItem* row = Row(junior);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_img_explain->sprite(), "mission_double_00");
  EXPECT_EQ(row->m_img_title->sprite(), "achievement_title_clear_theme");
  EXPECT_FALSE(Shown(row->m_obj_progress));
  EXPECT_FLOAT_EQ(row->m_rect_explain->localPosition().x, -50);
  EXPECT_FLOAT_EQ(row->m_rect_explain->localPosition().y, -35);
}

TEST_F(AchievementListTest, RowsWithNothingToCollectOnlyClick) {
  const int theme = IndexOf(ACHIEVEMENT_TYPE::CLEAR_THEME, MODE_TYPE::CLASSIC, "");
  ASSERT_GE(theme, 0);
  // With complete set, full progress gives COMPLETE instead of the CLEAR that MakeWaiting gets.
  All()[size_t(theme)].complete = true;
  All()[size_t(theme)].current = All()[size_t(theme)].max;
  All()[size_t(theme)].ChangeState();
  ASSERT_EQ(All()[size_t(theme)].state, ACHIEVEMENT_STATE::COMPLETE);
  ASSERT_NE(Open(), nullptr);
  const int hints = DataManager::Instance().m_hint_count;
  // Row 0 has no reward reached yet and the theme row's is already collected, so neither click may
  // pay out or open a popup.
  for (int index : {0, theme}) {
    ScrollAchievementItem* row = Row(index);
    ASSERT_NE(row, nullptr);
    // Clearing here makes the count below cover this row's click alone, so the second pass expects
    // 1 as well.
    engine::Log::ClearHistory();
    row->OnClickAchievement();
    StepSeconds(0.5f);
    EXPECT_EQ(engine::Log::CountSeen("Audio: play button"), 1) << index;
    EXPECT_TRUE(ui->m_list_open_popup.empty()) << index;
    EXPECT_EQ(DataManager::Instance().m_hint_count, hints);
    EXPECT_EQ(DataManager::Instance().achievement->m_select_achievement_data, nullptr);
  }
}

TEST_F(AchievementListTest, ACollectedThemeAchievementShowsItsCompleteLook) {
  const int theme = IndexOf(ACHIEVEMENT_TYPE::CLEAR_THEME, MODE_TYPE::CLASSIC, "");
  ASSERT_GE(theme, 0);
  MakeWaiting(All()[size_t(theme)]);  // the list opens on it
  ASSERT_NE(Open(), nullptr);
  ScrollAchievementItem* row = Row(theme);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->m_obj_clear));
  // Taken before the click, which has to add the reward at once, with no step in between.
  const int hints = DataManager::Instance().m_hint_count;
  row->OnClickAchievement();
  EXPECT_EQ(DataManager::Instance().m_hint_count, hints + All()[size_t(theme)].reward);
  EXPECT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_ACHIEVEMENT_REWARD));
  // Looked up again, since the click may have refreshed the list and given this index another
  // item.
  row = Row(theme);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_data->state, ACHIEVEMENT_STATE::COMPLETE);
  EXPECT_TRUE(Shown(row->m_obj_lock));
  EXPECT_TRUE(Shown(row->m_obj_complete));
  EXPECT_FALSE(Shown(row->m_obj_clear));
  EXPECT_FALSE(Shown(row->m_obj_unlock));
  EXPECT_FALSE(Shown(row->m_obj_progress));
  // That was the one waiting reward, so the marker goes out too.
  EXPECT_FALSE(Shown(screen->m_obj_enable_reward));
}

TEST_F(AchievementListTest, BackReturnsToTheScreenItWasOpenedFrom) {
  // Two origins show that the list remembers its opener: a fixed return to TITLE would pass the
  // first round and fail the second.
  for (SCENE_TYPE from : {SCENE_TYPE::TITLE, SCENE_TYPE::INGAME}) {
    ui->OpenScene(from);
    Step();
    ASSERT_NE(Open(), nullptr);
    Back();
    // These 72 steps leave time for the change of screen to finish.
    StepSeconds(1.2f);
    EXPECT_EQ(ui->m_scene_current, from);
  }
}

}  // namespace

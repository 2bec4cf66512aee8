// The daily mission list on the main scene: the rows' words in every language, a cleared mission whose
// clear is still being shown, and the back key while a fade runs.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "data/DailyData.h"
#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "kit/list/Custom_Scrollrect_Pool.h"
#include "ui/MainScene.h"
#include "ui/SceneDailyList.h"
#include "ui/ScrollDailyItem.h"
#include "ui/UIManager.h"

namespace {

using SCENE_TYPE = UIManager::SCENE_TYPE;

// Checks the daily mission list by changing the language, mission flags and key input while the
// screen is open, then reading its rows and the UI manager. SetUp opens the list directly and
// keeps the screen pointer that Row relies on. Mission hands out the live data, so a flag set
// there is the one the game code reads.
class DailyListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Steps(2);
    ui->OpenScene(SCENE_TYPE::DAILY_LIST);
    Step();
    screen = dynamic_cast<SceneDailyList*>(ui->m_list_open_scene.back());
    ASSERT_NE(screen, nullptr);
  }
  ScrollDailyItem* Row(DAILY_MISSION_TYPE type) {
    // The mission type's numeric value doubles as the row index, so the list has to follow the
    // order of the enum.
    return dynamic_cast<ScrollDailyItem*>(
        QxBase::Custom_Scrollrect_Controller::Get(screen->m_scroll_rect->m_List_ActiveItem, int(type)));
  }
  static DailyMissionData& Mission(DAILY_MISSION_TYPE type) {
    return *DataManager::Instance().daily->GetDailyDataByType(type);
  }

  UIManager* ui = nullptr;
  SceneDailyList* screen = nullptr;
};

TEST_F(DailyListTest, TheBlockCountsReadTheSameInEveryLanguage) {
  const std::vector<SystemLanguage> languages = DataManager::Instance().m_enable_languages;
  ASSERT_GE(languages.size(), 10u);
  for (SystemLanguage language : languages) {
    // The list stays open and no frame runs before the texts are read, so the switch itself has to
    // refresh the rows.
    DataManager::Instance().SetLanguage(language);
    ScrollDailyItem* master = Row(DAILY_MISSION_TYPE::MASTER);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->m_text_info->text(), "Block 8 to 9 levels") << int(language);
    EXPECT_EQ(Row(DAILY_MISSION_TYPE::EASY)->m_text_info->text(), "Block 3 to 6 levels") << int(language);
  }
}

TEST_F(DailyListTest, AClearedMissionSaysItIsDoneOnlyOnceItsRewardIsTaken) {
  DailyMissionData& easy = Mission(DAILY_MISSION_TYPE::EASY);
  // Cleared but not yet rewarded is the in-between state: a click must neither start the puzzle
  // nor show the notice.
  easy.isClear = true;
  easy.isGetReward = false;
  screen->ReloadData();
  Row(DAILY_MISSION_TYPE::EASY)->OnClickDaily();
  StepSeconds(1.0f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::DAILY_LIST);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE) << "no puzzle starts either";

  // No reload follows this change, so the row has to look at the reward flag when it is clicked.
  easy.isGetReward = true;
  Row(DAILY_MISSION_TYPE::EASY)->OnClickDaily();
  EXPECT_EQ(DataManager::Instance().m_notice_type, NOTICE_TYPE::DAILY_MISSION_ALREADY);
  EXPECT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_DAILY));
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);
}

TEST_F(DailyListTest, TheBackKeyDuringAFadeStartsNoSecondOne) {
  Back();
  ASSERT_NE(ui->m_fade_type, FADE_TYPE::NONE);
  // Read after the first press but before the next screen opens, so one opening adds exactly one;
  // a second fade would add another.
  const int shown_before = DataManager::Instance().ads->changeSceneCount;
  Back();
  // The third press comes 12 steps later, to try another moment of the same fade.
  StepSeconds(0.2f);
  Back();
  StepSeconds(1.5f);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::TITLE);
  EXPECT_EQ(ui->m_scene_pre, SCENE_TYPE::DAILY_LIST);
  EXPECT_EQ(DataManager::Instance().ads->changeSceneCount, shown_before + 1) << "one screen opened";
}

}  // namespace

// The theme list and the stage list on the main scene: where they open, the header's star icon, the
// rows' looks, the advert row and its taps, a locked theme opened with stars, a stage started from the
// list and shown cleared afterwards, and flinging both lists without allocating once warm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/AllocationCounter.h"
#include "data/DataManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/list/Custom_Scrollrect_Pool.h"
#include "play/ImageNumber.h"
#include "services/StoreLinks.h"
#include "ui/MainScene.h"
#include "ui/SceneStageList.h"
#include "ui/SceneThemeList.h"
#include "ui/ScrollStageItem.h"
#include "ui/ScrollThemeItem.h"
#include "ui/StageItem.h"
#include "ui/UIManager.h"

namespace {

using SCENE_TYPE = UIManager::SCENE_TYPE;

// Loads the main scene anew for each test. A test writes progress straight into DataManager's
// data, opens a list through UIManager and then checks the row objects the scroll list has active.
// Rows are looked up again after anything that may reload the list.
class ListScreensTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Steps(2);
    // Clears what start-up logged, so that Log::Seen in a test finds just what the test itself
    // caused.
    engine::Log::ClearHistory();
  }
  void TearDown() override {
    // The advert test's hook captures a local vector by reference, and that vector is gone once
    // the test body ends, so the hook goes before the rest of the teardown.
    engine::Device::SetOpenUrlHook(nullptr);
    UiTest::TearDown();
  }
  static DataManager::StageData& Stage() { return *DataManager::Instance().stage; }
  // Finds a classic theme by its index and returns a reference to the live data, so the index must
  // exist. A test that needs the order of the rows indexes the themes vector instead.
  static GameThemeData& Theme(int index) {
    return *Stage().GetModeByType(MODE_TYPE::CLASSIC)->GetThemeByIndex(index);
  }
  // Stages 1..cleared cleared, the next one open, of a theme cut to `count` stages.
  static void Progress(int theme, int count, int cleared) { Progress(Theme(theme), count, cleared); }
  static void Progress(GameThemeData& t, int count, int cleared) {
    t.save_data.isOpen = true;
    // Resizing also adds default stages when the theme has fewer than count.
    t.save_data.stages.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
      t.save_data.stages[size_t(i)].isClear = i < cleared;
      // One more stage is open than cleared: with 5 of 10 cleared, i = 0 to 5 are open and stage 6
      // is next. With cleared equal to count no stage is left as next.
      t.save_data.stages[size_t(i)].isOpen = i <= cleared;
    }
    // The flags above were written directly, so the clear count is worked out again from them.
    t.CalculateClearCount();
    t.save_data.isClear = cleared == count;
  }
  // Selects the mode first, opens the list and runs one frame. The newest screen is the last in
  // m_list_open_scene; the result is null if that is another type of screen.
  SceneThemeList* OpenThemeList() {
    Stage().SetSelectedMode(MODE_TYPE::CLASSIC);
    ui->OpenScene(SCENE_TYPE::THEME_LIST);
    Step();
    return dynamic_cast<SceneThemeList*>(ui->m_list_open_scene.back());
  }
  // The mode and the theme are selected before the screen opens, because the list shows the theme
  // selected at that time.
  SceneStageList* OpenStageList(int theme) {
    Stage().SetSelectedMode(MODE_TYPE::CLASSIC);
    Stage().SetSelectedTheme(theme);
    ui->OpenScene(SCENE_TYPE::STAGE_LIST);
    Step();
    return dynamic_cast<SceneStageList*>(ui->m_list_open_scene.back());
  }
  template <class Row>
  static Row* RowFor(QxBase::Custom_Scrollrect* list, int data_index) {
    // Searches the active rows alone, so the row must be near enough to the view to have an
    // object. In the stage list data_index counts the advert row too.
    return dynamic_cast<Row*>(QxBase::Custom_Scrollrect_Controller::Get(list->m_List_ActiveItem, data_index));
  }
  template <class F>
  static uint64_t Allocations(F work) {
    // The result is a difference of two readings, so earlier counts don't matter, and counting is
    // on just while work runs.
    const engine::AllocationCounter counter = hexfit::AllocationCounting();
    const uint64_t before = counter.count();
    counter.enable(true);
    work();
    counter.enable(false);
    return counter.count() - before;
  }
  // Flings the list down and back up, letting it come to rest and snap each time.
  static void FlingAndSnap(QxBase::Custom_Scrollrect* list, int rounds) {
    for (int r = 0; r < rounds; ++r) {
      // The sign changes with each round, so an even number of rounds flings equally often both
      // ways: 4 rounds are two each way and take 8 simulated seconds.
      list->SetVelocity({0, r % 2 ? -5000.0f : 5000.0f});
      StepSeconds(2.0f);
    }
  }

  // Null until SetUp has loaded the main scene; not owned by the fixture.
  UIManager* ui = nullptr;
};

TEST_F(ListScreensTest, TheStarIconStandsLeftOfTheDrawnDigits) {
  SceneThemeList* screen = OpenThemeList();
  ASSERT_NE(screen, nullptr);
  // A digit is 25 wide and the icon's x is 70 less the width of the number: 5 gives 45, and 1234
  // gives 70 - 100 = -30.
  const struct {
    int stars;
    float x;
  } cases[] = {{5, 70 - 25}, {1234, 70 - 4 * 25}};
  for (const auto& c : cases) {
    // No frame runs between this call and the checks, so the open screen has to move the icon
    // within the call.
    DataManager::Instance().SetStarCount(c.stars);
    EXPECT_FLOAT_EQ(screen->m_trans_star->localPosition().x, c.x) << c.stars << " stars";
    EXPECT_FLOAT_EQ(screen->m_number_star->GetTotalWitdh(), 70 - c.x);
  }
}

// The expected position is the row index of the theme of interest less one, held at 0, times the
// row length. The test takes that index through 0, 4 and 1, then checks the markers on the rows.
TEST_F(ListScreensTest, TheThemeListOpensOnTheThemeOfInterestAsTheSecondRow) {
  // Nothing cleared: the first theme is the one to play, and the list stays at the top.
  SceneThemeList* screen = OpenThemeList();
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), 0);
  // Leaving for the title makes the next OpenThemeList a new opening, which picks its position
  // again.
  ui->OpenScene(SCENE_TYPE::TITLE);
  // Themes 1 to 4 cleared: the fifth is the one to play; the fourth goes to the top.
  auto& themes = Stage().GetModeByType(MODE_TYPE::CLASSIC)->themes;  // in the list's order
  // Indices 0 to 3 are cleared, so the theme to play has index 4 and index 3 belongs at the top.
  for (int t = 0; t < 4; ++t) Progress(themes[size_t(t)], 40, 40);
  screen = OpenThemeList();
  Step();
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), 3 * SceneThemeList::kRowLength);
  // Half a second lets the snap act. If it disagreed with the opening position, the list would
  // have moved by then.
  StepSeconds(0.5f);
  EXPECT_NEAR(screen->m_scroll_rect->m_ScrollPosition(), 3 * SceneThemeList::kRowLength, 0.05)
      << "the row-centring snap finds the list already in place";
  ui->OpenScene(SCENE_TYPE::TITLE);
  // A theme just cleared for the first time wins over the first one not cleared.
  themes[1].show_clear_effect = true;
  screen = OpenThemeList();
  // Index 1 less one is 0, even though the first theme not cleared still has index 4.
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), 0 * SceneThemeList::kRowLength);
  auto* row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->m_anim_show_clear->enabled()) << "the stamp plays";
  EXPECT_TRUE(row->m_obj_clear->IsActiveSelf());
  // Both markers are on while the stamp plays; after the reload below the cleared one is left
  // alone.
  EXPECT_TRUE(row->m_obj_noclear->IsActiveSelf());
  StepSeconds(1.1f);
  EXPECT_FALSE(themes[1].show_clear_effect) << "a second after the row was filled";
  // The row takes its look when it is filled, so the dropped flag shows after a reload. The reload
  // may give index 1 another row object, hence the new lookup.
  screen->m_scroll_rect->ReloadData();
  row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->m_anim_show_clear->enabled());
  EXPECT_TRUE(row->m_obj_clear->IsActiveSelf());
  EXPECT_FALSE(row->m_obj_noclear->IsActiveSelf());
  // A theme not cleared shows the not-yet marker only, a locked one its lock.
  Progress(themes[3], 40, 10);
  screen->m_scroll_rect->ReloadData();
  auto* open_row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 3);
  ASSERT_NE(open_row, nullptr);
  EXPECT_FALSE(open_row->m_obj_clear->IsActiveSelf());
  EXPECT_TRUE(open_row->m_obj_noclear->IsActiveSelf());
  EXPECT_FALSE(open_row->m_obj_lock->IsActiveSelf());
  // Index 4 was never passed to Progress, so it is still locked.
  auto* locked_row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 4);
  ASSERT_NE(locked_row, nullptr);
  EXPECT_TRUE(locked_row->m_obj_lock->IsActiveSelf());
}

TEST_F(ListScreensTest, ALockedThemeOpensWithExactlyItsPriceAndNotWithOneStarLess) {
  SceneThemeList* screen = OpenThemeList();
  GameThemeData& second = Stage().GetModeByType(MODE_TYPE::CLASSIC)->themes[1];
  const int price = second.open;
  // The test sets price - 1 stars, which must not be negative.
  ASSERT_GT(price, 0);
  auto* row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->m_obj_lock->IsActiveSelf());

  DataManager::Instance().SetStarCount(price - 1);
  // One star short: the tap must leave the stars and the lock as they are and raise the
  // lack-of-stars notice.
  row->m_btn_theme->onClick.Invoke();
  EXPECT_EQ(DataManager::Instance().m_notice_type, NOTICE_TYPE::OPEN_THEME_LACK_STAR);
  EXPECT_EQ(DataManager::Instance().m_star_count, price - 1);
  EXPECT_FALSE(second.save_data.isOpen);
  // Either the popup is open or the log names its resource path; both show that it was asked for.
  EXPECT_TRUE(engine::Log::Seen("Popup/PopupNoticeTheme") ||
              ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_THEME));
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::THEME_LIST) << "no fade to the stage list";

  DataManager::Instance().SetStarCount(price);
  row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  row->m_btn_theme->onClick.Invoke();
  EXPECT_EQ(DataManager::Instance().m_notice_type, NOTICE_TYPE::OPEN_THEME);
  // The whole price is taken, so a balance equal to the price ends at exactly 0.
  EXPECT_EQ(DataManager::Instance().m_star_count, 0);
  EXPECT_TRUE(second.save_data.isOpen);
  row = RowFor<ScrollThemeItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->m_obj_lock->IsActiveSelf()) << "the list reloaded with the row unlocked";
  // Zero is still drawn as one digit, so the icon stands at 70 - 25 = 45.
  EXPECT_FLOAT_EQ(screen->m_trans_star->localPosition().x, 70 - 25);
}

TEST_F(ListScreensTest, TheAdvertRowStandsAboveTheRowOfTheNextStage) {
  Progress(1, 10, 5);  // stage 6 is next
  SceneStageList* screen = OpenStageList(1);
  ASSERT_NE(screen, nullptr);
  // Ten stages in rows of four make three rows (1 to 4, 5 to 8, 9 and 10). Stage 6 is in the
  // second, so the advert goes in at index 1 and pushes the later rows down by one, four rows in
  // all.
  ASSERT_EQ(screen->Custom_Scrollrect_GetItemCount(screen->m_scroll_rect), 4);
  const auto& rows = *screen->m_list_stage_items;
  EXPECT_FALSE(rows[0].isShowAds);
  EXPECT_TRUE(rows[1].isShowAds);
  EXPECT_EQ(rows[2].stage_data[0]->index, 5);
  EXPECT_EQ(rows[3].stage_data[1]->index, 10);
  EXPECT_EQ(rows[3].stage_data[2], nullptr);
  auto* advert = RowFor<ScrollStageItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(advert, nullptr);
  EXPECT_TRUE(advert->m_btn_ad->node()->IsActiveSelf());
  // The advert uses the same row class as the stages, so its stage buttons have to be hidden.
  for (StageItem* s : advert->m_array_stage_item) EXPECT_FALSE(s->node()->IsActiveSelf());
  EXPECT_EQ(advert->m_img_ad->sprite(), "ad_lantern");
  auto* last = RowFor<ScrollStageItem>(screen->m_scroll_rect, 3);
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->m_btn_ad->node()->IsActiveSelf());
  EXPECT_TRUE(last->m_array_stage_item[1]->node()->IsActiveSelf());
  EXPECT_FALSE(last->m_array_stage_item[2]->node()->IsActiveSelf()) << "past the theme's last stage";
}

TEST_F(ListScreensTest, TheAdvertTurnsAtMostOnceIn120SecondsAndItsTapsLeadOut) {
  std::vector<std::string> opened;
  engine::Device::SetOpenUrlHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Progress(1, 10, 5);
  // The waits add up from one case to the next. After 60 s the first advert still stands; 61 s
  // more make 121 and it turns. Then 10 s are too few, and 121 s more turn it again. A null url
  // marks the advert that opens a popup instead of a link.
  const struct {
    double wait;
    const char* sprite;
    const char* url;
  } cases[] = {{0, "ad_lantern", StoreLinks::LanternPage().c_str()},
               {60, "ad_lantern", StoreLinks::LanternPage().c_str()},
               {61, "ad_orchard", StoreLinks::OrchardPage().c_str()},
               {10, "ad_orchard", StoreLinks::OrchardPage().c_str()},
               {121, "ad_hint", nullptr}};
  for (const auto& c : cases) {
    engine::Time::AdvanceRealtime(c.wait);
    SceneStageList* screen = OpenStageList(1);
    auto* advert = RowFor<ScrollStageItem>(screen->m_scroll_rect, 1);
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->m_img_ad->sprite(), c.sprite) << "after " << c.wait << " s more";
    // Cleared after the list has opened, so that what is found below comes from the tap.
    opened.clear();
    engine::Log::ClearHistory();
    advert->m_btn_ad->onClick.Invoke();
    if (c.url) {
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_TRUE(engine::Log::Seen("Popup/PopupHintVideo") ||
                  ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_HINT_VIDEO));
    }
    EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::STAGE_LIST);
    // Leaves the stage list so that the next case opens it anew and the advert can turn.
    ui->OpenScene(SCENE_TYPE::THEME_LIST);
  }
}

TEST_F(ListScreensTest, TheStageListOpensThreeRowsAboveTheLastOpenStage) {
  struct Case {
    int last_open_index, rows, row;
  };
  // The expected rows follow last_open_index / 4, plus 1 for the advert row, less 3, and not below
  // 0: 13 gives 3 + 1 - 3 = 1, 29 gives 5 and 39 gives 7. An index of -1, no open stage, gives 0.
  const Case cases[] = {{13, 9, 1}, {0, 9, 0}, {-1, 9, 0}, {29, 9, 5}, {39, 11, 7}, {3, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SceneStageList::ScrollToRow(c.last_open_index, c.rows), c.row) << c.last_open_index;

  // A theme of 30 stages with 1 to 13 cleared: 8 stage rows and the advert row above stages 13 to 16.
  Progress(1, 30, 13);
  SceneStageList* screen = OpenStageList(1);
  const auto& rows = *screen->m_list_stage_items;
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_TRUE(rows[3].isShowAds);
  EXPECT_EQ(rows[4].stage_data[0]->index, 13);
  // Seven full rows hold 28 stages, so the last row has 29 and 30 and its third slot is null.
  EXPECT_EQ(rows[8].stage_data[1]->index, 30);
  EXPECT_EQ(rows[8].stage_data[2], nullptr);
  // Row 1 (stages 5 to 8) at the top.
  EXPECT_FLOAT_EQ(screen->m_scroll_rect->m_ScrollPosition(), SceneStageList::kRowLength);
  StepSeconds(0.5f);
  EXPECT_NEAR(screen->m_scroll_rect->m_ScrollPosition(), SceneStageList::kRowLength, 0.05);
}

TEST_F(ListScreensTest, StageButtonsShowClosedOpenClearedAndNext) {
  // Two cleared stages put the cleared, next and closed looks together in the first row of stages.
  Progress(1, 40, 2);
  SceneStageList* screen = OpenStageList(1);
  // Row 0 is the advert (above the row of stage 3, the next one); stages 1 to 4 follow.
  auto* row = RowFor<ScrollStageItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  struct Look {
    const char* back;
    bool number, star, lock, twinkle, tappable;
  };
  const Look looks[] = {{"stage_back_cleared", true, true, false, false, true},
                        {"stage_back_cleared", true, true, false, false, true},
                        {"stage_back_open", true, false, false, true, true},
                        {"stage_back_closed", false, false, true, false, false}};
  for (int i = 0; i < 4; ++i) {
    StageItem* s = row->m_array_stage_item[size_t(i)];
    EXPECT_EQ(s->m_img_back->sprite(), looks[i].back) << "stage " << i + 1;
    EXPECT_EQ(s->m_num_stage_index->node()->IsActiveSelf(), looks[i].number) << "stage " << i + 1;
    EXPECT_EQ(s->m_obj_star->IsActiveSelf(), looks[i].star) << "stage " << i + 1;
    EXPECT_EQ(s->m_obj_lock->IsActiveSelf(), looks[i].lock) << "stage " << i + 1;
    EXPECT_EQ(s->m_obj_twinkle->IsActiveSelf(), looks[i].twinkle) << "stage " << i + 1;
    EXPECT_EQ(s->m_btn_stage->interactable(), looks[i].tappable) << "stage " << i + 1;
  }
  // A closed stage does nothing when tapped.
  row->m_array_stage_item[3]->OnClickStage();
  // As long as the next test gives a tap to reach the in-game screen, so a stage started by
  // mistake would show.
  StepSeconds(0.6f);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::STAGE_LIST);
}

TEST_F(ListScreensTest, AStageTappedStartsOnTheInGameScreenAndShowsItsStarAfterTheClear) {
  Progress(1, 40, 2);
  SceneStageList* screen = OpenStageList(1);
  auto* row = RowFor<ScrollStageItem>(screen->m_scroll_rect, 1);
  ASSERT_NE(row, nullptr);
  row->m_array_stage_item[2]->m_btn_stage->onClick.Invoke();
  StepSeconds(0.6f);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::INGAME);
  EXPECT_EQ(Stage().m_select_stage_index, 3);
  EXPECT_EQ(DataManager::Instance().m_game_type, GAME_TYPE::NORMAL);
  StepSeconds(1.0f);
  // Clears the selected stage in the data without playing the board; the list opened next has to
  // show it.
  Stage().ClearStage();
  screen = OpenStageList(1);
  row = RowFor<ScrollStageItem>(screen->m_scroll_rect, 1);  // stage 4 is next: the advert still leads
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->m_array_stage_item[2]->m_obj_star->IsActiveSelf());
  EXPECT_TRUE(row->m_array_stage_item[3]->m_obj_twinkle->IsActiveSelf()) << "stage 4 is next";
  EXPECT_EQ(row->m_array_stage_item[3]->m_img_back->sprite(), "stage_back_open");
}

TEST_F(ListScreensTest, TheBackKeyDuringTheFadeDoesNothing) {
  OpenStageList(1);
  Back();
  Steps(5);
  // Makes sure the second key press falls inside the fade; otherwise the test would prove nothing.
  EXPECT_NE(ui->m_fade_type, FADE_TYPE::NONE);
  Back();  // swallowed
  StepSeconds(1.2f);
  // Had the second press counted, it would have led on from the theme list to the title.
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::THEME_LIST);
  EXPECT_EQ(ui->m_scene_pre, SCENE_TYPE::STAGE_LIST) << "one switch only";
  // With the fade over, the key works again.
  Back();
  StepSeconds(1.2f);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::TITLE);
}

TEST_F(ListScreensTest, FlingingBothListsBuildsNoRowAndAllocatesNothingOnceWarm) {
  // Forty stages make ten stage rows and the advert row, enough for the flings to bring rows in
  // and out of view.
  Progress(1, 40, 20);
  SceneStageList* stages = OpenStageList(1);
  // Warm-up: these rounds may build rows and grow buffers. The same rounds are then repeated under
  // the counter and must reuse what is there.
  FlingAndSnap(stages->m_scroll_rect, 4);
  const int stage_rows = stages->m_scroll_rect->Pool()->CreatedCount();
  EXPECT_EQ(Allocations([&] { FlingAndSnap(stages->m_scroll_rect, 4); }), 0u);
  EXPECT_EQ(stages->m_scroll_rect->Pool()->CreatedCount(), stage_rows);

  // The theme list has a pool of its own, so it needs its own warm-up.
  SceneThemeList* themes = OpenThemeList();
  FlingAndSnap(themes->m_scroll_rect, 4);
  const int theme_rows = themes->m_scroll_rect->Pool()->CreatedCount();
  EXPECT_EQ(Allocations([&] { FlingAndSnap(themes->m_scroll_rect, 4); }), 0u);
  EXPECT_EQ(themes->m_scroll_rect->Pool()->CreatedCount(), theme_rows);
}

}  // namespace

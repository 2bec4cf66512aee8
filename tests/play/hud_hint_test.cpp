// Hints and the in-game HUD.
#include "PlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "play/HintEffect.h"
#include "play/ImageNumber.h"
#include "play/InGameUI.h"
#include "play/SceneInGame.h"

namespace {

// Drives the in-game HUD on an opened stage and checks what hint presses, back, reset and the back
// key do. A press is made by invoking the button's click event directly, so no pointer input is
// involved. Results are read from the saved counts in DataManager, from the model and the block
// views, and from the calls recorded by the play bridge. Most effects come after a delay, so a
// test has to run the clock between the press and the check.
class Hud : public PlayScene {
 protected:
  static InGameUI* UI() { return GM()->inGameUI; }
  // The assertion leaves only this helper, not the calling test, so after a null button the test
  // goes on with its next line.
  static void Click(engine::Button* b) {
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
  }
};

TEST_F(Hud, HintCountDropsAtThePressAndTheGhostComesHalfASecondLater) {
  DataManager::Instance().SetHintCount(3);
  Open(1, 1, 14);
  Click(UI()->m_btn_hint);
  EXPECT_EQ(DataManager::Instance().m_hint_count, 2);
  EXPECT_EQ(CountCalls("sfx HINT_USE"), 1);
  EXPECT_EQ(UI()->m_num_hint_count->m_number_value, 2);
  // 0.45 s and then 0.1 s more put the two checks on either side of the half second.
  Run(0.45f);
  EXPECT_TRUE(Blocks()->m_list_hint.empty());
  Run(0.1f);
  ASSERT_EQ(Blocks()->m_list_hint.size(), 1u);
  GameBlock* ghost = Blocks()->m_list_hint.front();
  // The hint goes to the front entry of the model's list, so the expected index is read from there
  // and not taken to be 0.
  const int first = GM()->hexamanager->GetListBlockData().front().table_data->index;
  EXPECT_EQ(ghost->Index(), first);
  EXPECT_EQ(ghost->node()->localPosition(),
            GridPositionFloat(Record(first).hint_posi_x, Record(first).hint_posi_y));
  EXPECT_EQ(ghost->node()->parent(), Blocks()->m_trans_root_hint);
}

TEST_F(Hud, QuickPressesFlyOneItemEachAndAPlacedBlockIsSkipped) {
  DataManager::Instance().SetHintCount(5);
  Open(1, 1, 14);
  DragTo(0, Record(0).hint_posi_x, Record(0).hint_posi_y);
  HintEffect* hint = GM()->hintEffect;
  Click(UI()->m_btn_hint);
  Click(UI()->m_btn_hint);
  // Both items are in flight together, so the second press cannot reuse the first one.
  EXPECT_EQ(hint->CreatedItems(), 2);
  // Every waiting block hinted: the press only clicks, nothing is spent.
  Click(UI()->m_btn_hint);
  // 5 - 2 = 3, so the third press took nothing.
  EXPECT_EQ(DataManager::Instance().m_hint_count, 3);
  Run(0.6f);
  ASSERT_EQ(Blocks()->m_list_hint.size(), 2u);
  EXPECT_EQ(Blocks()->m_list_hint[0]->Index(), 1);
  EXPECT_EQ(Blocks()->m_list_hint[1]->Index(), 2);
  EXPECT_EQ(hint->m_stack_hint.size(), 2u);  // the items went back to the pool
}

TEST_F(Hud, NoHintLeftAsksForTheVideoPopup) {
  DataManager::Instance().SetHintCount(0);
  Open(1, 1, 14);
  Click(UI()->m_btn_hint);
  EXPECT_EQ(CountCalls("popup POPUP_HINT_VIDEO"), 1);
  EXPECT_EQ(CountCalls("sfx HINT_USE"), 0);
}

TEST_F(Hud, ButtonsAreInertOutsidePlay) {
  DataManager::Instance().SetHintCount(3);
  // Opens the stage without the fixture's Open, which would run on into play; after a single step
  // the start effect is still showing.
  ASSERT_TRUE(OpenStageForDebug(1, 1, 14, false));
  Step();
  ASSERT_EQ(DataManager::Instance().m_game_state, GAME_STATE::START_EFFECT);
  for (engine::Button* b : {UI()->m_btn_back, UI()->m_btn_option, UI()->m_btn_reset, UI()->m_btn_hint,
                            UI()->m_btn_quest, UI()->m_btn_ad})
    Click(b);
  // Only button sounds and fades count against the test; other recorded calls are allowed.
  EXPECT_TRUE(play_bridge::History().empty() ||
              CountCalls("ui OK") + CountCalls("ui CANCEL") + CountCalls("fade ") == 0);
  EXPECT_EQ(DataManager::Instance().m_hint_count, 3);
}

TEST_F(Hud, BackFadesToTheListOfTheGameTypeAndClosesTheStage) {
  struct Case {
    bool daily;
    const char* scene;
  };
  for (const Case& c : {Case{false, "scene STAGE_LIST"}, Case{true, "scene DAILY_LIST"}}) {
    // The history is emptied for each case, so the cancel sound of the first case is not counted
    // in the second.
    play_bridge::ClearHistory();
    Open(1, 1, 14, c.daily);
    EXPECT_EQ(UI()->m_obj_title->IsActiveSelf(), !c.daily);
    Click(UI()->m_btn_back);
    EXPECT_EQ(CountCalls("ui CANCEL"), 1);
    Run(0.55f);
    EXPECT_EQ(CountCalls(c.scene), 1) << c.scene;
    EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END);
    EXPECT_FALSE(GM()->m_check_any_action);
  }
}

TEST_F(Hud, StarIconStaysLeftOfTheDigits) {
  Open(1, 1, 14);
  DataManager::Instance().SetStarCount(9);
  const float nine = UI()->m_trans_star->localPosition().x;
  DataManager::Instance().SetStarCount(10);
  const float ten = UI()->m_trans_star->localPosition().x;
  // Going from 9 to 10 adds one digit, so the star moves left by one digit width and one gap.
  EXPECT_FLOAT_EQ(nine - ten, UI()->m_num_star->m_number_size.x + UI()->m_num_star->m_number_gap);
  EXPECT_FLOAT_EQ(ten, 70.0f - UI()->m_num_star->GetTotalWitdh());
}

TEST_F(Hud, ResetSendsEveryBlockBack) {
  Open(1, 1, 14);
  DragTo(0, Record(0).hint_posi_x, Record(0).hint_posi_y);
  Click(UI()->m_btn_reset);
  EXPECT_EQ(CountCalls("sfx BLOCK_RESET"), 1);
  // A block slides home in 0.1 s, so 0.2 s is enough for the placed one to be waiting again.
  Run(0.2f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(View(i)->BlockState(), BLOCK_STATE::PUT_WAIT);
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_WAIT);
}

TEST_F(Hud, BackKeyAsksForPauseOnlyWhilePlaying) {
  Open(1, 1, 14);
  auto* screen = engine::SceneManager::Active()->root()->FindInTree<SceneInGame>(true);
  ASSERT_NE(screen, nullptr);
  screen->AndroidBackKey();
  EXPECT_EQ(CountCalls("popup POPUP_PAUSE"), 1);
  // The flag lives in shared data and is cleared before the game is closed, so the last key press
  // tests the closed game alone.
  DataManager::Instance().uidata->m_is_tutorial = true;
  screen->AndroidBackKey();
  DataManager::Instance().uidata->m_is_tutorial = false;
  GM()->CloseGame();
  screen->AndroidBackKey();
  EXPECT_EQ(CountCalls("popup POPUP_PAUSE"), 1);
}

TEST_F(Hud, AWatchedVideoPaysFiveHintsAndOpensTheRewardPopup) {
  DataManager::Instance().SetHintCount(1);
  Open(1, 1, 14);
  // The reward callback is called directly, without a video: 1 + 5 = 6.
  UI()->CallBackRewardedAds();
  EXPECT_EQ(DataManager::Instance().m_hint_count, 6);
  EXPECT_EQ(UI()->m_num_hint_count->m_number_value, 6);
  EXPECT_EQ(CountCalls("popup POPUP_REWARD"), 1);
}

TEST_F(Hud, TheIdleNudgeRunsOnlyWithHintsLeft) {
  for (int hints : {0, 2}) {
    DataManager::Instance().SetHintCount(hints);
    Open(1, 1, 14);
    Run(10.0f);
    // The sparkle must show in both cases; only the animation on the hint button depends on the
    // count.
    ASSERT_TRUE(GM()->m_twinkle_show);
    ASSERT_NE(UI()->m_anim_hint, nullptr);
    EXPECT_EQ(UI()->m_anim_hint->enabled(), hints != 0) << hints << " hints";
    EXPECT_EQ(UI()->m_obj_hint_anim->IsActiveSelf(), hints != 0);
  }
}

}  // namespace

// Dragging, the drop preview, putting and sliding back, the end sequence and the watches of the controller.
#include "PlayScene.h"

namespace {

using Flow = PlayScene;

TEST_F(Flow, HeldBlockStandsAboveThePointerAndReportsTheCellUnderIt) {
  Open(1, 1, 14);
  const TableBlock& r = Record(0);
  Press(Grip(0));
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::SELECTED);
  EXPECT_EQ(View(0)->node()->parent(), Blocks()->m_trans_root_block);
  EXPECT_FALSE(View(0)->m_trans_root_shadow->IsActiveSelf());
  // A finger just under the cell, by the lift, puts the anchor on that cell.
  const engine::Vec2 p = PointerFor(0, r.hint_posi_x, r.hint_posi_y);
  MoveTo(p + engine::Vec2(20, -20));
  MoveTo(p);
  const engine::Vec2 local = View(0)->node()->localPosition();
  EXPECT_NEAR(local.x, GridPositionFloat(r.hint_posi_x, r.hint_posi_y).x, 1e-3);
  EXPECT_NEAR(local.y, GridPositionFloat(r.hint_posi_x, r.hint_posi_y).y, 1e-3);
  GameBlock* preview = Blocks()->GetShadowByIndex(0);
  EXPECT_TRUE(preview->node()->IsActiveSelf());
  EXPECT_EQ(preview->node()->localPosition(), GridPositionFloat(r.hint_posi_x, r.hint_posi_y));
  // Off the board the preview goes.
  MoveTo(p + engine::Vec2(-900, 0));
  EXPECT_FALSE(preview->node()->IsActiveSelf());
  MoveTo(p);
  EXPECT_TRUE(preview->node()->IsActiveSelf());
  Release(p);
  EXPECT_FALSE(preview->node()->IsActiveSelf());
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::PUT_MAP);
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_MAP);
  EXPECT_EQ(View(0)->node()->parent(), Blocks()->m_trans_root_put);
  EXPECT_EQ(View(0)->node()->localPosition(), GridPositionFloat(r.hint_posi_x, r.hint_posi_y));
  EXPECT_EQ(CountCalls("sfx BLOCK_PUT_MAP"), 1);
}

TEST_F(Flow, ADropWhereTheBlockDoesNotFitSlidesItBackInATenthOfASecond) {
  Open(1, 1, 14);
  const engine::Vec2 home = View(1)->node()->WorldPosition();
  DragTo(1, 0, 0);  // no playable cells there
  EXPECT_EQ(CountCalls("sfx BLOCK_PUT_FAIL"), 1);
  EXPECT_EQ(View(1)->BlockState(), BLOCK_STATE::RESET_BLOCK);
  EXPECT_EQ(Logical(1), BLOCK_STATE::PUT_WAIT);
  // Pressing or dragging it while it slides does nothing.
  Press(Grip(1));
  EXPECT_EQ(View(1)->BlockState(), BLOCK_STATE::RESET_BLOCK);
  Release(Grip(1));
  Run(0.1f);
  EXPECT_EQ(View(1)->BlockState(), BLOCK_STATE::PUT_WAIT);
  EXPECT_EQ(View(1)->node()->localScale(), engine::Vec2(1, 1));
  EXPECT_NEAR(View(1)->node()->WorldPosition().x, home.x, 1e-3);
  EXPECT_NEAR(View(1)->node()->WorldPosition().y, home.y, 1e-3);
  EXPECT_TRUE(View(1)->m_trans_root_shadow->IsActiveSelf());
}

TEST_F(Flow, ADragOverOneCellTestsTheFitOnce) {
  Open(1, 1, 14);
  const TableBlock& r = Record(0);
  const engine::Vec2 p = PointerFor(0, r.hint_posi_x, r.hint_posi_y);
  Press(Grip(0));
  MoveTo(p);
  EXPECT_EQ(GM()->current_x, r.hint_posi_x);
  Blocks()->HideShadowBlock(0);  // a second report of the same cell would show it again
  MoveTo(p + engine::Vec2(3, 3));
  EXPECT_FALSE(Blocks()->GetShadowByIndex(0)->node()->IsActiveSelf());
  Release(p);
}

TEST_F(Flow, ClearingPopsTheBlocksFifthOfASecondApartAndOpensTheResultAtPointEight) {
  Open(1, 1, 14);
  const int stars = DataManager::Instance().m_star_count;
  for (int i = 0; i < 2; ++i) DragTo(i, Record(i).hint_posi_x, Record(i).hint_posi_y);
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
  DragTo(2, Record(2).hint_posi_x, Record(2).hint_posi_y);
  // The first pop comes in the frame that shows the drop.
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END_EFFECT);
  EXPECT_TRUE(engine::Log::Seen("End Game"));
  EXPECT_EQ(CountCalls("sfx BLOCK_CLEAR_EFFECT"), 1);
  EXPECT_FALSE(Blocks()->m_is_enable_move_block);
  int frame = 0;
  std::vector<int> pops{0};
  int popup_frame = -1;
  for (; frame < 60 && popup_frame < 0; ++frame) {
    const int before = CountCalls("sfx BLOCK_CLEAR_EFFECT");
    Step();
    if (CountCalls("sfx BLOCK_CLEAR_EFFECT") > before) pops.push_back(frame + 1);
    if (CountCalls("popup POPUP_RESULT_CLEAR_STAGE") > 0) popup_frame = frame + 1;
  }
  EXPECT_EQ(pops, (std::vector<int>{0, 12, 24}));
  EXPECT_EQ(popup_frame, 48);
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END);
  EXPECT_EQ(DataManager::Instance().m_star_count, stars + 1);  // the progress model cleared the stage
}

TEST_F(Flow, ADailyStageSkipsTheProgressModel) {
  Open(1, 1, 14, true);
  const int stars = DataManager::Instance().m_star_count;
  for (int i = 0; i < 3; ++i) DragTo(i, Record(i).hint_posi_x, Record(i).hint_posi_y);
  Run(1.5f);
  EXPECT_EQ(DataManager::Instance().m_star_count, stars);
  EXPECT_EQ(CountCalls("popup POPUP_RESULT_CLEAR_STAGE"), 0);
  // No daily mission was selected, so none is counted: the player is taken back to the mission list.
  EXPECT_EQ(CountCalls("scene DAILY_LIST"), 1);
}

TEST_F(Flow, IdleSparkleAfterTenSecondsStopsAtTheNextTouchAndComesBack) {
  Open(1, 1, 14);  // the idle time counts from the start of the stage, 1.3 s ago
  Run(8.6f);
  EXPECT_FALSE(GM()->m_twinkle_show);
  Run(0.2f);
  EXPECT_TRUE(GM()->m_twinkle_show);
  Run(0.25f);  // the waiting blocks sparkle 0.2 s after the placed ones
  EXPECT_TRUE(View(0)->m_list_tiles.front()->m_obj_twinkle->IsActiveSelf());
  Run(5.0f);
  EXPECT_TRUE(GM()->m_twinkle_show) << "the idle timer stands still while the sparkle shows";
  Press(engine::Vec2(0, 600));
  EXPECT_FALSE(GM()->m_twinkle_show);
  EXPECT_FALSE(View(0)->m_list_tiles.front()->m_obj_twinkle->IsActiveSelf());
  Release(engine::Vec2(0, 600));
  Run(9.8f);
  EXPECT_FALSE(GM()->m_twinkle_show);
  Run(0.3f);
  EXPECT_TRUE(GM()->m_twinkle_show);
}

TEST_F(Flow, ABlockStillHeldWithNoTouchLeftIsSentBack) {
  Open(1, 1, 14);
  Press(Grip(0));
  ASSERT_EQ(View(0)->BlockState(), BLOCK_STATE::SELECTED);
  // The release never reaches the block (the pointer is dropped without an up event).
  engine::Input::Reset();
  Step();
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::RESET_BLOCK);
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_WAIT);
  EXPECT_EQ(CountCalls("sfx BLOCK_PUT_FAIL"), 1);
}

TEST_F(Flow, ResumeSlidesAHeldBlockBackAndKeepsItsLogicalState) {
  Open(1, 1, 14);
  Press(Grip(0));
  GM()->OnApplicationPause(true);
  GM()->OnApplicationPause(false);
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::RESET_BLOCK);
  EXPECT_EQ(Logical(0), BLOCK_STATE::SELECTED);
  engine::Input::Reset();
}

TEST_F(Flow, DebugClearPutsEveryBlockAtItsSolution) {
  Open(1, 1, 14);
  DragTo(0, 5, 3);  // somewhere else (it may or may not fit)
  Run(0.2f);
  ASSERT_TRUE(DebugClearCurrentStage());
  Step();
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END_EFFECT);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Logical(i), BLOCK_STATE::PUT_MAP);
}

TEST_F(Flow, ADragOfABlockThatWasNotPickedUpPicksItUpFirst) {
  Open(1, 1, 14);
  View(2)->OnDraged(PointerFor(2, 4, 2));
  EXPECT_EQ(View(2)->BlockState(), BLOCK_STATE::SELECTED);
  EXPECT_EQ(Logical(2), BLOCK_STATE::SELECTED);
  EXPECT_EQ(CountCalls("sfx BLOCK_SELECT"), 1);
  EXPECT_EQ(View(2)->node()->parent(), Blocks()->m_trans_root_block);
  View(2)->OnEndDrag(PointerFor(2, 0, 0));
  EXPECT_EQ(View(2)->BlockState(), BLOCK_STATE::RESET_BLOCK);
}

TEST_F(Flow, ABlockLiftedFromTheBoardFreesItsCells) {
  Open(1, 1, 14);
  const TableBlock& r = Record(0);
  DragTo(0, r.hint_posi_x, r.hint_posi_y);
  ASSERT_FALSE(GM()->hexamanager->IsEnablePutBlock(0, r.hint_posi_x, r.hint_posi_y));
  Press(View(0)->m_list_tiles.front()->node()->WorldPosition());
  EXPECT_EQ(Logical(0), BLOCK_STATE::SELECTED);
  EXPECT_TRUE(GM()->hexamanager->IsEnablePutBlock(0, r.hint_posi_x, r.hint_posi_y));
  Release(PointerFor(0, r.hint_posi_x, r.hint_posi_y));
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_MAP);
}

TEST_F(Flow, MissingStageTableStartsNothing) {
  EXPECT_FALSE(OpenStageForDebug(1, 1, 999, false));
  EXPECT_TRUE(engine::Log::Seen("no stage table"));
}

}  // namespace

// The Classic tutorial of stages 1 and 2 of the first theme.
#include "PlayScene.h"
#include "play/TutorialClassic.h"

namespace {

// Plays the Classic tutorial by dragging blocks to the cells it accepts and to others, and checks
// the ghosts, the hand and the saved flags. Each step takes one block at one cell; the last drop
// ends the stage and sets the flag that keeps the tutorial from showing again. The tutorial object
// leaves the scene afterwards, so tests look it up again rather than keep using an old pointer.
class Tutorial : public PlayScene {
 protected:
  static TutorialClassic* Find() {
    return engine::SceneManager::Active()->root()->FindInTree<TutorialClassic>(true);
  }
  // The start sequence: picture fade (1 s), a wait of 1 s, then the first ghost and hand.
  void OpenTutorial(int stage) {
    Open(1, 1, stage);
    Run(2.2f);
  }
};

TEST_F(Tutorial, StageOneShowsGhostAndHandAndOnlyTakesBlockZeroAtItsCell) {
  OpenTutorial(1);
  TutorialClassic* t = Find();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(DataManager::Instance().uidata->m_is_tutorial);
  EXPECT_EQ(t->node()->parent()->name(), "Tutorial");
  EXPECT_EQ(Blocks()->m_list_hint.size(), 1u);
  ASSERT_NE(t->obj_hands[0], nullptr);
  EXPECT_TRUE(t->obj_hands[0]->IsActiveSelf());

  // Block 1 does not move while step 0 runs.
  const engine::Vec2 home1 = View(1)->node()->WorldPosition();
  // (5, 2) is the very cell block 1 is accepted at later, so it is the step that refuses it here,
  // not the place.
  DragTo(1, 5, 2);
  EXPECT_EQ(View(1)->node()->WorldPosition(), home1);
  EXPECT_EQ(Logical(1), BLOCK_STATE::PUT_WAIT);

  // Block 0 one cell off its accepted cell slides back, even though it would fit there.
  DragTo(0, 2, 3);
  // One sound for two failed drags: the refused drag of block 1 was silent.
  EXPECT_EQ(CountCalls("sfx BLOCK_PUT_FAIL"), 1);
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_WAIT);
  // A sliding block cannot be picked up, so the slide has to finish before the next drag.
  Run(0.2f);
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::PUT_WAIT);

  DragTo(0, 1, 3);
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_MAP);
  EXPECT_EQ(t->current_index, 1);
  EXPECT_EQ(Blocks()->m_list_hint.size(), 2u);  // the first ghost stays, the second joins it
  // The flag is still 0 after the first of the two steps; only finishing or leaving sets it.
  EXPECT_EQ(engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, 0), 0);

  DragTo(1, 5, 2);
  Step();
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END_EFFECT);
  EXPECT_EQ(engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, 0), 1);
  EXPECT_FALSE(DataManager::Instance().uidata->m_is_tutorial);
  Step();
  EXPECT_EQ(Find(), nullptr);
}

TEST_F(Tutorial, HandComesBackAfterThreeIdleSecondsAndATouchHidesIt) {
  OpenTutorial(1);
  TutorialClassic* t = Find();
  ASSERT_NE(t, nullptr);
  Press(engine::Vec2(0, 600));
  EXPECT_FALSE(t->obj_hands[0]->IsActiveSelf());
  Release(engine::Vec2(0, 600));
  // 2.9 s and then 3.1 s after the touch, on either side of the three seconds.
  Run(2.9f);
  EXPECT_FALSE(t->obj_hands[0]->IsActiveSelf());
  Run(0.2f);
  EXPECT_TRUE(t->obj_hands[0]->IsActiveSelf());
}

TEST_F(Tutorial, LeavingTheStageMarksItSeenAndTheLeftHandlersDoNothing) {
  OpenTutorial(1);
  GM()->CloseGame();
  EXPECT_EQ(engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, 0), 1);
  Step();
  EXPECT_EQ(Find(), nullptr);
  const engine::Vec2 home0 = View(0)->node()->WorldPosition();
  // This is the cell step 0 accepts, yet the block stays, because the game is closed.
  DragTo(0, 1, 3);
  EXPECT_EQ(View(0)->node()->WorldPosition(), home0);
}

TEST_F(Tutorial, EachStageFollowsItsOwnFlag) {
  struct Case {
    int stage;
    int first, second;
    bool shown;
  };
  // Stage 1 looks only at the first flag and stage 2 only at the second. Stage 3 has no tutorial
  // even with both flags at 0.
  const Case cases[] = {
      {1, 0, 0, true}, {1, 1, 0, false}, {2, 1, 0, true}, {2, 0, 1, false}, {3, 0, 0, false}};
  for (const Case& c : cases) {
    // Both flags are written for every case, because closing a stage with its tutorial open sets
    // one of them.
    engine::Prefs::SetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, c.first);
    engine::Prefs::SetInt(TutorialClassic::TUTORIAL_CLASSIC_SECOND, c.second);
    Open(1, 1, c.stage);
    EXPECT_EQ(Find() != nullptr, c.shown) << "stage " << c.stage;
    // Closing and one step remove the tutorial, so that the next case cannot find this one.
    GM()->CloseGame();
    Step();
  }
}

TEST_F(Tutorial, StageTwoAcceptsItsOwnCells) {
  engine::Prefs::SetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, 1);
  OpenTutorial(2);
  ASSERT_NE(Find(), nullptr);
  DragTo(0, 2, 1);
  DragTo(1, 3, 1);
  Step();
  EXPECT_EQ(engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_SECOND, 0), 1);
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::END_EFFECT);
}

}  // namespace

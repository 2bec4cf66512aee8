// The in-game effect components and the release on a sliding block.
#include "PlayScene.h"
#include "kit/TweenPosition.h"
#include "play/BackgroundEffect.h"
#include "play/DiceAnimation.h"
#include "play/ExplosionParticles.h"

namespace {

using Effects = PlayScene;

TEST_F(Effects, ParticlesStartOneSecondApartAndHidingStopsTheRow) {
  engine::Node* root = engine::SceneManager::Active()->root()->CreateChild("Burst");
  root->SetActive(false);
  for (int i = 0; i < 3; ++i) root->CreateChild("P" + std::to_string(i))->SetActive(false);
  auto* fx = root->AddComponent<ExplosionParticles>();
  root->SetActive(true);  // shown
  EXPECT_TRUE(root->Child(0)->activeSelf());
  EXPECT_FALSE(root->Child(1)->activeSelf());
  Run(1.0f);
  EXPECT_TRUE(root->Child(1)->activeSelf());
  EXPECT_FALSE(root->Child(2)->activeSelf());
  Run(0.5f);
  root->SetActive(false);  // hidden at 1.5 s
  for (engine::Node* p : fx->m_array_particles) EXPECT_FALSE(p->activeSelf());
  Run(1.0f);
  EXPECT_FALSE(root->Child(2)->activeSelf()) << "the third never starts";
}

TEST_F(Effects, DiceWithoutCallbackOnlyHidesItself) {
  engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Dice");
  auto* dice = n->AddComponent<DiceAnimation>();
  dice->Complete();
  EXPECT_FALSE(n->activeSelf());
  int calls = 0;
  n->SetActive(true);
  dice->SetCompleteAction([&] { ++calls; });
  dice->OnAnimationEvent("Complete");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(n->activeSelf());
}

TEST_F(Effects, BackgroundDecorationStartsSomewhereAlongTheRowAndDriftsWithinTenSeconds) {
  engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Deco");
  auto* tween = n->AddComponent<TweenPosition>();
  tween->m_from = {0, 0, 0};
  tween->m_to = {0, 300, 0};
  tween->m_time = 50;
  n->AddComponent<BackgroundEffect>();
  Step();
  EXPECT_GE(n->localPosition().x, -250.0f);
  EXPECT_LE(n->localPosition().x, 251.0f);
  EXPECT_FALSE(tween->m_move_sequence.IsRunning());
  Run(10.1f);
  EXPECT_TRUE(tween->m_move_sequence.IsRunning());
}

TEST_F(Effects, AReleaseOnASlidingBlockIsIgnored) {
  Open(1, 1, 14);
  DragTo(0, 0, 0);
  ASSERT_EQ(View(0)->BlockState(), BLOCK_STATE::RESET_BLOCK);
  // A release reported while it slides (as after a press the view refused) changes nothing.
  View(0)->OnEndDrag(PointerFor(0, Record(0).hint_posi_x, Record(0).hint_posi_y));
  EXPECT_EQ(Logical(0), BLOCK_STATE::PUT_WAIT);
  Run(0.2f);
  EXPECT_EQ(View(0)->BlockState(), BLOCK_STATE::PUT_WAIT);
}

}  // namespace

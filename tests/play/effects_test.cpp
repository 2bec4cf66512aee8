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
  EXPECT_TRUE(root->Child(0)->IsActiveSelf());
  EXPECT_FALSE(root->Child(1)->IsActiveSelf());
  Run(1.0f);
  EXPECT_TRUE(root->Child(1)->IsActiveSelf());
  EXPECT_FALSE(root->Child(2)->IsActiveSelf());
  Run(0.5f);
  root->SetActive(false);  // hidden at 1.5 s
  for (engine::Node* p : fx->m_array_particles) EXPECT_FALSE(p->IsActiveSelf());
  Run(1.0f);
  EXPECT_FALSE(root->Child(2)->IsActiveSelf()) << "the third never starts";
}

TEST_F(Effects, DiceWithoutCallbackOnlyHidesItself) {
  engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Dice");
  auto* dice = n->AddComponent<DiceAnimation>();
  dice->Complete();
  EXPECT_FALSE(n->IsActiveSelf());
  int calls = 0;
  n->SetActive(true);
  dice->SetCompleteAction([&] { ++calls; });
  dice->OnAnimationEvent("Complete");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(n->IsActiveSelf());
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

// A hint ghost and the end pop grow about the block's visual middle: once grown, each tile lies s times
// as far from the middle as at rest, and the middle stands where it stood (the pop lifts it by 20).
TEST_F(Effects, HintGhostAndEndPopGrowAboutTheBlocksMiddle) {
  struct Case {
    const char* name;
    bool end_pop;
    float scale;
    engine::Vec2 lift;
  };
  const Case cases[] = {{"hint ghost", false, 1.1f, {0, 0}}, {"end pop", true, 1.3f, {0, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(1, 1, 14);
    // Block 0's anchor is its right-hand tile, well away from its middle.
    const TableBlock& record = Record(0);
    GameBlock* grown = nullptr;
    engine::Node* container = nullptr;
    if (c.end_pop) {
      DragTo(0, record.hint_posi_x, record.hint_posi_y);
      ASSERT_EQ(Logical(0), BLOCK_STATE::PUT_MAP);
      Blocks()->ShowGameEndBlockEffect(0);
      grown = View(0);
      container = Blocks()->m_trans_root_put;
    } else {
      Blocks()->ShowHintBlock(0);
      ASSERT_EQ(Blocks()->m_list_hint.size(), 1u);
      grown = Blocks()->m_list_hint.front();
      container = Blocks()->m_trans_root_hint;
    }
    Run(0.5f);
    const engine::Vec2 anchor = GridPositionFloat(record.hint_posi_x, record.hint_posi_y) + c.lift;
    const engine::Vec2 middle = container->LocalToWorld(anchor + GameBlock::VisualMiddle(record));
    ASSERT_EQ(grown->m_list_tiles.size(), record.tiles.size());
    for (size_t i = 0; i < record.tiles.size(); ++i) {
      const engine::Vec2 rest =
          container->LocalToWorld(anchor + GridPositionInt(record.tiles[i].x, record.tiles[i].y));
      const engine::Vec2 want = middle + (rest - middle) * c.scale;
      const engine::Vec2 got = grown->m_list_tiles[i]->node()->WorldPosition();
      EXPECT_NEAR(got.x, want.x, 0.5f) << "tile " << i;
      EXPECT_NEAR(got.y, want.y, 0.5f) << "tile " << i;
    }
  }
}

}  // namespace

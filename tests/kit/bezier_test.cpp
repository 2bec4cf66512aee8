/*
 * Checks that BezierManager carries a node along a curve and calls the completion callback. Each
 * moving test starts a move, steps the app loop in eighths of a second and compares the node's
 * position with a value worked out separately. A path given as nodes is checked in world space,
 * one given as an array of levels in local space.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitScene.h"
#include "kit/BezierManager.h"

namespace {

class BezierTest : public KitScene {
 protected:
  void SetUp() override {
    KitScene::SetUp();
    // A frame runs first, so a move started by a test already sees a frame duration of 0.125 s.
    Step(kEighth);
    mover = Root()->CreateChild("Effects")->AddComponent<BezierManager>();
  }
  static constexpr float kEighth = 0.125f;
  BezierManager* mover = nullptr;
};

engine::Vec2 Quadratic(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float t) {
  const float u = 1 - t;
  return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

TEST_F(BezierTest, ThreeNodesMakeAQuadraticCurveEndingExactlyOnTheLast) {
  // The board is shifted and doubled so that local and world positions differ: From at (10, 10)
  // lies at (-80, 70) relative to the root.
  engine::Node* board = Root()->CreateChild("Board");
  board->SetLocalPosition({-100, 50});
  board->SetLocalScale(2.0f);
  engine::Node* p0 = board->CreateChild("From");
  engine::Node* p1 = Root()->CreateChild("Via");
  engine::Node* p2 = board->CreateChild("To");
  p0->SetLocalPosition({10, 10});
  p1->SetLocalPosition({150, 300});
  p2->SetLocalPosition({120, -20});
  const engine::Vec2 w0 = p0->WorldPosition(), w1 = p1->WorldPosition(), w2 = p2->WorldPosition();

  engine::Node* hint = board->CreateChild("Hint");
  int completes = 0;
  int complete_frame = -1;
  mover->MoveObject(hint, std::vector<engine::Node*>{p0, p1, p2}, 2.0f, [&] {
    ++completes;
    complete_frame = int(engine::Time::FrameCount());
  });
  const int start = int(engine::Time::FrameCount());
  EXPECT_EQ(hint->WorldPosition(), w0);
  p2->SetLocalPosition({0, 0});  // read once at the start: later moves do not change the path
  for (int i = 1; i <= 6; ++i) {
    Step(kEighth);
    // A rate of 2 per second over 0.125 s adds 0.25 a frame, so frame 4 reaches exactly 1 and
    // frame 5, at 1.25, completes.
    const float t = std::min(1.0f, 0.25f * float(i));
    const engine::Vec2 want = Quadratic(w0, w1, w2, t);
    EXPECT_NEAR(hint->WorldPosition().x, want.x, 1e-3f) << "frame " << i;
    EXPECT_NEAR(hint->WorldPosition().y, want.y, 1e-3f) << "frame " << i;
  }
  EXPECT_EQ(hint->WorldPosition(), w2) << "progress past 1 is clamped onto the last point";
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(complete_frame, start + 5) << "the first frame whose progress is above 1";
}

TEST_F(BezierTest, LevelArrayMovesTheLocalPositionAndGrowsShortWorkLevels) {
  engine::Node* parent = Root()->CreateChild("Parent");
  // The parent's offset would show up in the results if world positions were written here.
  parent->SetLocalPosition({1000, 1000});
  engine::Node* target = parent->CreateChild("Tile");
  BezierManager::Levels levels = {{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, {}, {}, {}};  // cubic
  bool done = false;
  mover->MoveObject(target, levels, 4.0f, [&] { done = true; });
  EXPECT_EQ(target->localPosition(), engine::Vec2(0, 0));
  Step(kEighth);  // p = 0.5: the cubic's midpoint
  // The cubic's weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 and y is 37.5 +
  // 37.5.
  EXPECT_NEAR(target->localPosition().x, 50.0f, 1e-4f);
  EXPECT_NEAR(target->localPosition().y, 75.0f, 1e-4f);
  Step(kEighth);
  Step(kEighth);
  EXPECT_TRUE(done);
  EXPECT_EQ(target->localPosition(), engine::Vec2(100, 0));
}

TEST_F(BezierTest, NoControlPointsIsAnErrorThatStillCompletes) {
  engine::Node* target = Root()->CreateChild("Lost");
  bool done = false;
  // No frame is stepped afterwards, so the callback must run before MoveObject returns.
  mover->MoveObject(target, BezierManager::Levels{}, 1.0f, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(engine::Log::Seen("BezierManager.MoveObject: no target or no control points"));
}

}  // namespace

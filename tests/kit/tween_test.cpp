/*
 * Drives the position and scale tweens in quarter-second frames and compares the values they draw,
 * frame by frame. Play draws the first step at once with the frame time the clock last reported,
 * and a later Step moves progress on by its own time. The frame after progress reaches or passes 1
 * lands on the exact end value; when another pass follows, its first step is drawn in that same
 * frame. The position tween drops its completion callback after one call, while the scale tween
 * keeps it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitScene.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
#include "kit/UtilTween.h"

namespace {

class TweenTest : public KitScene {
 protected:
  void SetUp() override {
    KitScene::SetUp();
    // Play uses the current frame time straight away, so one frame has to run before a test body
    // starts; otherwise the first drawn value would not sit at 0.25 s.
    Step(kQuarter);  // the frame clock now reports quarter-second frames
  }
  static constexpr float kQuarter = 0.25f;  // exact in binary: progress lands on 0.25, 0.5, ...
};

TEST_F(TweenTest, PassDrawsUnclampedProgressThenLandsExactlyOnTheEnd) {
  engine::Node* n = Root()->CreateChild("Banner");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_from = {0, 0, 0};
  tw->m_to = {100, -40, 0};
  tw->m_time = 0.9f;
  tw->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::EaseOutCubic;
  int completes = 0;
  tw->m_action_complete = [&] { ++completes; };
  tw->Play();
  // The first sample is taken before any Step, so it is what Play itself drew, at 0.25 / 0.9. Six
  // steps then make seven samples, and xs[3] falls at 1 / 0.9, about 1.11.
  std::vector<float> xs{n->localPosition().x};
  for (int i = 0; i < 6; ++i) {
    Step(kQuarter);
    xs.push_back(n->localPosition().x);
  }
  // p = 0.25/0.9, 0.5/0.9, 0.75/0.9, 1/0.9 (drawn past the end), then the exact end.
  ASSERT_EQ(xs.size(), 7u);
  EXPECT_NEAR(xs[0], UtilTween::EaseOutCubic(0, 100, 0.25f / 0.9f), 1e-3f);
  EXPECT_NEAR(xs[3], UtilTween::EaseOutCubic(0, 100, 1.0f / 0.9f), 1e-3f);
  EXPECT_GT(xs[3], 100.0f) << "no clamping on the frame that passes 1";
  EXPECT_EQ(xs[4], 100.0f);
  EXPECT_EQ(n->localPosition().y, -40.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw->m_move_sequence.IsRunning());

  tw->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::LINER;  // LINER clamps on that frame
  tw->Play();
  // Play plus three steps bring progress to about 1.11 again, but this ease type holds the value
  // at 100.
  for (int i = 0; i < 3; ++i) Step(kQuarter);
  EXPECT_EQ(n->localPosition().x, 100.0f);
}

TEST_F(TweenTest, AnAxisWhoseEndsAgreeStaysOnItsStartValue) {
  engine::Node* n = Root()->CreateChild("Block");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_from = {10, 5, 0.3f};
  tw->m_to = {10, 50, 0.3f};
  tw->m_time = 1.0f;
  tw->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::EaseOutBack;
  tw->Play();
  // Checking before Step includes the value drawn by Play. Only y has different ends, so x and z
  // must match exactly even while the ease overshoots.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tw->current().z, 0.3f) << "frame " << i;
    EXPECT_EQ(tw->current().x, 10.0f) << "frame " << i;
    Step(kQuarter);
  }
  EXPECT_EQ(n->localPosition(), engine::Vec2(10, 50));
  // EaseOutBack overshoots with 1.20158 in the components.
  tw->Play();
  // Play drew progress 0.25 and this step brings it to 0.5, the value passed to the expected ease.
  Step(kQuarter);
  EXPECT_FLOAT_EQ(tw->current().y, UtilTween::EaseOutBack(5, 50, 0.5f));
}

struct PassLog {
  std::vector<engine::Vec2> values;
  int completes = 0;
};

TEST_F(TweenTest, PingPongWithoutLoopMakesTwoPassesAndCallsBackOnce) {
  engine::Node* n = Root()->CreateChild("Arrow");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_from = {0, 0, 0};
  tw->m_to = {0, 8, 0};
  tw->m_time = 0.5f;
  tw->m_pingpong = true;
  PassLog log;
  tw->m_action_complete = [&] { ++log.completes; };
  tw->Play();
  // Each pass takes two frames: 4 and 8 going up, 4 and 0 coming back. The extra frames show that
  // nothing moves or calls back once the second pass is over.
  for (int i = 0; i < 12; ++i) {
    log.values.push_back(n->localPosition());
    Step(kQuarter);
  }
  // Forward 4, 8, (end) 8 and the first step back in the same frame, ...
  const std::vector<float> expected_y = {4, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < expected_y.size(); ++i) EXPECT_EQ(log.values[i].y, expected_y[i]) << "frame " << i;
  EXPECT_EQ(log.completes, 1) << "the position tween's callback is one-shot";
  EXPECT_FALSE(tw->m_move_sequence.IsRunning());
  EXPECT_FALSE(tw->isfirst);
}

TEST_F(TweenTest, PositionCallbackIsClearedEvenWhenItReinstallsItself) {
  engine::Node* n = Root()->CreateChild("Loop");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_to = {4, 0, 0};
  tw->m_time = 0.25f;
  tw->m_loop = true;
  int completes = 0;
  // The lambda captures by reference, itself included, so these locals must live as long as the
  // tween can call it. The tween clears its callback after running it, which also wipes the
  // assignment made inside, so the count stays 1 while the quarter-second passes go on.
  std::function<void()> again = [&] {
    ++completes;
    tw->m_action_complete = again;
  };
  tw->m_action_complete = again;
  tw->Play();
  for (int i = 0; i < 10; ++i) Step(kQuarter);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tw->m_move_sequence.IsRunning()) << "the loop itself goes on";
}

// The callback stays installed from pass to pass here. Passes end on steps 2, 4, 6 and 8 of the
// nine, which makes 4 calls.
TEST_F(TweenTest, LoopingScaleCallsBackAtTheEndOfEveryPassAndRestartsFromItsStart) {
  engine::Node* n = Root()->CreateChild("Pulse");
  auto* tw = n->AddComponent<TweenScale>();
  tw->m_from = {1, 1, 1};
  tw->m_to = {2, 2, 1};
  tw->m_time = 0.5f;
  tw->m_loop = true;
  int completes = 0;
  tw->m_action_complete = [&] { ++completes; };
  tw->Play();
  std::vector<float> xs;
  for (int i = 0; i < 9; ++i) {
    xs.push_back(n->localScale().x);
    Step(kQuarter);
  }
  // 1.5, 2, then the end frame jumps back: the next pass's first step is drawn in the same frame.
  EXPECT_EQ(xs, (std::vector<float>{1.5f, 2, 1.5f, 2, 1.5f, 2, 1.5f, 2, 1.5f}));
  EXPECT_EQ(completes, 4);
}

TEST_F(TweenTest, PingPongLoopGoesBackAndForthForEver) {
  engine::Node* n = Root()->CreateChild("Float");
  auto* tw = n->AddComponent<TweenScale>();
  tw->m_from = {1, 1, 1};
  tw->m_to = {3, 3, 1};
  tw->m_time = 0.5f;
  tw->m_loop = true;
  tw->m_pingpong = true;
  tw->m_reverse = true;  // the first pass runs backward
  tw->Play();
  std::vector<float> xs;
  for (int i = 0; i < 8; ++i) {
    xs.push_back(n->localScale().x);
    Step(kQuarter);
  }
  // The backward pass starts from 3, so progress 0.5 and 1 give 2 and 1; the next pass climbs
  // through 2 to 3, and the pattern repeats.
  EXPECT_EQ(xs, (std::vector<float>{2, 1, 2, 3, 2, 1, 2, 3}));
  EXPECT_TRUE(tw->m_move_sequence.IsRunning());
}

// m_reverse affects the direction of a pass but not ResetStart, which writes m_from: (7, 7) here,
// although a reversed pass begins at m_to.
TEST_F(TweenTest, ResetStartUsesFromWhateverTheDirection) {
  engine::Node* n = Root()->CreateChild("Ghost");
  auto* pos = n->AddComponent<TweenPosition>();
  pos->m_from = {7, 7, 0};
  pos->m_to = {1, 1, 0};
  pos->m_reverse = true;
  pos->ResetStart();
  EXPECT_EQ(n->localPosition(), engine::Vec2(7, 7));
  auto* scale = n->AddComponent<TweenScale>();
  scale->m_from = {0.5f, 0.5f, 1};
  scale->m_reverse = true;
  scale->ResetStart();
  EXPECT_EQ(n->localScale(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(TweenTest, BecomingInactiveStopsThePassWhereItIsWithoutItsCallback) {
  engine::Node* n = Root()->CreateChild("Hint");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_to = {100, 0, 0};
  tw->m_time = 1.0f;
  int completes = 0;
  tw->m_action_complete = [&] { ++completes; };
  tw->Play();
  Step(kQuarter);
  // Play drew 25 and one step made it 50. Deactivating the node ends the sequence there, with no
  // jump to 100.
  n->SetActive(false);
  EXPECT_FALSE(tw->m_move_sequence.IsRunning());
  for (int i = 0; i < 8; ++i) Step(kQuarter);
  EXPECT_EQ(n->localPosition().x, 50.0f);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, PlaysOnActivationWhenAskedAndTargetsItsOwnNode) {
  // The fields are set while the node is still outside the scene, because m_onAwake starts the
  // tween during AddChild. Moving the unique_ptr hands over ownership without moving the node, so
  // tw stays valid.
  auto detached = std::make_unique<engine::Node>("Title");
  auto* tw = detached->AddComponent<TweenScale>();
  tw->m_onAwake = true;
  tw->m_from = {0, 0, 1};
  tw->m_to = {1, 1, 1};
  tw->m_time = 0.5f;
  tw->m_ease_type = TweenScale::TWEEN_EASE_TYPE::EaseInCubic;
  engine::Node* n = Root()->AddChild(std::move(detached));
  EXPECT_EQ(tw->m_target, n);
  EXPECT_TRUE(tw->isfirst);
  // Progress is already 0.25 / 0.5 = 0.5 on activation, and 0.5 cubed is 0.125.
  EXPECT_FLOAT_EQ(n->localScale().x, 0.125f);
  // The other node's tween moves that node, not its own.
  engine::Node* other = Root()->CreateChild("Other");
  auto* remote = n->AddComponent<TweenPosition>();
  remote->m_target = other;
  remote->m_to = {4, 4, 0};
  // The duration equals one frame, so Play's own draw is already at progress 1.
  remote->m_time = 0.25f;
  remote->Play();
  Step(kQuarter);
  EXPECT_EQ(other->localPosition(), engine::Vec2(4, 4));
  EXPECT_EQ(n->localPosition(), engine::Vec2(0, 0));
}

TEST_F(TweenTest, PlayFromTheCallbackRestartsCleanly) {
  engine::Node* n = Root()->CreateChild("Again");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_to = {10, 0, 0};
  tw->m_time = 0.5f;
  tw->m_pingpong = true;
  int plays = 0;
  tw->m_action_complete = [&] {
    // The limit of 3 is not reached, since the callback is cleared after its first run. The Play
    // inside replaces the sequence that is just finishing, which must not carry on beside the new
    // one.
    if (++plays < 3) tw->Play();
  };
  tw->Play();
  for (int i = 0; i < 30; ++i) Step(kQuarter);
  EXPECT_EQ(plays, 1) << "one-shot: the Play inside it does not bring it back";
  EXPECT_EQ(engine::Sequences::RunningCount(tw), 0) << "no second pass runs beside the new one";
  // A ping-pong ends where it began, at the start value 0 and not at 10.
  EXPECT_EQ(n->localPosition().x, 0.0f);
}

TEST_F(TweenTest, UnlistedEaseTypeGivesZeroAndABadTimeEndsAtOnce) {
  engine::Node* n = Root()->CreateChild("Odd");
  auto* tw = n->AddComponent<TweenPosition>();
  tw->m_ease_type = TweenPosition::TWEEN_EASE_TYPE(9);
  // An ease type outside the enum's list yields 0, not the start value 3.
  EXPECT_EQ(tw->getValueEaseType(3, 5, 0.5f), 0.0f);
  auto* sc = n->AddComponent<TweenScale>();
  sc->m_ease_type = TweenScale::TWEEN_EASE_TYPE(7);
  EXPECT_EQ(sc->getValueEaseType(3, 5, 0.5f), 0.0f);

  tw->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::LINER;
  tw->m_to = {6, 0, 0};
  tw->m_time = 0;
  tw->Play();
  // With m_time 0 the tween logs the bad value, lands on m_to and stops, all by the end of this
  // frame.
  Step(kQuarter);
  EXPECT_EQ(n->localPosition().x, 6.0f);
  EXPECT_FALSE(tw->m_move_sequence.IsRunning());
  EXPECT_TRUE(engine::Log::Seen("m_time 0 is not positive"));
}

}  // namespace

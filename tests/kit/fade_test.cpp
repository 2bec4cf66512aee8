/*
 * Plays FadeInOut on a live scene and checks the alpha drawn on each frame, the reported state and
 * the frames on which the callbacks run. One recorder serves as both the image and the state
 * receiver. A fade draws its first step during the call, climbs to 1, switches, falls to 0 and
 * hides its node on the following frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitScene.h"
#include "kit/FadeInOut.h"

namespace {

struct Recorder : IFadeStateReceiver, IFadeImage {
  FADE_TYPE state = FADE_TYPE::NONE;
  std::vector<float> alphas;
  // Starting at -1 makes the check for black fail if no colour was ever set.
  float r = -1, g = -1, b = -1;
  void SetFadeType(FADE_TYPE type) override { state = type; }
  void SetColor(float r_, float g_, float b_, float a) override {
    r = r_, g = g_, b = b_;
    alphas.push_back(a);
  }
};

class FadeTest : public KitScene {
 protected:
  void SetUp() override {
    KitScene::SetUp();
    // The first alpha is drawn inside the call from the current frame's duration, so a frame of
    // 0.125 s must have run: 0.125 / 0.5 = 0.25.
    Step(kStepOfQuarterFade);
    fade_node = Root()->CreateChild("Fade");
    fade = fade_node->AddComponent<FadeInOut>();
    fade->img_fade = &rec;
    fade->SetFadeStateReceiver(&rec);
    fade_node->SetActive(false);  // active only while a fade runs
  }
  static constexpr float kStepOfQuarterFade = 0.125f;  // a quarter of a 0.5 s fade per frame
  // The fade is given pointers to this recorder, which as a fixture member outlives the scene shut
  // down in TearDown.
  Recorder rec;
  engine::Node* fade_node = nullptr;
  FadeInOut* fade = nullptr;
};

TEST_F(FadeTest, CallbacksRunOnTheFrameAfterTheLimitWasDrawn) {
  std::string events;
  int frame = 0;
  fade->ShowFadeInOut(
      0.5f, [&] { events += "in@" + std::to_string(frame) + " "; },
      [&] { events += "out@" + std::to_string(frame); });
  EXPECT_TRUE(fade_node->IsActiveSelf());
  EXPECT_EQ(rec.state, FADE_TYPE::FADE_IN);
  std::vector<FADE_TYPE> states;
  for (frame = 1; frame <= 10; ++frame) {
    Step(kStepOfQuarterFade);
    states.push_back(rec.state);
    if (frame == 8) {
      EXPECT_TRUE(fade_node->IsActiveSelf()) << "still shown on the frame that draws alpha 0";
    }
  }
  // Frame 0 (the call) draws the first step, not 0; frame 3 draws 1; frame 4 switches; frame 8 draws 0.
  EXPECT_EQ(rec.alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(events, "in@4 out@9");
  EXPECT_EQ(rec.r + rec.g + rec.b, 0.0f) << "black";
  // states[i] was taken after frame i + 1, so index 3 is frame 4.
  EXPECT_EQ(states[3], FADE_TYPE::FADE_OUT);  // from the switch on
  EXPECT_EQ(states[2], FADE_TYPE::FADE_IN);
  EXPECT_EQ(states[8], FADE_TYPE::NONE);
  EXPECT_FALSE(fade_node->IsActiveSelf());
  EXPECT_EQ(engine::Sequences::RunningCount(), 0);
}

TEST_F(FadeTest, AlphaStepFollowsTheFrameDuration) {
  fade->ShowFadeInOut(0.5f, nullptr, nullptr);  // empty callbacks are fine
  Step(0.05f);
  Step(0.2f);
  ASSERT_EQ(rec.alphas.size(), 3u);
  EXPECT_FLOAT_EQ(rec.alphas[1], 0.25f + 0.1f);
  // The steps are the frame durations over 0.5 s: 0.125, 0.05 and 0.2 s add 0.25, 0.1 and 0.4.
  EXPECT_FLOAT_EQ(rec.alphas[2], 0.25f + 0.1f + 0.4f);
  for (int i = 0; i < 20; ++i) Step(0.2f);
  EXPECT_FALSE(fade_node->IsActiveSelf());
  // Uneven steps may overshoot, so the last alpha can lie below 0.
  EXPECT_LE(rec.alphas.back(), 0.0f);
}

TEST_F(FadeTest, FadeThatCannotRunStillSwitches) {
  engine::Node* hidden_parent = Root()->CreateChild("Closed");
  fade_node->SetParent(hidden_parent);
  hidden_parent->SetActive(false);
  int calls = 0;
  fade->ShowFadeInOut(
      0.5f, [&] { ++calls; }, [&] { ++calls; });
  // Both callbacks have run by the time the call returns, so a caller that switches screens in
  // them is not left waiting.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(engine::Log::Seen("not live, switching without a fade"));
}

}  // namespace

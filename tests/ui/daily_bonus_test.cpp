// The daily bonus popup on the real main scene: the reward drawn and paid when the open clip ends, the
// die's steps, OK hidden while it rolls, the back key ignored until the result, and the reward's odds.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "UiTestSupport.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/DiceAnimation.h"
#include "ui/DiceRollFrames.h"
#include "ui/MainScene.h"
#include "ui/PopupDailyBonus.h"
#include "ui/SceneTitle.h"
#include "ui/UIManager.h"

namespace {

using STATE = PopupDailyBonus::DAILY_BONUS_STATE;
using ANIM = PopupBase::POPUP_ANIMATION_STATE;

// Starts each test one frame into the main scene, where the title is still waiting to open the
// popup by itself. The tests then read the popup's public fields directly and move it on with
// frames, button events and the back key.
class DailyBonusTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Step();
  }
  // Looks at the last popup opened and nothing below it, so the result is null both with no popup
  // open and with another kind on top.
  PopupDailyBonus* Popup() {
    return ui->m_list_open_popup.empty() ? nullptr
                                         : dynamic_cast<PopupDailyBonus*>(ui->m_list_open_popup.back());
  }
  // A null node counts as not shown, and so does a node that is active itself but sits under an
  // inactive parent.
  static bool Shown(engine::Node* n) { return n && n->IsActiveInTree(); }
  template <class C>
  static bool Shown(C* c) {
    return c && c->node()->IsActiveInTree();
  }
  static int Hints() { return DataManager::Instance().m_hint_count; }

  UIManager* ui = nullptr;
};

TEST_F(DailyBonusTest, TheDrawMapsOntoTheHintsAtEveryBoundary) {
  struct Case {
    int r;
    int hints;
  };
  // Each pair is the first and last draw of one band, so a limit moved by a single draw fails. The
  // bands are 50, 30, 10, 5, 3 and 2 draws wide, which makes the full 100.
  const Case cases[] = {{0, 1},  {49, 1}, {50, 2}, {79, 2}, {80, 3}, {89, 3},
                        {90, 4}, {94, 4}, {95, 5}, {97, 5}, {98, 6}, {99, 6}};
  for (const Case& c : cases) EXPECT_EQ(PopupDailyBonus::HintCountOfDraw(c.r), c.hints) << "r = " << c.r;
}

TEST_F(DailyBonusTest, OverManySeededDrawsHalfGiveOneHintAndOneInFiftyGivesSix) {
  for (uint64_t seed : {1u, 7u, 2026u}) {
    engine::Random::Seed(seed);
    constexpr int kDraws = 100000;
    // Seven slots let the hint count index the array directly; slot 0 must stay empty.
    std::array<int, 7> seen{};
    for (int i = 0; i < kDraws; ++i)
      ++seen[size_t(PopupDailyBonus::HintCountOfDraw(engine::Random::Range(0, 100)))];
    EXPECT_EQ(seen[0], 0);
    // The band widths over 100. A band wider or narrower by one draw shifts its share by 0.01,
    // more than the 0.006 allowed, while chance moves the largest share by about 0.0016 (one
    // standard deviation over 100000 draws).
    const std::array<double, 7> expected = {0, 0.50, 0.30, 0.10, 0.05, 0.03, 0.02};
    for (size_t h = 1; h <= 6; ++h)
      EXPECT_NEAR(double(seen[h]) / kDraws, expected[h], 0.006) << "seed " << seed << ", " << h << " hints";
  }
}

TEST_F(DailyBonusTest, TheTitleOpensItAndTheBonusIsPaidBeforeTheCast) {
  ASSERT_TRUE(DataManager::Instance().daily->CheckNewDailyBonus());
  // Three frames past the delay: the popup is already open, but its open clip is still running.
  StepSeconds(SceneTitle::kDailyBonusDelay + 0.05f);
  PopupDailyBonus* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->daily_state, STATE::OPEN);
  EXPECT_EQ(Hints(), 0);  // nothing until the open clip ends
  EXPECT_EQ(popup->m_text_top->text(), "Roll the dice for today's gift!");
  EXPECT_TRUE(Shown(popup->m_obj_dice_default));
  EXPECT_FALSE(Shown(popup->m_img_dice));
  EXPECT_FALSE(Shown(popup->m_obj_reward_back_effect));
  StepSeconds(0.4f);
  ASSERT_EQ(popup->m_popup_anim_state, ANIM::OPEN_COMPLETE);
  // The draw is kept here because the landed face, the large digit, the text and the hint total
  // must all agree with it later.
  const int won = popup->m_get_hint_count;
  ASSERT_GE(won, 1);
  ASSERT_LE(won, 6);
  EXPECT_EQ(Hints(), won);  // paid already: leaving now loses nothing
  EXPECT_FALSE(DataManager::Instance().daily->CheckNewDailyBonus());

  Back();  // ignored while the die waits
  EXPECT_EQ(Popup(), popup);
  EXPECT_EQ(popup->m_popup_anim_state, ANIM::OPEN_COMPLETE);

  // Invoke fires the button's event directly, with no touch position involved. The same button
  // casts the die here and closes the popup once the result is shown.
  popup->m_btn_ok->onClick.Invoke();
  EXPECT_EQ(popup->daily_state, STATE::PLAY_DICE);
  EXPECT_FALSE(Shown(popup->m_btn_ok));
  EXPECT_TRUE(Shown(popup->m_dice_anim));
  EXPECT_EQ(popup->m_text_top->text(), "");
  StepSeconds(0.3f);
  Back();  // ignored while it rolls
  EXPECT_EQ(popup->daily_state, STATE::PLAY_DICE);
  EXPECT_EQ(popup->m_popup_anim_state, ANIM::OPEN_COMPLETE);

  // With the 0.3 s and the back-key frame above, about 1.1 s have passed since the cast.
  StepSeconds(0.8f);  // the rolling clip has ended
  ASSERT_EQ(popup->daily_state, STATE::END_DICE);
  EXPECT_FALSE(Shown(popup->m_dice_anim));
  EXPECT_FALSE(Shown(popup->m_btn_ok));
  EXPECT_TRUE(Shown(popup->m_img_dice));
  EXPECT_EQ(popup->m_img_dice->sprite(), "dice_face_" + std::to_string(won));
  Back();  // ignored on the landed die
  EXPECT_EQ(popup->m_popup_anim_state, ANIM::OPEN_COMPLETE);

  // The landed die stays for kEndDiceSeconds before the result; the extra 0.05 s steps three
  // frames past that limit.
  StepSeconds(PopupDailyBonus::kEndDiceSeconds + 0.05f);
  ASSERT_EQ(popup->daily_state, STATE::RESULT);
  EXPECT_TRUE(Shown(popup->m_btn_ok));
  EXPECT_TRUE(Shown(popup->m_obj_reward_back_effect));
  EXPECT_EQ(popup->m_img_num->sprite(), "digit_large_" + std::to_string(won));
  EXPECT_EQ(popup->m_text_top->text(), "You got " + std::to_string(won) + " hints!");
  EXPECT_EQ(Hints(), won);  // the result pays nothing more

  // The result is the first state in which the back key closes the popup.
  Back();
  EXPECT_EQ(popup->m_popup_anim_state, ANIM::CLOSE_ANIMATION);
  // Time for the close clip: the popup leaves the open list when the clip ends, not when the key
  // is pressed.
  StepSeconds(0.5f);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Hints(), won);
}

TEST_F(DailyBonusTest, ASecondShowingStartsAgainWithTheWaitingDie) {
  // The delay, then the 0.05 s and 0.4 s of the test above in one go: the open clip is over and
  // the first bonus is paid.
  StepSeconds(SceneTitle::kDailyBonusDelay + 0.45f);
  PopupDailyBonus* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->m_btn_ok->onClick.Invoke();
  // Long enough for both the roll and the pause on the landed die.
  StepSeconds(1.7f);
  ASSERT_EQ(popup->daily_state, STATE::RESULT);
  popup->m_btn_ok->onClick.Invoke();
  StepSeconds(0.5f);
  ASSERT_EQ(Popup(), nullptr);
  const int first = Hints();

  ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_DAILY_BONUS);
  ASSERT_EQ(Popup(), popup);  // the cached popup again
  EXPECT_EQ(popup->daily_state, STATE::OPEN);
  EXPECT_TRUE(Shown(popup->m_obj_dice_default));
  EXPECT_FALSE(Shown(popup->m_img_dice));
  EXPECT_FALSE(Shown(popup->m_obj_reward_back_effect));
  // The popup object is reused, so a scale left on the die image by the first showing would still
  // be there if opening did not reset it.
  EXPECT_EQ(popup->m_img_dice->node()->localScale().x, 1.0f);
  StepSeconds(0.4f);
  // m_get_hint_count now holds the second draw, so the total is the sum of both.
  EXPECT_EQ(Hints(), first + popup->m_get_hint_count);  // a new draw, paid again
}

TEST(DiceRollFrames, TheFramesRunInOrderAndWrap) {
  EXPECT_EQ(DiceRollFrames::FrameAt(0), 0);
  EXPECT_EQ(DiceRollFrames::FrameAt(1.0f / DiceRollFrames::kFramesPerSecond), 1);
  // Times in the middle of a frame keep float rounding away from the frame limits. 7.5 frames give
  // frame 7 and 8.5 give frame 0, so the cycle is eight frames long.
  EXPECT_EQ(DiceRollFrames::FrameAt(7.5f / DiceRollFrames::kFramesPerSecond), 7);
  EXPECT_EQ(DiceRollFrames::FrameAt(8.5f / DiceRollFrames::kFramesPerSecond), 0);
  // A time before the start shows the first frame and does not wrap backwards to the last.
  EXPECT_EQ(DiceRollFrames::FrameAt(-1), 0);
}

}  // namespace

// Digit images: placement in the three alignments, the hidden stock, widths and the count-up.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "play/ImageNumber.h"

namespace {

class ImageNumberTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::SceneManager::Register("Digits", [](engine::Scene&) {});
    engine::SceneManager::Load("Digits");
    number = engine::SceneManager::Active()->root()->CreateChild("Number")->AddComponent<ImageNumber>();
    // Digits 30 wide with a gap of 2 stand 32 apart; the positions and widths expected below
    // follow from these two numbers. Size, gap and prefix are set before Init, which creates the
    // images.
    number->m_number_size = {30, 40};
    number->m_number_gap = 2;
    number->SetSpritePrefix("digit_small_");
    number->Init();
  }
  // Reads the shown digits in list order, which runs from left to right; images in the stock are
  // left out.
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (engine::Image* img : number->m_list_img_number) xs.push_back(img->node()->localPosition().x);
    return xs;
  }
  std::vector<std::string> Sprites() const {
    std::vector<std::string> out;
    for (engine::Image* img : number->m_list_img_number) out.push_back(img->sprite());
    return out;
  }
  ImageNumber* number = nullptr;
};

TEST_F(ImageNumberTest, InitStocksTenHiddenImagesAndZeroShowsOneDigit) {
  // Images move between two places: the stock, kept under the inactive trans_hide, and the shown
  // list under trans_show. Drawing one digit takes one image, so ten in stock become nine.
  EXPECT_EQ(number->m_stack_img_number.size(), 10u);
  EXPECT_TRUE(number->m_list_img_number.empty());
  EXPECT_FALSE(number->trans_hide->IsActiveSelf());
  EXPECT_EQ(number->trans_show->ChildCount(), 0);
  EXPECT_FLOAT_EQ(number->GetTotalWitdh(), -2);  // no digit shown: minus one gap

  number->SetNumber(0);
  EXPECT_EQ(Sprites(), std::vector<std::string>{"digit_small_0"});
  EXPECT_EQ(number->m_stack_img_number.size(), 9u);
  EXPECT_EQ(number->trans_show->ChildCount(), 1);
}

TEST_F(ImageNumberTest, PositionsOf1234InEachAlignment) {
  struct Case {
    ImageNumber::NUMBER_ALIGNMENT alignment;
    std::vector<float> xs;
  };
  // Positions are digit centres, 32 apart. Centred, four digits start at -1.5 * 32 = -48; aligned
  // right, the last digit stands at 0 and the first at -3 * 32 = -96; aligned left, the first
  // stands at 0.
  const Case cases[] = {{ImageNumber::NUMBER_ALIGNMENT::CENTER, {-48, -16, 16, 48}},
                        {ImageNumber::NUMBER_ALIGNMENT::RIGHT, {-96, -64, -32, 0}},
                        {ImageNumber::NUMBER_ALIGNMENT::LEFT, {0, 32, 64, 96}}};
  for (const Case& c : cases) {
    number->alignment = c.alignment;
    // The value is the same in each round, so the images must be placed anew although the digit
    // count has not changed.
    number->SetNumber(1234);
    EXPECT_EQ(Xs(), c.xs) << int(c.alignment);
    // Four digits and three gaps: 4 * 30 + 3 * 2 = 126.
    EXPECT_FLOAT_EQ(number->GetTotalWitdh(), 126);
    EXPECT_EQ(Sprites(),
              (std::vector<std::string>{"digit_small_1", "digit_small_2", "digit_small_3", "digit_small_4"}));
  }
  // An odd count centres the middle digit on the node.
  number->alignment = ImageNumber::NUMBER_ALIGNMENT::CENTER;
  number->SetNumber(123);
  EXPECT_EQ(Xs(), (std::vector<float>{-32, 0, 32}));
}

TEST_F(ImageNumberTest, FewerDigitsReturnTheLeftmostToTheStock) {
  for (auto alignment : {ImageNumber::NUMBER_ALIGNMENT::RIGHT, ImageNumber::NUMBER_ALIGNMENT::CENTER,
                         ImageNumber::NUMBER_ALIGNMENT::LEFT}) {
    number->alignment = alignment;
    number->SetNumber(1234);
    engine::Image* last = number->m_list_img_number.back();
    // Read after 1234 is drawn, when six are left; drawing 7 gives three back, which makes nine.
    const size_t stocked = number->m_stack_img_number.size();
    number->SetNumber(7);
    EXPECT_EQ(number->m_stack_img_number.size(), stocked + 3);
    ASSERT_EQ(number->m_list_img_number.size(), 1u);
    EXPECT_EQ(number->m_list_img_number[0], last);  // the rightmost image stays
    // A single digit stands at 0 whichever alignment is set.
    EXPECT_EQ(Xs(), std::vector<float>{0});
    EXPECT_EQ(Sprites(), std::vector<std::string>{"digit_small_7"});
    EXPECT_EQ(last->node()->parent(), number->trans_show);
  }
}

TEST_F(ImageNumberTest, TwelveDigitsGrowTheStockByThree) {
  number->SetNumber(123456789012LL);
  EXPECT_EQ(number->m_list_img_number.size(), 12u);
  // The first ten digits empty the stock and the eleventh finds none left. Three more images are
  // then made, 13 in all, of which twelve are shown and one is over.
  EXPECT_EQ(number->m_stack_img_number.size(), 1u);
  EXPECT_EQ(number->trans_show->ChildCount() + number->trans_hide->ChildCount(), 13);
  // The width can be asked for a given digit count, here 12 * 30 + 11 * 2 = 382, without regard to
  // what is drawn.
  EXPECT_FLOAT_EQ(number->GetTotalWitdh(12), 12 * 30 + 11 * 2);
}

TEST_F(ImageNumberTest, SameDigitCountOnlySwapsSprites) {
  number->SetNumber(1234);
  // A copy of the pointers, so the comparison below proves that the same images stay in the same
  // order.
  const auto images = number->m_list_img_number;
  number->SetNumber(9876);
  EXPECT_EQ(number->m_list_img_number, images);
  EXPECT_EQ(number->m_stack_img_number.size(), 6u);
}

TEST_F(ImageNumberTest, NegativeValuesDrawAsZero) {
  // There is no image for a sign, so a value below zero must not reach the digit split.
  number->SetNumber(-42);
  EXPECT_EQ(Sprites(), std::vector<std::string>{"digit_small_0"});
}

TEST_F(ImageNumberTest, AlphaTintsEveryShownDigit) {
  number->SetNumber(55);
  number->SetImageAlpha(0.25f);
  for (engine::Image* img : number->m_list_img_number) EXPECT_EQ(img->color, (engine::Color{1, 1, 1, 0.25f}));
}

TEST_F(ImageNumberTest, CountUpDraws18FramesThenEndsOnTheTarget) {
  // A frame is begun by hand because SetNumberEffect draws the first value of the count-up within
  // the call, before any Step.
  engine::Time::BeginFrame(kStep);
  number->SetNumberEffect(100);
  struct Frame {
    int64_t value;
    float scale;
  };
  // Frame one is recorded straight after the call, so the loop adds 17 steps to reach 18 frames.
  std::vector<Frame> frames{{number->m_number_value, number->node()->localScale().x}};
  while (frames.size() < 18) {
    Step();
    frames.push_back({number->m_number_value, number->node()->localScale().x});
  }
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i].value, frames[i - 1].value) << i;
  EXPECT_NEAR(frames[8].scale, 1.3f, 1e-4f);  // the ninth frame is the top of the pulse
  // Nine of 18 frames are half the way, so the value is 50 of 100.
  EXPECT_EQ(frames[8].value, 50);
  EXPECT_TRUE(number->m_number_effect_sequence.IsRunning());
  // The nineteenth frame draws no further step of the count; it sets the end state and finishes
  // the sequence.
  Step();
  EXPECT_FALSE(number->m_number_effect_sequence.IsRunning());
  EXPECT_EQ(number->m_number_value, 100);
  // m_before_value is where the next count-up starts, so it has to move to the target when this
  // one ends.
  EXPECT_EQ(number->m_before_value, 100);
  EXPECT_EQ(number->node()->localScale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(Sprites(), (std::vector<std::string>{"digit_small_1", "digit_small_0", "digit_small_0"}));
}

TEST_F(ImageNumberTest, CountUpStartsWhereThePreviousOneEnded) {
  engine::Time::BeginFrame(kStep);
  number->SetNumberEffect(10);
  // Twenty steps outlast the 18 frames, so the count-up has ended.
  Steps(20);
  number->SetNumber(500);  // shown at once; the next count-up still starts from 10
  EXPECT_EQ(number->m_before_value, 10);
  number->SetNumberEffect(20);
  // A start from the 500 just shown would put the first value above 20.
  EXPECT_GE(number->m_number_value, 10);
  EXPECT_LE(number->m_number_value, 20);
  Steps(20);
  EXPECT_EQ(number->m_number_value, 20);
}

TEST_F(ImageNumberTest, HidingDuringACountUpEndsOnTheTarget) {
  engine::Time::BeginFrame(kStep);
  number->SetNumberEffect(40);
  Steps(3);
  // Switching the node off ends the count-up within this call: the value jumps to the target and
  // the pulse scale returns to 1, so the number is right when it is shown again.
  number->node()->SetActive(false);
  EXPECT_EQ(number->m_number_value, 40);
  EXPECT_EQ(number->m_before_value, 40);
  EXPECT_EQ(number->node()->localScale(), (engine::Vec2{1, 1}));
  // An inactive number shows a count-up's end at once.
  number->SetNumberEffect(41);
  EXPECT_EQ(number->m_number_value, 41);
}

}  // namespace

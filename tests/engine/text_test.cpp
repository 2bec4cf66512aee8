// Texts: the colour tags of translated strings, and wrapping as the layout measures it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace {

using engine::Color;

// Colours nest: when the inner tag of the "a" to "e" case closes, "d" returns to the green of the
// outer tag. A tag left open colours the rest of the text, while a closing tag without an opening
// one, a colour name and a tag without its ">" all stay as visible text.
TEST(TextMarkup, ColourTagsSplitTheTextIntoRuns) {
  // The hex digits of the tags are written as bytes over 255, as in 0x78 / 255 = 0.47. The yellow
  // tags carry no alpha digits and are expected to come out opaque.
  const Color green{0x78 / 255.0f, 0xFD / 255.0f, 0x56 / 255.0f, 1};
  const Color yellow{0xf4 / 255.0f, 0xfc / 255.0f, 0x1f / 255.0f, 1};
  struct Run {
    std::string text;
    int color;  // 0 own colour, 1 green, 2 yellow
  };
  struct Case {
    std::string input;
    std::vector<Run> runs;
  } cases[] = {
      {"plain", {{"plain", 0}}},
      {"Stage <color=#78FD56FF>12</color> clear", {{"Stage ", 0}, {"12", 1}, {" clear", 0}}},
      {"<color=#f4fc1f>x</color>", {{"x", 2}}},
      {"<COLOR=#f4fc1f>x</COLOR>y", {{"x", 2}, {"y", 0}}},
      {"a<color=#78FD56FF>b<color=#f4fc1f>c</color>d</color>e",
       {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 0}}},
      {"open <color=#f4fc1f>to the end", {{"open ", 0}, {"to the end", 2}}},
      // Not colour tags: kept as they are.
      {"a </color> b", {{"a </color> b", 0}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", 0}}},
      {"1 < 2 <b>bold</b>", {{"1 < 2 <b>bold</b>", 0}}},
      {"<color=#f4fc1f", {{"<color=#f4fc1f", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<engine::TextRun> runs;
    engine::ParseColorRuns(c.input, runs);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].has_color, c.runs[i].color != 0);
      // The colour is compared only for runs that have one of their own; for the others only the
      // flag counts.
      if (c.runs[i].color == 1) {
        EXPECT_EQ(runs[i].color, green);
      } else if (c.runs[i].color == 2) {
        EXPECT_EQ(runs[i].color, yellow);
      }
    }
  }
  EXPECT_EQ(engine::StripColorTags("Get <color=#78FD56FF>3</color> hints"), "Get 3 hints");
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The font library has to be running before fonts are loaded. TTF_Init returns 0 on success,
    // and a fatal check here ends the test before it measures anything.
    ASSERT_EQ(TTF_Init(), 0);
    engine::Assets::SetRoots({});  // the system fonts
    engine::Fonts::Load();
    engine::Canvas::SetScreenSize(720, 1280);
    text = node.AddComponent<engine::Text>();
    text->font_size = 30;
    text->language = "EN";
  }
  void TearDown() override { engine::Fonts::Clear(); }
  engine::Node node{"Label"};
  engine::Text* text = nullptr;
};

TEST_F(TextLayoutTest, WrappingAddsLinesAndTagsDoNotTakeSpace) {
  text->SetText("one two three four five six seven eight");
  text->size = {2000, 40};
  const float one_line = text->PreferredHeight();
  ASSERT_GT(one_line, 20);
  text->size = {200, 40};
  const float wrapped = text->PreferredHeight();
  // More than 2.5 line heights means at least three lines; the margin allows for differences
  // between fonts.
  EXPECT_GT(wrapped, one_line * 2.5f);
  // The box is still 200 wide, so only the switch can bring the text back to one line.
  text->wrap = false;
  EXPECT_FLOAT_EQ(text->PreferredHeight(), one_line);

  const float plain_width = text->PreferredWidth();
  text->SetText("one two <color=#78FD56FF>three</color> four five six seven eight");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), plain_width);

  // Wrapping is still off, so the second line comes from the line break alone.
  text->SetText("first\nsecond");
  const float two = text->PreferredHeight();
  EXPECT_GT(two, one_line * 1.5f);
  EXPECT_LT(two, one_line * 2.5f);
}

TEST_F(TextLayoutTest, TextsWithoutSpacesWrapBetweenCharacters) {
  text->language = "JA";
  text->SetText("すべてのブロックを盤面にはめよう");
  text->size = {2000, 40};
  const float one_line = text->PreferredHeight();
  ASSERT_GT(one_line, 0);
  // There is no space to break at, so the text can get taller only by breaking between characters.
  text->size = {130, 40};
  EXPECT_GT(text->PreferredHeight(), one_line * 2.5f);
}

TEST_F(TextLayoutTest, ClosingMarksNeverStartALine) {
  text->language = "JA";
  text->font_size = 24;
  struct Case {
    std::string head, tail;  // the box fits `head` exactly; `tail` has to wrap
  } cases[] = {
      {"サイコロを振って今日のプレゼントをゲット", "！"},
      {"ブロックを置こう", "。"},
      {"ヒントを使う", "？」"},
      {"盤面", "に"},  // an ordinary character may start the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head + c.tail);
    text->SetText(c.head);
    text->size = {2000, 40};
    // The width is measured from the head on one line. The extra 0.5 keeps rounding from wrapping
    // the head itself, yet is too little for another character.
    text->size = {text->PreferredWidth() + 0.5f, 200};
    text->SetText(c.head + c.tail);
    const std::vector<std::string> lines = text->DrawnLines();
    ASSERT_EQ(lines.size(), 2u);
    // The counter-example: an ordinary character moves down alone and takes nothing with it.
    if (c.tail == "に") {
      EXPECT_EQ(lines[1], c.tail);
    } else {
      // Sizes are in bytes, but a second line longer than the tail still proves that at least one
      // character of the head came along. The checks below make sure that the line ends with the
      // marks and that no text was lost or doubled at the break.
      EXPECT_GT(lines[1].size(), c.tail.size()) << "the mark went alone: " << lines[1];
      EXPECT_EQ(lines[1].substr(lines[1].size() - c.tail.size()), c.tail);
      EXPECT_EQ(lines[0] + lines[1], c.head + c.tail);
    }
  }
}

}  // namespace

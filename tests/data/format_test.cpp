// The save files' exact text, and what the readers accept.
#include "DataTestSupport.h"
#include "data/SaveFormat.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

// These tests need no data folder or launch, as they only turn records into text and back. The
// exact text matters because the readers ignore unknown keys and keep defaults for missing ones: a
// renamed field would load old saves without an error and quietly lose its value.
TEST(SaveFormat, ThemeFileIsOneCompactLineInFieldOrder) {
  ThemeSaveData theme;
  theme.index = 2;
  theme.isOpen = true;
  StageSaveData first(1);
  first.isOpen = first.isClear = true;
  first.list_clear_blocks = {ClearBlockData(3, 4, 5)};
  // One filled stage and one untouched stage show that false flags and empty lists are written out
  // too.
  theme.stages = {first, StageSaveData(2)};
  EXPECT_EQ(
      ToSaveText(theme),
      R"({"index":2,"isOpen":true,"isClear":false,"isGetReward":false,"stages":[)"
      R"({"index":1,"isOpen":true,"isClear":true,"isHintItem":false,"list_clear_blocks":[{"index":3,"x":4,"y":5}]},)"
      R"({"index":2,"isOpen":false,"isClear":false,"isHintItem":false,"list_clear_blocks":[]}]})");
  ThemeSaveData back;
  ASSERT_TRUE(jsonread::ParseText(ToSaveText(theme), back));
  EXPECT_EQ(back, theme);
}

TEST(SaveFormat, DailyAndAchievementRecords) {
  DailySaveData daily;
  daily.time = {2024, 3, 5, 0, 0, 0};
  // Enums are stored as numbers, HARD as 3 and DOUBLE as 2, so renumbering them would change the
  // meaning of existing saves.
  daily.array_dailys = {{DAILY_MISSION_TYPE::HARD, false, true, false, MT::DOUBLE, 4, 17, 2}};
  // The bonus time was never set, and is written as the first day of year 1.
  EXPECT_EQ(ToSaveText(daily),
            R"({"time":"2024-03-05T00:00:00","time_daily_bonus":"0001-01-01T00:00:00","array_dailys":[)"
            R"({"type":3,"isClear":false,"isOpen":true,"isGetReward":false,"mode":2,"theme_index":4,)"
            R"("stage_index":17,"hint_count":2}]})");
  DailySaveData back;
  ASSERT_TRUE(jsonread::ParseText(ToSaveText(daily), back));
  EXPECT_EQ(back, daily);
  EXPECT_EQ(ToSaveText(std::vector<AchievementSaveData>{{3, 7, 50, 1, false}}),
            R"([{"index":3,"current":7,"max":50,"clear_count":1,"complete":false}])");
}

TEST(SaveFormat, ReadersTakeAnyKeyOrderIgnoreUnknownKeysAndRejectWrongTypes) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {R"({"stages":[],"isOpen":true,"index":4,"extra":{"x":[1]}})", true},
      {R"({"index":4})", true},               // missing keys keep their defaults
      {R"({"index":4.5})", false},            // not an integer
      {R"({"index":4,"isOpen":1})", false},   // not a boolean
      {R"({"index":4,"stages":{}})", false},  // not an array
      {R"({"index":4,"stages":[{"index":"1"}]})", false},
      {R"({"index":99999999999})", false},  // outside int
      {R"([])", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // A fresh record for each case keeps values from an earlier parse out of the next one.
    ThemeSaveData out;
    EXPECT_EQ(jsonread::ParseText(c.text, out), c.ok) << c.text;
  }
  DailySaveData daily;
  EXPECT_TRUE(jsonread::ParseText(R"({"time":"2024-03-05T00:00:00.000+09:00"})", daily));
  // The fraction and the offset are dropped without converting: midnight at +09:00 stays midnight,
  // not 15:00 the day before.
  EXPECT_EQ(daily.time, (engine::CivilTime{2024, 3, 5, 0, 0, 0}));
  EXPECT_FALSE(jsonread::ParseText(R"({"time":"yesterday"})", daily));
  EXPECT_FALSE(jsonread::ParseText(R"({"time":20240305})", daily));
}

}  // namespace
}  // namespace datatest

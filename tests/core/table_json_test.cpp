// Reading the table records: unknown keys ignored, missing keys default, wrong types fail with the key path.
#include <gtest/gtest.h>

#include "core/ClearBlockData.h"
#include "core/TableInfo.h"
#include "core/TableStage.h"

// Literal JSON text goes through jsonread into the table records, and the tests check the fields
// that come out or the error text. A stage is one record, so a refused value fails the whole
// parse; in a list of theme or mode rows the bad row is dropped and the parse still succeeds. The
// later tests cover the three-digit key that joins a mode and a theme index, as a number and
// inside a comma-separated daily map.
TEST(TableJson, StageReadsEveryKeyAndIgnoresUnknownOnes) {
  const char* text = R"({"index":3,"isEvenMap":true,"isEvenWaitBlock":false,"comment":"x",
    "map":{"tiles":[[{"type":1,"x":0,"y":0},{"type":2,"x":0,"y":1}]]},
    "blocks":[{"index":0,"wait_posi_x":4,"wait_posi_y":2,"hint_posi_x":-1,"hint_posi_y":5,
               "tiles":[{"x":0,"y":0},{"x":-1,"y":2}],"color":"red"}]})";
  TableStage stage;
  std::string error;
  ASSERT_TRUE(jsonread::ParseText(text, stage, &error)) << error;
  EXPECT_EQ(stage.index, 3);
  EXPECT_TRUE(stage.isEvenMap);
  ASSERT_EQ(stage.map.tiles.size(), 1u);
  ASSERT_EQ(stage.map.tiles[0].size(), 2u);
  EXPECT_EQ(stage.map.tiles[0][1].type, MAP_TILE_TYPE::OBSTACLE);
  EXPECT_EQ(stage.map.tiles[0][1].y, 1);
  ASSERT_EQ(stage.blocks.size(), 1u);
  EXPECT_EQ(stage.blocks[0].wait_posi_x, 4);
  EXPECT_EQ(stage.blocks[0].hint_posi_x, -1);
  ASSERT_EQ(stage.blocks[0].tiles.size(), 2u);
  EXPECT_EQ(stage.blocks[0].tiles[1], (TableBlockTile{-1, 2}));
}

TEST(TableJson, MissingKeysKeepDefaults) {
  TableStage stage;
  ASSERT_TRUE(jsonread::ParseText(R"({"blocks":[{}]})", stage));
  EXPECT_FALSE(stage.isEvenMap);
  EXPECT_TRUE(stage.map.tiles.empty());
  ASSERT_EQ(stage.blocks.size(), 1u);
  EXPECT_EQ(stage.blocks[0].hint_posi_x, 0);
  EXPECT_TRUE(stage.blocks[0].tiles.empty());
}

TEST(TableJson, WrongTypesFailAndNameTheKey) {
  struct Case {
    const char* text;
    const char* where;
  };
  // 4294967296 is 2 to the power 32 and would turn into 0 if narrowed to 32 bits first, so the
  // range has to be checked before the conversion. Likewise 1.5 must not be cut to 1. The bare
  // array has no key to name, hence the fixed text for the top level.
  const Case cases[] = {
      {R"({"index":"3"})", "index"},
      {R"({"isEvenMap":1})", "isEvenMap"},
      {R"({"blocks":{}})", "blocks"},
      {R"({"blocks":[{"tiles":[{"x":1.5}]}]})", "blocks[0].tiles[0].x"},
      {R"({"map":{"tiles":[[{"type":null}]]}})", "map.tiles[0][0].type"},
      {R"({"index":4294967296})", "index"},
      {R"([1,2])", "(top level)"},
      {R"({"index":1)", "not valid JSON"},
  };
  for (const auto& c : cases) {
    TableStage stage;
    std::string error;
    EXPECT_FALSE(jsonread::ParseText(c.text, stage, &error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
  }
}

// A stage table with a number the grid arithmetic cannot take is refused whole, naming the key; before, such
// a table was accepted and the positions overflowed int (an abort in the sanitized build).
TEST(TableJson, StageValuesOutsideTheBoardAndTheWaitingGridFailTheTable) {
  // The text in keys is pasted before "tiles", so it must end with a comma. It repeats a key
  // already written, and the later value wins: for wait_posi_x the block says 1 and then 17, and
  // 17 is what gets checked.
  auto block = [](const std::string& keys) {
    return R"({"blocks":[{"index":0,"wait_posi_x":1,"wait_posi_y":1,"hint_posi_x":1,"hint_posi_y":1,)" +
           keys + R"("tiles":[{"x":0,"y":0}]}]})";
  };
  struct Case {
    std::string text;
    const char* where;
  };
  // The limits differ by field: tile offsets may be negative, waiting places run 0..16 and
  // solution columns 0..8. With one block in the list its index can only be 0. The map lists are
  // limited in length too, so ten entries are refused even though all of them are empty.
  const Case cases[] = {
      {R"({"blocks":[{"tiles":[{"x":100000000,"y":5}]}]})",
       "blocks[0].tiles[0].x: 100000000 is outside -16..16"},
      {R"({"blocks":[{"tiles":[{"x":0,"y":-2147483648}]}]})", "blocks[0].tiles[0].y"},
      {block(R"("wait_posi_x":17,)"), "blocks[0].wait_posi_x: 17 is outside 0..16"},
      {block(R"("wait_posi_y":-1,)"), "blocks[0].wait_posi_y"},
      {block(R"("hint_posi_x":9,)"), "blocks[0].hint_posi_x: 9 is outside 0..8"},
      {block(R"("hint_posi_y":2147483647,)"), "blocks[0].hint_posi_y"},
      {block(R"("index":1,)"), "blocks[0].index: 1 is outside 0..0"},
      {R"({"map":{"tiles":[[{"type":1,"x":9,"y":0}]]}})", "map.tiles[0][0].x: 9 is outside 0..8"},
      {R"({"map":{"tiles":[[{"type":1,"x":0,"y":6}]]}})", "map.tiles[0][0].y"},
      {R"({"map":{"tiles":[[{"type":3,"x":0,"y":0}]]}})", "map.tiles[0][0].type"},
      {R"({"map":{"tiles":[[],[],[],[],[],[],[],[],[],[]]}})", "map.tiles: 10 entries, more than the 9"},
      {R"({"map":{"tiles":[[{},{},{},{},{},{},{}]]}})", "map.tiles[0]: 7 cells"},
  };
  for (const auto& c : cases) {
    TableStage stage;
    std::string error;
    EXPECT_FALSE(jsonread::ParseText(c.text, stage, &error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
  }
  // A block without a solution place may say any negative column; its row is then never used.
  TableStage stage;
  // The negative column switches the row check off: 99 passes here, while 2147483647 was refused
  // above beside column 1.
  EXPECT_TRUE(jsonread::ParseText(block(R"("hint_posi_x":-2147483648,"hint_posi_y":99,)"), stage));
}

// In a list of other records a row out of range is dropped and reported, and the rows around it stay.
TEST(TableJson, ARowOutOfRangeIsDroppedAndTheOthersKept) {
  std::vector<TableThemeInfo> rows;
  jsonread::Error error;
  // ReadText returns true although a row was dropped, so the loss shows only in error.skipped. The
  // path there counts rows of the text: the dropped row is [1], a position that theme 103 now
  // holds in rows.
  ASSERT_TRUE(jsonread::ReadText(
      R"([{"index":101,"open":0},{"index":102,"open":-2147483648},{"index":103,"open":5}])", rows, error));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].index, 101);
  EXPECT_EQ(rows[1].index, 103);
  ASSERT_EQ(error.skipped.size(), 1u);
  EXPECT_EQ(error.skipped[0], "[1].open: -2147483648 is outside 0..1000000");

  std::vector<TableModeInfo> modes;
  // Only the record that is out of range goes: theme 1 is dropped for its stageCount and mode 1
  // stays with theme 2, whereas mode 7 is dropped whole.
  ASSERT_TRUE(jsonread::ParseText(R"([{"index":1,"themes":[{"index":1,"stageCount":2147483647},
    {"index":2,"stageCount":40}]},{"index":7,"themes":[]}])",
                                  modes));
  ASSERT_EQ(modes.size(), 1u);
  ASSERT_EQ(modes[0].themes.size(), 1u);
  EXPECT_EQ(modes[0].themes[0].index, 2);
}

TEST(TableJson, ThemeSortTakesTheThemeIndexFromTheKey) {
  std::vector<TableThemeSort> rows;
  ASSERT_TRUE(jsonread::ParseText(R"([{"theme":307,"order":2},{"theme":116,"order":1}])", rows));
  ASSERT_EQ(rows.size(), 2u);
  // The index is the last two digits of the key, 307 giving 7. Rows keep the order of the text and
  // are not sorted by their order field.
  EXPECT_EQ(rows[0].theme_index, 7);
  EXPECT_EQ(rows[1].theme_index, 16);
  EXPECT_EQ(ThemeKey(MODE_TYPE::TRICK, 7), 307);
  EXPECT_EQ(ThemeKey(MODE_TYPE::TRICK, 16), 316);
  EXPECT_EQ(ThemeIndexOfKey(316), 16);
  // Past two digits a theme has no key: CLASSIC 100 must not become DOUBLE 0 (200) nor "1100".
  EXPECT_EQ(ThemeKey(MODE_TYPE::CLASSIC, 99), 199);
  EXPECT_EQ(ThemeKey(MODE_TYPE::CLASSIC, 100), -1);
  EXPECT_EQ(ThemeKey(MODE_TYPE::CLASSIC, -1), -1);
}

TEST(TableJson, OtherTablesRoundTrip) {
  std::vector<AchievementTableData> rows(1);
  rows[0] = {7, ACHIEVEMENT_TYPE::CLEAR_THEME, false, 1, MODE_TYPE::DOUBLE, 4};
  nlohmann::json j = rows;
  std::vector<AchievementTableData> back;
  ASSERT_TRUE(jsonread::ParseText(j.dump(), back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].type, ACHIEVEMENT_TYPE::CLEAR_THEME);
  EXPECT_EQ(back[0].mode, MODE_TYPE::DOUBLE);
  EXPECT_EQ(back[0].theme, 4);

  std::vector<TableDaily> daily;
  ASSERT_TRUE(jsonread::ParseText(R"([{"index":1,"name":4,"map":"101, 102,203","open":10}])", daily));
  EXPECT_EQ(daily[0].name, DAILY_MISSION_TYPE::MASTER);

  ClearBlockData placed;
  ASSERT_TRUE(jsonread::ParseText(nlohmann::json(ClearBlockData(2, 5, 1)).dump(), placed));
  EXPECT_EQ(placed, ClearBlockData(2, 5, 1));
}

TEST(TableJson, DailyMapNamesModeAndTheme) {
  // Starts at -1 so that the check for 0 proves the parser writes the count even when every key is
  // good.
  int bad = -1;
  auto refs = ParseDailyMap("101, 102,203 , 316", &bad);
  ASSERT_EQ(refs.size(), 4u);
  EXPECT_EQ(refs[0].mode, MODE_TYPE::CLASSIC);
  EXPECT_EQ(refs[0].theme_index, 1);
  EXPECT_EQ(refs[2].mode, MODE_TYPE::DOUBLE);
  EXPECT_EQ(refs[2].theme_index, 3);
  EXPECT_EQ(refs[3].theme_index, 16);
  EXPECT_EQ(bad, 0);

  // A theme index past two digits names no theme: counted as a bad key.
  refs = ParseDailyMap("199,1100", &bad);
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].theme_index, 99);
  EXPECT_EQ(bad, 1);

  // Three entries are bad: the empty one between the commas, x2, and 3, which has no mode digit.
  // Key 101 is still returned.
  refs = ParseDailyMap("101,,x2,3", &bad);
  EXPECT_EQ(refs.size(), 1u);
  EXPECT_EQ(bad, 3);
  EXPECT_TRUE(ParseDailyMap("  ", &bad).empty());
  EXPECT_EQ(bad, 0);
}

// A get call has nowhere to put an error text, so a wrong type must come out as an exception, here
// std::invalid_argument and not one of the json library's own types.
TEST(TableJson, FromJsonThrowsOnWrongTypeForGetCallers) {
  auto j = nlohmann::json::parse(R"({"x":"1"})");
  EXPECT_THROW(j.get<TableBlockTile>(), std::invalid_argument);
  EXPECT_EQ(nlohmann::json::parse(R"({"x":1,"y":-2})").get<TableBlockTile>(), (TableBlockTile{1, -2}));
}

// The level check: each stage rule on a broken copy of a good stage, the table rules on a copy of the
// shipped folder, and malformed JSON from the shared test corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/base/Files.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Verify.h"

namespace fs = std::filesystem;

namespace {

const std::string kShipped = std::string(HEXFIT_SOURCE_ASSETS) + "/Tables";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// read or parse the caller therefore still gets a stage, one that may be empty or incomplete.
TableStage LoadShipped(const std::string& file) {
  auto text = engine::Files::ReadText(kShipped + "/" + file);
  TableStage stage;
  EXPECT_TRUE(text && jsonread::ParseText(*text, stage)) << file;
  return stage;
}

// Problems are texts of the form "rule: details". rfind with position 0 matches only at the start,
// and the added colon keeps a rule from matching a longer name that begins the same way.
bool HasRule(const std::vector<std::string>& problems, const std::string& rule) {
  for (const auto& p : problems)
    if (p.rfind(rule + ":", 0) == 0) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST(VerifyStage, ShippedStagesPass) {
  // The braces hold mode, theme and stage number, the same three numbers as in the file name: {1,
  // 1, 1} for map_01_01_001.
  EXPECT_TRUE(CheckStage(LoadShipped("mode_01/theme_01/map_01_01_001.json"), {1, 1, 1}).empty());
  EXPECT_TRUE(CheckStage(LoadShipped("mode_03/theme_05/map_03_05_040.json"), {3, 5, 40}).empty());
}

TEST(VerifyStage, EachBrokenRuleIsReported) {
  const TableStage good = LoadShipped("mode_01/theme_06/map_01_06_012.json");
  // The unbroken stage must pass first; otherwise a rule reported below might not come from the
  // change made by the case.
  ASSERT_TRUE(CheckStage(good, {1, 6, 12}).empty());
  struct Case {
    const char* what;
    const char* rule;
    std::function<void(TableStage&)> breakit;
  };
  // Each case names the rule that has to appear, and other rules may appear beside it, since one
  // edit can break several: a block moved off the board can also leave cells uncovered.
  const std::vector<Case> cases = {
      {"stage number", "index", [](TableStage& s) { s.index = 13; }},
      {"unknown cell type", "board",
       [](TableStage& s) { s.map.tiles[0][0].type = static_cast<MAP_TILE_TYPE>(5); }},
      {"a missing column", "board", [](TableStage& s) { s.map.tiles.pop_back(); }},
      {"a short column", "board", [](TableStage& s) { s.map.tiles[3].pop_back(); }},
      {"a cell naming another place", "board", [](TableStage& s) { s.map.tiles[2][1].x = 3; }},
      {"a block index twice", "blocks", [](TableStage& s) { s.blocks[1].index = s.blocks[0].index; }},
      {"a block index out of range", "blocks", [](TableStage& s) { s.blocks[0].index = 40; }},
      {"too many blocks", "blocks",
       [](TableStage& s) {
         while (s.blocks.size() < 10) {
           s.blocks.push_back(s.blocks[0]);
           // Each copy gets its position as its index, so the tenth block has index 9 and the
           // copies do not all repeat the index of block 0.
           s.blocks.back().index = static_cast<int>(s.blocks.size()) - 1;
         }
       }},
      {"a block without tiles", "blocks", [](TableStage& s) { s.blocks[0].tiles.clear(); }},
      {"a repeated tile", "blocks", [](TableStage& s) { s.blocks[0].tiles.push_back(s.blocks[0].tiles[0]); }},
      {"no solution position", "solution", [](TableStage& s) { s.blocks[0].hint_posi_x = -1; }},
      {"a solution off the board", "solution", [](TableStage& s) { s.blocks[0].hint_posi_y = 6; }},
      {"a solution moved by one", "solution", [](TableStage& s) { s.blocks[0].hint_posi_x += 1; }},
      {"a waiting place outside", "waiting", [](TableStage& s) { s.blocks[0].wait_posi_x = 30; }},
      {"two blocks on one waiting place", "waiting",
       [](TableStage& s) {
         s.blocks[1].wait_posi_x = s.blocks[0].wait_posi_x;
         s.blocks[1].wait_posi_y = s.blocks[0].wait_posi_y;
       }},
      {"an extra playable cell", "solvable",
       [](TableStage& s) {
         for (auto& column : s.map.tiles)
           for (auto& cell : column)
             if (cell.type == MAP_TILE_TYPE::EMPTY) {
               // Returning after the first empty cell adds exactly one playable cell. The tiles of
               // the blocks no longer add up to the number of cells, so no layout can cover the
               // board.
               cell.type = MAP_TILE_TYPE::ENABLE;
               return;
             }
       }},
  };
  for (const auto& c : cases) {
    // Every case starts from a new copy, so the damage does not add up from one case to the next.
    TableStage broken = good;
    c.breakit(broken);
    auto problems = CheckStage(broken, {1, 6, 12});
    EXPECT_TRUE(HasRule(problems, c.rule)) << c.what << " ->\n" << Joined(problems);
  }
}

TEST(VerifyStage, TheSolverDoesNotTrustTheFile) {
  // Swapping the solution positions of two differently shaped blocks breaks the file's solution only.
  TableStage stage = LoadShipped("mode_01/theme_09/map_01_09_020.json");
  // Board and block shapes stay as they were, so a layout still exists and the search must find it
  // without the stored positions. Only the rule that replays those positions may complain.
  std::swap(stage.blocks[0].hint_posi_x, stage.blocks[1].hint_posi_x);
  std::swap(stage.blocks[0].hint_posi_y, stage.blocks[1].hint_posi_y);
  auto problems = CheckStage(stage, {1, 9, 20});
  EXPECT_TRUE(HasRule(problems, "solution")) << Joined(problems);
  EXPECT_FALSE(HasRule(problems, "solvable")) << Joined(problems);
}

TEST(VerifyStage, TutorialStagesKeepTheirCells) {
  TableStage stage = LoadShipped("mode_01/theme_01/map_01_01_002.json");
  ASSERT_EQ(stage.blocks.size(), 2u);
  EXPECT_TRUE(CheckStage(stage, {1, 1, 2}).empty());
  // The same board checked as stage 1 of the theme wants the first tutorial's cells.
  stage.index = 1;
  // The index was changed together with the key, so the number rule is satisfied and the tutorial
  // rule has to be what tells the two stages apart.
  EXPECT_TRUE(HasRule(CheckStage(stage, {1, 1, 1}), "tutorial"));
  // A third block is not allowed in a tutorial stage.
  stage.index = 2;
  stage.blocks.push_back(stage.blocks[0]);
  // The new block takes the next free index, 2, so that its number is not a further fault. It
  // still shares a waiting place with block 0, which is why only the presence of the tutorial rule
  // is checked.
  stage.blocks.back().index = 2;
  EXPECT_TRUE(HasRule(CheckStage(stage, {1, 1, 2}), "tutorial"));
}

TEST(VerifyStage, SignatureIgnoresAnchorsAndOrder) {
  TableStage a = LoadShipped("mode_02/theme_03/map_02_03_007.json");
  TableStage b = a;
  // The copy holds the same puzzle with its blocks listed backwards and each waiting place moved
  // by one, neither of which may change the signature.
  std::reverse(b.blocks.begin(), b.blocks.end());
  for (auto& block : b.blocks) block.wait_posi_x += 1;
  EXPECT_EQ(StageSignature(a), StageSignature(b));
  // Changing the type of a single cell makes it a different board, so the signature must differ.
  b.map.tiles[0][0].type = MAP_TILE_TYPE::OBSTACLE;
  EXPECT_NE(StageSignature(a), StageSignature(b));
}

TEST(VerifyStage, StageFileTextReadsBack) {
  TableStage a = LoadShipped("mode_03/theme_02/map_03_02_017.json");
  TableStage b;
  ASSERT_TRUE(jsonread::ParseText(StageFileText(a), b));
  // Comparing the texts, not the structures, covers everything the writer puts out: a field lost
  // or altered in reading would change the second text.
  EXPECT_EQ(StageFileText(a), StageFileText(b));
}

// Copying the shipped tables is done once for the whole suite, so the tests share one folder. A
// test that changes a table must go through Replace, which lets TearDown restore it for the next
// test.
class VerifyFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    dir_ = (fs::temp_directory_path() / ("hexfit_verify_" + std::to_string(::getpid()))).string();
    fs::remove_all(dir_);
    fs::copy(kShipped, dir_, fs::copy_options::recursive);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }
  // Replaces one table for the test and puts the shipped one back afterwards.
  void Replace(const std::string& name, const std::string& text) {
    replaced_.push_back(name);
    // The stream is a temporary, so it is closed and its text flushed at the end of this
    // statement, before VerifyTables reads the file.
    std::ofstream(dir_ + "/" + name) << text;
  }
  void TearDown() override {
    // The replaced file still exists in the copy, and copy_file treats that as an error unless it
    // is told to overwrite.
    for (const auto& name : replaced_)
      fs::copy_file(kShipped + "/" + name, dir_ + "/" + name, fs::copy_options::overwrite_existing);
  }
  static bool Mentions(const VerifyReport& r, const std::string& fragment) {
    for (const auto& l : r.lines)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
  static std::string dir_;
  std::vector<std::string> replaced_;
};
std::string VerifyFolder::dir_;

TEST_F(VerifyFolder, ShippedCopyPasses) {
  VerifyReport r = VerifyTables(dir_);
  EXPECT_TRUE(r.ok()) << Joined(r.lines);
  // A lower bound, so stages can be added to the shipped tables without changing the test, while a
  // run that skipped a large part of them would fail.
  EXPECT_GE(r.stages_verified, 1040);
}

TEST_F(VerifyFolder, TableRulesAreReported) {
  struct Case {
    const char* file;
    const char* text;
    const char* fragment;
  };
  // Every text replaces a whole table, so one edit can cause several report lines and only a
  // fragment of one is looked for. For example, a stageCount of 41 makes the check ask for
  // map_01_01_041.json, which is not in the folder, and "101,199" names one stage that exists and
  // one that does not.
  const Case cases[] = {
      {"daily.json", R"([{"index":1,"name":0,"map":"101,199","open":0}])", "199, which does not exist"},
      {"daily.json", R"([{"index":1,"name":4,"map":"101","open":0}])", "wants 8 to 9 blocks"},
      {"daily.json", R"([{"index":1,"name":0,"map":"102","open":3}])", "EASY must be free"},
      {"theme.json", R"([{"index":101,"theme":"Very Easy","open":0}])", "no row for theme 102"},
      {"theme.json", R"([{"index":101,"theme":"Junior","open":0}])", "no Classic title image"},
      {"sort_classic.json", R"([{"theme":102,"order":1},{"theme":101,"order":2}])", "must come first"},
      {"achievement.json", R"([{"index":1,"type":0,"clear":1}])",
       "CLEAR_THEME achievements, exactly one wanted"},
      {"mission.json", R"([{"index":1,"name":"x","reward":1}])", "has no row in mission"},
      {"info.json", "[{\"index\":1,\"themes\":[{\"index\":1,\"stageCount\":41}]}]",
       "map_01_01_041.json: missing"},
      {"info.json", "{\"index\":", "unreadable"},
  };
  for (const auto& c : cases) {
    Replace(c.file, c.text);
    VerifyReport r = VerifyTables(dir_);
    EXPECT_FALSE(r.ok()) << c.file << " " << c.text;
    EXPECT_TRUE(Mentions(r, c.fragment)) << c.fragment << "\n" << Joined(r.lines);
    // Called by hand to put the shipped table back between cases, because the framework runs it
    // only once, at the end of the test. Clearing the list afterwards keeps each round to its own
    // file.
    TearDown();
    replaced_.clear();
  }
}

TEST_F(VerifyFolder, BrokenStageFileIsNamedAndCounted) {
  // This is well-formed JSON with a string where the tile array belongs, so it is refused by the
  // reader with the path of the field, and the other stages are still counted as good.
  Replace("mode_02/theme_04/map_02_04_033.json", R"({"index":33,"map":{"tiles":"none"}})");
  VerifyReport r = VerifyTables(dir_);
  EXPECT_EQ(r.stages_failed, 1);
  EXPECT_TRUE(Mentions(r, "map_02_04_033.json: unreadable: map.tiles: expected an array")) << Joined(r.lines);
}

// Coordinates near the int limit used to overflow the grid arithmetic inside the check (an abort in the
// sanitized build); now the stage and the table rows are reported like any other broken rule.
TEST_F(VerifyFolder, CoordinatesBeyondTheBoardAreReportedNotComputed) {
  Replace(
      "mode_01/theme_02/map_01_02_007.json",
      R"({"index":7,"blocks":[{"index":0,"hint_posi_x":1,"hint_posi_y":1,"tiles":[{"x":2147483647,"y":0}]}]})");
  // The first two themes keep their 40 stages so that stage 7 of theme 2 is still visited. Only
  // the third count is out of range, and the report has to name it by its position, [0].themes[2].
  Replace("info.json", R"([{"index":1,"themes":[{"index":1,"stageCount":40},{"index":2,"stageCount":40},
    {"index":3,"stageCount":2147483647}]}])");
  VerifyReport r = VerifyTables(dir_);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(
      Mentions(r, "map_01_02_007.json: unreadable: blocks[0].tiles[0].x: 2147483647 is outside -16..16"))
      << Joined(r.lines);
  EXPECT_TRUE(Mentions(r, "info.json: out of range: [0].themes[2].stageCount: 2147483647 is outside 0..1000"))
      << Joined(r.lines);

  TableStage stage = LoadShipped("mode_01/theme_06/map_01_06_012.json");
  // No reader has checked this value, so CheckStage has to test the range itself before using the
  // coordinate in grid arithmetic. The problem appears under the blocks rule with the path of the
  // field.
  stage.blocks[0].tiles[0].x = 100000000;  // built in memory, not read: the check still looks first
  const auto problems = CheckStage(stage, {1, 6, 12});
  EXPECT_TRUE(HasRule(problems, "blocks")) << Joined(problems);
  EXPECT_NE(Joined(problems).find("out of range: blocks[0].tiles[0].x"), std::string::npos)
      << Joined(problems);
}

// Every file of the JSON test corpus, used as a stage and as every other table, is reported, never a crash.
TEST(VerifyCorpus, MalformedJsonNeverCrashes) {
  const fs::path corpus = HEXFIT_JSON_CORPUS;
  // The corpus is optional: without the folder the test is skipped, not failed.
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "JSON test corpus not found at " << corpus.string();
  const fs::path dir = fs::temp_directory_path() / ("hexfit_corpus_" + std::to_string(::getpid()));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // The folder is built anew for each corpus file, so nothing from the previous round can affect
    // the result.
    fs::remove_all(dir);
    fs::create_directories(dir / "mode_01/theme_01");
    // This one table is valid and announces a single stage, so the check gets as far as opening
    // the stage file that holds the corpus bytes.
    std::ofstream(dir / "info.json") << R"([{"index":1,"themes":[{"index":1,"stageCount":1}]}])";
    // Binary mode on both reading and writing passes the bytes on unchanged, including line
    // endings and invalid text.
    std::ofstream(dir / "mode_01/theme_01/map_01_01_001.json", std::ios::binary) << content.str();
    for (const char* name :
         {"theme", "sort_classic", "sort_double", "sort_trick", "daily", "mission", "achievement"})
      std::ofstream(dir / (std::string(name) + ".json"), std::ios::binary) << content.str();
    VerifyReport r = VerifyTables(dir.string());
    // Here stages_verified counts the stages examined, whatever the outcome, so the one bad stage
    // appears in both counters.
    EXPECT_EQ(r.stages_verified, 1) << entry.path();
    EXPECT_EQ(r.stages_failed, 1) << entry.path();
    EXPECT_FALSE(r.ok());
    ++files;
  }
  fs::remove_all(dir);
  // Guards against an empty or nearly empty corpus folder, where the loop would check almost
  // nothing and still pass.
  EXPECT_GT(files, 100);
}

/*
 * Checks stage files and their companion tables against the game's rules and gathers each breach
 * as a line of text in a VerifyReport. VerifyTables drives the work: the mode table yields the
 * themes and stages to visit, each stage file is parsed, handed to CheckStage and compared with
 * earlier ones through StageSignature, and the other tables are then held against the same set of
 * themes. The order matters, because the block counts gathered from the stages are what the daily
 * missions are judged by later. A failure is noted and checking goes on, except where the input of
 * a later step is already known to be unusable.
 */
#include "tools/levels/Verify.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/HexGrid.h"
#include "core/TableInfo.h"
#include "core/TableManager.h"
#include "engine/base/Files.h"
#include "tools/levels/Solver.h"

namespace {

// The board is stored column first, as tiles[x][y], so x stays below kW and y below kH. Some
// messages in CheckStage spell these sizes out as 9 and 6, so they have to change together with
// the constants.
constexpr int kW = TableManager::m_map_max_x;
constexpr int kH = TableManager::m_map_max_y;
constexpr int kWaitW = TableManager::m_wait_max_x;
constexpr int kWaitH = TableManager::m_wait_max_y;
// The smaller of the two limits wins: a stage may have neither more than 9 blocks nor more blocks
// than there are colors.
constexpr int kMaxBlocks = std::min(TableManager::m_block_color_count, 9);

// The tutorial's accepted drop cells: stage -> anchors of blocks 0 and 1.
const std::map<int, std::pair<GridCell, GridCell>> kTutorialCells = {{1, {{1, 3}, {5, 2}}},
                                                                     {2, {{2, 1}, {3, 1}}}};

// Since dir already stands for the Tables folder, the leading "Tables/" is cut from the asset path
// by its length. This relies on StagePath returning a path that begins with exactly that prefix.
std::string StageFile(const std::string& dir, const StageId& id) {
  // The asset path of the game's store, below the Tables folder.
  std::string asset = TableManager::StageData::StagePath(static_cast<MODE_TYPE>(id.mode), id.theme, id.stage);
  return engine::Files::Join(dir, asset.substr(std::string("Tables/").size()) + ".json");
}

// Returns false only when the file is missing or cannot be parsed. Rows that the reader skipped
// are counted as failures but still give true, so the caller goes on to check the rows that
// remain.
template <class T>
bool ReadTable(const std::string& dir, const std::string& name, T& out, VerifyReport& report) {
  std::string path = engine::Files::Join(dir, name + ".json");
  auto text = engine::Files::ReadText(path);
  if (!text) {
    report.lines.push_back(path + ": missing: the table is required");
    ++report.table_failures;
    return false;
  }
  jsonread::Error error;
  if (!jsonread::ReadText(*text, out, error)) {
    report.lines.push_back(path + ": unreadable: " + error.message);
    ++report.table_failures;
    return false;
  }
  // The game would drop these rows; here each is a failure of the table.
  for (const auto& why : error.skipped) {
    report.lines.push_back(path + ": out of range: " + why);
    ++report.table_failures;
  }
  return true;
}

const char* ModeName(int mode) {
  switch (mode) {
    case 1:
      return "Classic";
    case 2:
      return "Double";
    case 3:
      return "Trick";
    default:
      return "?";
  }
}

}  // namespace

// A type outside the five cases gets a maximum of -1, which every real block count exceeds, so no
// theme could satisfy it. VerifyTables rejects unknown types before it asks.
BlockRange DailyBlockRange(DAILY_MISSION_TYPE type) {
  switch (type) {
    case DAILY_MISSION_TYPE::EASY:
      return {3, 6};
    case DAILY_MISSION_TYPE::NORMAL:
      return {5, 6};
    case DAILY_MISSION_TYPE::JUNIOR:
      return {4, 6};
    case DAILY_MISSION_TYPE::HARD:
      return {6, 8};
    case DAILY_MISSION_TYPE::MASTER:
      return {8, 9};
  }
  return {0, -1};
}

// The match is exact and case-sensitive, and each mode has its own set: "Junior1" is accepted for
// Classic and Trick, but Double knows only the plain "Junior". A new title image needs its name
// added here, or VerifyTables reports the theme that uses it.
bool HasTitleSprite(MODE_TYPE mode, const std::string& name) {
  static const std::set<std::string> classic = {
      "Very Easy", "Easy",   "Novice",  "Beginner1", "Beginner2", "Junior1",  "Junior2", "Senior1", "Senior2",
      "Superior",  "Expert", "Rookie1", "Rookie2",   "Veteran1",  "Veteran2", "Novice1", "Novice2"};
  static const std::set<std::string> twin = {"Junior", "Senior1", "Senior2", "Superior", "Novice"};
  static const std::set<std::string> trick = {"Junior1", "Junior2", "Senior", "Superior", "Novice"};
  switch (mode) {
    case MODE_TYPE::CLASSIC:
      return classic.count(name) > 0;
    case MODE_TYPE::DOUBLE:
      return twin.count(name) > 0;
    case MODE_TYPE::TRICK:
      return trick.count(name) > 0;
    default:
      return false;
  }
}

// Writes the cell types as one digit each, column by column, followed by the tile list of every
// block. Block indices, waiting positions and solution positions are left out, so two stages that
// differ only in those count as the same puzzle.
std::string StageSignature(const TableStage& stage) {
  std::string sig;
  for (const auto& column : stage.map.tiles)
    for (const auto& cell : column) sig += static_cast<char>('0' + static_cast<int>(cell.type));
  std::vector<std::string> shapes;
  for (const auto& block : stage.blocks) {
    std::string s;
    for (const auto& t : CanonicalShape(block.tiles)) s += fmt::format("{},{};", t.x, t.y);
    shapes.push_back(s);
  }
  // Sorting removes the influence of the order in which the file lists its blocks; without it a
  // reshuffled copy would get a different text.
  std::sort(shapes.begin(), shapes.end());
  for (const auto& s : shapes) sig += "|" + s;
  return sig;
}

// Runs the rules in groups and returns all the problems found, or an empty list for a stage that
// passes. The flags board_ok and blocks_ok say whether the data is well formed enough for the
// later groups, which use its coordinates and block indices directly.
std::vector<std::string> CheckStage(const TableStage& stage, const StageId& id) {
  std::vector<std::string> problems;
  auto fail = [&](const std::string& rule, const std::string& detail) {
    problems.push_back(rule + ": " + detail);
  };

  // Numbers beyond the board and the waiting grid would overflow the arithmetic below: the reader's own
  // ranges come first, and nothing else is checked on a stage that breaks them.
  jsonread::Error range_error;
  if (!CheckAllBounds(stage, range_error)) {
    // The message is expected to name the offending field, and the rule is picked from that text:
    // a message starting with "map" belongs to the board, one that mentions wait_posi to the
    // waiting area, one with hint_posi to the solution, and anything else to the blocks. Renaming
    // those fields in the reader would change the rule shown here.
    const std::string& where = range_error.message;
    const char* rule = where.rfind("map", 0) == 0                     ? "board"
                       : where.find("wait_posi") != std::string::npos ? "waiting"
                       : where.find("hint_posi") != std::string::npos ? "solution"
                                                                      : "blocks";
    fail(rule, "out of range: " + where);
    return problems;
  }

  if (stage.index != id.stage)
    fail("index", fmt::format("the file says {}, its name says {}", stage.index, id.stage));

  // The board: all 9 x 6 cells, each repeating its indices.
  bool board_ok = static_cast<int>(stage.map.tiles.size()) == kW;
  if (!board_ok) fail("board", fmt::format("{} columns listed, 9 required", stage.map.tiles.size()));
  int enable_count = 0;
  for (int x = 0; board_ok && x < kW; ++x) {
    const auto& column = stage.map.tiles[x];
    // One column of the wrong length ends the board check, because the later steps index
    // tiles[x][y] over the full size without looking again.
    if (static_cast<int>(column.size()) != kH) {
      fail("board", fmt::format("column {} lists {} cells, 6 required", x, column.size()));
      board_ok = false;
      break;
    }
    for (int y = 0; y < kH; ++y) {
      const auto& cell = column[y];
      // A wrong coordinate or type is reported but leaves board_ok true: the flag vouches only for
      // the dimensions, and the position in the arrays, not the stored x and y, decides which cell
      // is meant.
      if (cell.x != x || cell.y != y)
        fail("board", fmt::format("cell [{}][{}] says it is ({}, {})", x, y, cell.x, cell.y));
      int type = static_cast<int>(cell.type);
      if (type < 0 || type > 2) fail("board", fmt::format("cell ({}, {}) has unknown type {}", x, y, type));
      if (cell.type == MAP_TILE_TYPE::ENABLE) ++enable_count;
    }
  }
  if (board_ok && enable_count == 0) fail("board", "no playable cell");

  // The blocks: indices 0 ... n-1 once each, tiles present and distinct.
  int n = static_cast<int>(stage.blocks.size());
  if (n == 0) fail("blocks", "the stage has no block");
  if (n > kMaxBlocks) fail("blocks", fmt::format("{} blocks, at most {}", n, kMaxBlocks));
  // Counts how often each index occurs. There are n blocks and n allowed indices, so if none is
  // out of range and none is repeated, none can be missing either: with three blocks indexed 0, 1,
  // 1 the gap at 2 shows up as the repeated 1.
  std::vector<int> seen(std::max(n, 0), 0);
  bool blocks_ok = n > 0 && n <= kMaxBlocks;
  for (const auto& block : stage.blocks) {
    // The range test has to come first, since the index is then used to address seen. Comparing
    // the count with exactly 2 reports a repeated index once, even if three blocks share it.
    if (block.index < 0 || block.index >= n) {
      fail("blocks", fmt::format("block index {} outside 0 ... {}", block.index, n - 1));
      blocks_ok = false;
    } else if (++seen[block.index] == 2) {
      fail("blocks", fmt::format("block index {} used twice", block.index));
      blocks_ok = false;
    }
    if (block.tiles.empty()) {
      fail("blocks", fmt::format("block {} has no tile", block.index));
      blocks_ok = false;
    }
    // The set is new for each block, so only a repeat within one block counts here. Different
    // blocks may well use the same offsets.
    std::set<std::pair<int, int>> offsets;
    for (const auto& t : block.tiles) {
      if (!offsets.insert({t.x, t.y}).second) {
        fail("blocks", fmt::format("block {} repeats the tile ({}, {})", block.index, t.x, t.y));
        blocks_ok = false;
      }
    }
  }

  // The solution of the file: every block placed, every playable cell covered exactly once.
  if (board_ok && blocks_ok) {
    // Holds the index of the block that covers each cell, or -1 while it is free. Keeping the
    // index rather than a flag lets the overlap message name both blocks.
    std::vector<std::vector<int>> owner(kW, std::vector<int>(kH, -1));
    bool solution_ok = true;
    for (const auto& block : stage.blocks) {
      int ax = block.hint_posi_x, ay = block.hint_posi_y;
      // A negative x is read as "no position stored" and gets its own message; a negative y with a
      // valid x is treated as an anchor off the board.
      if (ax < 0) {
        fail("solution", fmt::format("block {} has no solution position", block.index));
        solution_ok = false;
        continue;
      }
      if (ax >= kW || ay < 0 || ay >= kH) {
        fail("solution", fmt::format("block {} is anchored off the board at ({}, {})", block.index, ax, ay));
        solution_ok = false;
        continue;
      }
      for (const auto& t : block.tiles) {
        // An anchor on the board does not guarantee that the tiles are, so every resulting cell is
        // tested. The bounds test must stay ahead of the next two, which use the cell to index
        // tiles and owner.
        GridCell c = TileCell(ax, ay, t.x, t.y);
        if (c.x < 0 || c.y < 0 || c.x >= kW || c.y >= kH) {
          fail("solution",
               fmt::format("block {} sticks out of the board at ({}, {})", block.index, c.x, c.y));
          solution_ok = false;
        } else if (stage.map.tiles[c.x][c.y].type != MAP_TILE_TYPE::ENABLE) {
          fail("solution",
               fmt::format("block {} lies on a cell that is not playable ({}, {})", block.index, c.x, c.y));
          solution_ok = false;
        } else if (owner[c.x][c.y] >= 0) {
          fail("solution",
               fmt::format("blocks {} and {} overlap at ({}, {})", owner[c.x][c.y], block.index, c.x, c.y));
          solution_ok = false;
        } else {
          owner[c.x][c.y] = block.index;
        }
      }
    }
    // A block that was missing or misplaced leaves holes of its own, so uncovered cells are looked
    // for only while no placement error has been found. Clearing solution_ok after the first hole
    // limits the report to one cell.
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y)
        if (stage.map.tiles[x][y].type == MAP_TILE_TYPE::ENABLE && owner[x][y] < 0 && solution_ok) {
          fail("solution", fmt::format("cell ({}, {}) stays uncovered", x, y));
          solution_ok = false;
        }

    // The solver's own answer, which must exist whatever the file claims.
    StageSolver solver(stage);
    // This runs even when the stored solution has just failed, which tells a stage with a wrong
    // hint from one that cannot be solved. Both flags are set by now, so the solver gets a
    // full-size board and at least one block.
    SolveResult solved = solver.Solve(1);
    if (solved.solutions == 0) fail("solvable", "the solver finds no way to cover the board");
  }

  // The waiting area: inside 17 x 6, no two blocks on one waiting cell.
  if (blocks_ok) {
    // Maps each waiting cell to the first block that occupies it. Only blocks_ok is required, so a
    // stage with a malformed board still has its waiting area checked.
    std::map<std::pair<int, int>, int> waiting;
    for (const auto& block : stage.blocks) {
      for (const auto& t : block.tiles) {
        GridCell c = TileCell(block.wait_posi_x, block.wait_posi_y, t.x, t.y);
        if (c.x < 0 || c.y < 0 || c.x >= kWaitW || c.y >= kWaitH) {
          fail("waiting",
               fmt::format("block {} sticks out of the waiting area at ({}, {})", block.index, c.x, c.y));
          continue;
        }
        auto [it, fresh] = waiting.emplace(std::make_pair(c.x, c.y), block.index);
        // emplace leaves an existing entry alone, so a cell claimed by blocks 0, 1 and 2 yields
        // two messages, both naming block 0 as the earlier owner. Tiles outside the area never
        // reach the map.
        if (!fresh && it->second != block.index)
          fail("waiting", fmt::format("blocks {} and {} overlap at waiting cell ({}, {})", it->second,
                                      block.index, c.x, c.y));
      }
    }
  }

  // The two tutorial stages: exactly blocks 0 and 1 at the cells the tutorial accepts.
  auto tutorial = kTutorialCells.find(id.stage);
  // The stage number alone would also match the first stages of other themes, so mode and theme
  // are tested as well. In stage 2, for example, block 0 must solve at (2, 1) and block 1 at (3,
  // 1).
  if (id.mode == static_cast<int>(MODE_TYPE::CLASSIC) && id.theme == 1 && tutorial != kTutorialCells.end()) {
    if (n != 2) {
      fail("tutorial", fmt::format("{} blocks, the tutorial needs exactly 2", n));
    } else {
      const GridCell want[2] = {tutorial->second.first, tutorial->second.second};
      for (const auto& block : stage.blocks) {
        // This part does not depend on blocks_ok, so an index may still be out of range here. It
        // was reported above and must not be used to address the two-element array.
        if (block.index < 0 || block.index > 1) continue;
        const GridCell& w = want[block.index];
        if (block.hint_posi_x != w.x || block.hint_posi_y != w.y)
          fail("tutorial", fmt::format("block {} solves at ({}, {}), the tutorial accepts ({}, {})",
                                       block.index, block.hint_posi_x, block.hint_posi_y, w.x, w.y));
      }
    }
  }
  return problems;
}

// A stage counts as failed once however many problems it has, while table_failures grows with
// every table problem. Either count makes the report not ok.
VerifyReport VerifyTables(const std::string& dir) {
  VerifyReport report;
  auto table_fail = [&](const std::string& name, const std::string& rule, const std::string& detail) {
    report.lines.push_back(engine::Files::Join(dir, name + ".json") + ": " + rule + ": " + detail);
    ++report.table_failures;
  };

  // The stages to check: those the mode table lists, or every stage file found when it is unusable.
  std::vector<TableModeInfo> modes;
  // Skipped rows still leave have_modes true; only a missing or unreadable table switches to the
  // stages found on disk.
  bool have_modes = ReadTable(dir, "info", modes, report);
  std::vector<StageId> ids;
  // The themes accepted from the mode table. Every later table is compared with this set, and
  // because it is ordered, their messages come out by mode and then by theme.
  std::set<std::pair<int, int>> themes;  // (mode, theme)
  std::map<std::pair<int, int>, int> stage_counts;
  if (have_modes) {
    std::set<int> mode_seen;
    for (const auto& mode : modes) {
      if (mode.index < 1 || mode.index > 3) {
        table_fail("info", "modes", fmt::format("unknown mode {}", mode.index));
        continue;
      }
      if (!mode_seen.insert(mode.index).second)
        table_fail("info", "modes", fmt::format("mode {} listed twice", mode.index));
      if (mode.themes.empty()) table_fail("info", "modes", fmt::format("mode {} has no theme", mode.index));
      for (const auto& theme : mode.themes) {
        if (theme.index < 1 || theme.index > 99) {
          table_fail("info", "themes",
                     fmt::format("mode {} theme index {} outside 1 ... 99", mode.index, theme.index));
          continue;
        }
        if (!themes.insert({mode.index, theme.index}).second)
          table_fail("info", "themes", fmt::format("mode {} lists theme {} twice", mode.index, theme.index));
        // Hint stages lie at one and two times the gap, so a theme shorter than twice the gap
        // would lack at least the second.
        if (theme.stageCount < 2 * TableManager::m_hint_stage_gap)
          table_fail(
              "info", "themes",
              fmt::format("mode {} theme {} has {} stages; every theme needs the hint stages {} and {}",
                          mode.index, theme.index, theme.stageCount, TableManager::m_hint_stage_gap,
                          2 * TableManager::m_hint_stage_gap));
        stage_counts[{mode.index, theme.index}] = theme.stageCount;
        // Stages are numbered from 1. The limit of 9999 keeps a huge count in the table from
        // filling the list, and a count of zero or less adds nothing.
        for (int s = 1; s <= theme.stageCount && s <= 9999; ++s) ids.push_back({mode.index, theme.index, s});
      }
    }
    for (int m = 1; m <= 3; ++m)
      if (!mode_seen.count(m))
        table_fail("info", "modes", fmt::format("mode {} ({}) is missing", m, ModeName(m)));
  }
  // Stage files that no table row reaches (or every file, when the mode table is unusable).
  std::set<std::string> expected;
  // Expected and found files are matched as plain text, so StageFile and the directory walk below
  // have to spell a path the same way.
  for (const auto& id : ids) expected.insert(StageFile(dir, id));
  std::error_code ec;
  std::vector<std::string> found_files;
  // The error_code forms keep a folder that cannot be opened from throwing: the walk then ends at
  // once and the file list stays empty.
  for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.rfind("map_", 0) == 0 && it->path().extension() == ".json")
      found_files.push_back(it->path().string());
  }
  // A directory is walked in no particular order. Sorting gives the same report on each run and,
  // without a mode table, also settles which of two identical stages is seen first.
  std::sort(found_files.begin(), found_files.end());
  for (const auto& file : found_files) {
    if (expected.count(file)) continue;
    int m = 0, t = 0, s = 0;
    std::string name = std::filesystem::path(file).stem().string();
    // A stem such as map_1_2_3 gives mode 1, theme 2 and stage 3. A file whose name does not yield
    // three numbers is passed over.
    if (std::sscanf(name.c_str(), "map_%d_%d_%d", &m, &t, &s) != 3) continue;
    if (have_modes) {
      report.lines.push_back(file + ": unlisted: no row of the mode table reaches this stage");
      ++report.table_failures;
    } else {
      ids.push_back({m, t, s});
    }
  }

  // Every stage, then duplicates across all of them.
  std::map<std::string, std::string> signatures;
  std::map<std::pair<int, int>, BlockRange> theme_blocks;  // block-count range seen per theme
  for (const auto& id : ids) {
    std::string path = StageFile(dir, id);
    // Counted before the file is opened, so missing and unreadable stages are part of the total as
    // well.
    ++report.stages_verified;
    auto text = engine::Files::ReadText(path);
    if (!text) {
      report.lines.push_back(path + ": missing: the mode table lists this stage");
      ++report.stages_failed;
      continue;
    }
    TableStage stage;
    std::string error;
    if (!jsonread::ParseText(*text, stage, &error)) {
      report.lines.push_back(path + ": unreadable: " + error);
      ++report.stages_failed;
      continue;
    }
    auto problems = CheckStage(stage, id);
    auto [it, fresh] = signatures.emplace(StageSignature(stage), path);
    if (!fresh) problems.push_back("duplicate: the same board and blocks as " + it->second);
    for (const auto& p : problems) report.lines.push_back(path + ": " + p);
    if (!problems.empty()) ++report.stages_failed;
    int n = static_cast<int>(stage.blocks.size());
    // The range has to start at this stage's own count: starting from the default of 0 would pin
    // the minimum at 0. Stages with 4, 6 and 5 blocks give {4, 4}, then {4, 6}, and the last
    // changes nothing. A stage that parses but breaks other rules is included.
    auto& range = theme_blocks.try_emplace({id.mode, id.theme}, BlockRange{n, n}).first->second;
    range.min = std::min(range.min, n);
    range.max = std::max(range.max, n);
  }
  // Everything below compares against the themes of the mode table. Without it the set is empty,
  // and each daily mission would be blamed for naming themes that do not exist.
  if (!have_modes) return report;

  // Theme names and prices.
  std::vector<TableThemeInfo> infos;
  if (ReadTable(dir, "theme", infos, report)) {
    for (const auto& [mode, theme] : themes) {
      // The theme table is keyed by mode and theme in one number, in which 101 stands for Classic
      // theme 1.
      int key = ThemeKey(static_cast<MODE_TYPE>(mode), theme);
      auto row =
          std::find_if(infos.begin(), infos.end(), [&](const TableThemeInfo& r) { return r.index == key; });
      if (row == infos.end()) {
        table_fail("theme", "themes", fmt::format("no row for theme {}", key));
        continue;
      }
      if (!HasTitleSprite(static_cast<MODE_TYPE>(mode), row->theme))
        table_fail("theme", "names",
                   fmt::format("theme {} is named \"{}\", which has no {} title image", key, row->theme,
                               ModeName(mode)));
      if (row->open < 0)
        table_fail("theme", "prices", fmt::format("theme {} costs {} stars", key, row->open));
    }
    const TableThemeInfo* first = nullptr;
    for (const auto& r : infos)
      if (r.index == 101) first = &r;
    if (first && first->open != 0)
      table_fail("theme", "prices", "Classic theme 1 must be free so the game opens with a mode");
  }

  // Display order, one table per mode; the prices rise along it.
  const char* sort_names[3] = {"sort_classic", "sort_double", "sort_trick"};
  for (int m = 1; m <= 3; ++m) {
    std::vector<TableThemeSort> sorts;
    if (!ReadTable(dir, sort_names[m - 1], sorts, report)) continue;
    // With the place first in the pair, sorting brings themes that share a place next to each
    // other, so comparing neighbours is enough to find them.
    std::vector<std::pair<int, int>> order;  // (order, theme)
    for (const auto& mode_theme : themes) {
      if (mode_theme.first != m) continue;
      const int theme = mode_theme.second;
      auto row = std::find_if(sorts.begin(), sorts.end(),
                              [&](const TableThemeSort& r) { return r.theme_index == theme; });
      if (row == sorts.end()) {
        table_fail(sort_names[m - 1], "order",
                   fmt::format("theme {} has no row", ThemeKey(static_cast<MODE_TYPE>(m), theme)));
        continue;
      }
      // The row was found by its theme_index, so its separate key is checked too: the hundreds
      // give the mode, and a key of 203 fits only the table of mode 2.
      if (row->theme / 100 != m)
        table_fail(sort_names[m - 1], "order", fmt::format("key {} belongs to another mode", row->theme));
      order.push_back({row->order, theme});
    }
    std::sort(order.begin(), order.end());
    for (size_t i = 1; i < order.size(); ++i)
      if (order[i].first == order[i - 1].first)
        table_fail(sort_names[m - 1], "order",
                   fmt::format("themes {} and {} share the place {}", order[i - 1].second, order[i].second,
                               order[i].first));
    if (m == 1 && !order.empty() && order[0].second != 1)
      table_fail(sort_names[0], "order", "Classic theme 1 holds the tutorial and must come first");
    // Starting at -1 lets a free first theme pass. Each price is compared with the highest so far,
    // so 0, 30, 20, 25 reports both 20 and 25; equal prices are accepted.
    int last_price = -1;
    for (const auto& [place, theme] : order) {
      int key = ThemeKey(static_cast<MODE_TYPE>(m), theme);
      auto row =
          std::find_if(infos.begin(), infos.end(), [&](const TableThemeInfo& r) { return r.index == key; });
      // A theme without a row has no price to compare, and its absence has already been reported
      // with the theme table.
      if (row == infos.end()) continue;
      if (row->open < last_price)
        table_fail(sort_names[m - 1], "prices",
                   fmt::format("theme {} costs {} stars, less than the theme before it", key, row->open));
      last_price = std::max(last_price, row->open);
    }
  }

  // Daily missions: five rows, each drawing from existing themes whose stages fit its description.
  std::vector<TableDaily> dailies;
  if (ReadTable(dir, "daily", dailies, report)) {
    std::set<int> types;
    for (const auto& d : dailies) {
      int type = static_cast<int>(d.name);
      // Unknown values are dropped here so that DailyBlockRange and the completeness check at the
      // end see only the five missions.
      if (type < 0 || type > 4) {
        table_fail("daily", "missions", fmt::format("row {} names unknown mission {}", d.index, type));
        continue;
      }
      if (!types.insert(type).second)
        table_fail("daily", "missions", fmt::format("mission {} listed twice", type));
      if (d.open < 0) table_fail("daily", "prices", fmt::format("mission {} costs {} stars", type, d.open));
      if (d.name == DAILY_MISSION_TYPE::EASY && d.open != 0)
        table_fail("daily", "prices", "EASY must be free");
      int bad = 0;
      auto refs = ParseDailyMap(d.map, &bad);
      if (bad > 0)
        table_fail("daily", "map",
                   fmt::format("mission {}: {} keys are not theme keys in \"{}\"", type, bad, d.map));
      if (refs.empty()) table_fail("daily", "map", fmt::format("mission {} names no theme", type));
      BlockRange want = DailyBlockRange(d.name);
      for (const auto& ref : refs) {
        int mode = static_cast<int>(ref.mode);
        int key = ThemeKey(ref.mode, ref.theme_index);
        if (!themes.count({mode, ref.theme_index})) {
          table_fail("daily", "map",
                     fmt::format("mission {} names theme {}, which does not exist", type, key));
          continue;
        }
        // A theme has no range if none of its stages could be parsed, and is then not judged.
        // Otherwise both ends must fit: EASY wants 3 to 6, so a theme with stages of 4 to 7 blocks
        // fails on the 7.
        auto seen_range = theme_blocks.find({mode, ref.theme_index});
        if (seen_range != theme_blocks.end() &&
            (seen_range->second.min < want.min || seen_range->second.max > want.max))
          table_fail("daily", "map",
                     fmt::format("mission {} wants {} to {} blocks; theme {} has stages of {} to {}", type,
                                 want.min, want.max, key, seen_range->second.min, seen_range->second.max));
      }
    }
    for (int t = 0; t < 5; ++t)
      if (!types.count(t)) table_fail("daily", "missions", fmt::format("mission {} is missing", t));
  }

  // Achievements: names and rules paired by index; one of each counter, one per theme.
  std::vector<AchievementInfoData> missions;
  std::vector<AchievementTableData> rules;
  bool have_missions = ReadTable(dir, "mission", missions, report);
  bool have_rules = ReadTable(dir, "achievement", rules, report);
  if (have_missions && have_rules) {
    // The mission indices are complete before any rule is looked at, so a rule without a mission
    // is caught at once. Missions without a rule can only be found after the second loop.
    std::set<int> mission_ids, rule_ids;
    for (const auto& m : missions) {
      if (!mission_ids.insert(m.index).second)
        table_fail("mission", "pairs", fmt::format("index {} twice", m.index));
      if (m.name.empty()) table_fail("mission", "names", fmt::format("index {} has no name", m.index));
      if (m.reward <= 0)
        table_fail("mission", "rewards", fmt::format("index {} pays {} hints", m.index, m.reward));
    }
    // Indexed by the numeric types 0 to 2, in the order of counter_names below. CLEAR_THEME has to
    // be the remaining value 3, because any other type 3 would index past the end.
    int counters[3] = {0, 0, 0};
    std::map<std::pair<int, int>, int> per_theme;
    for (const auto& r : rules) {
      if (!rule_ids.insert(r.index).second)
        table_fail("achievement", "pairs", fmt::format("index {} twice", r.index));
      if (!mission_ids.count(r.index))
        table_fail("achievement", "pairs", fmt::format("index {} has no row in mission", r.index));
      int type = static_cast<int>(r.type);
      if (type < 0 || type > 3) {
        table_fail("achievement", "types", fmt::format("index {} has unknown type {}", r.index, type));
        continue;
      }
      if (r.clear <= 0)
        table_fail("achievement", "targets", fmt::format("index {} has target step {}", r.index, r.clear));
      if (r.type == ACHIEVEMENT_TYPE::CLEAR_THEME) {
        if (!themes.count({static_cast<int>(r.mode), r.theme}))
          table_fail("achievement", "themes",
                     fmt::format("index {} names mode {} theme {}, which does not exist", r.index,
                                 static_cast<int>(r.mode), r.theme));
        ++per_theme[{static_cast<int>(r.mode), r.theme}];
      } else {
        ++counters[type];
      }
    }
    for (int id : mission_ids)
      if (!rule_ids.count(id))
        table_fail("mission", "pairs", fmt::format("index {} has no row in achievement", id));
    const char* counter_names[3] = {"VISIT", "VIEW_AD", "GET_STAR"};
    for (int t = 0; t < 3; ++t)
      if (counters[t] != 1)
        table_fail("achievement", "types",
                   fmt::format("{} {} achievements, exactly one wanted", counters[t], counter_names[t]));
    // Looking up a theme that no achievement names creates a zero entry, so it is reported as
    // having 0. Entries for themes that do not exist are never visited here.
    for (const auto& [mode, theme] : themes)
      if (per_theme[{mode, theme}] != 1)
        table_fail("achievement", "themes",
                   fmt::format("theme {} has {} CLEAR_THEME achievements, exactly one wanted",
                               ThemeKey(static_cast<MODE_TYPE>(mode), theme), per_theme[{mode, theme}]));
  }
  (void)stage_counts;
  return report;
}

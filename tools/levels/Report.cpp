/*
 * Reads back written stage tables and prints them for a person to judge, either as averages over
 * the whole set or as one stage drawn in text. Both commands go through LoadStage, then count
 * layouts with StageSolver up to kCap and measure the stage with MeasureStage. PrintStats takes
 * its list of modes and themes from info.json and adds each loaded stage to several Sums;
 * ShowStage draws the positions stored in the stage, not the layout the solver found. Results go
 * to stdout, load errors to stderr.
 */
#include "tools/levels/Report.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <vector>

#include "core/HexGrid.h"
#include "core/TableInfo.h"
#include "core/TableManager.h"
#include "engine/base/Files.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Solver.h"

namespace {

// Bounds the layout search per stage, so averages of layouts treat richer stages as having 1000.
// It has to stay above 1, or Sums could not tell a single layout from several.
constexpr int64_t kCap = 1000;

// `error` must not be null: both failure paths write to it, with the file path in front so that
// one line names the culprit.
bool LoadStage(const std::string& dir, int mode, int theme, int stage, TableStage& out, std::string* error) {
  std::string asset = TableManager::StageData::StagePath(static_cast<MODE_TYPE>(mode), theme, stage);
  // `dir` stands in for the first seven characters of the asset path, and the extension is added
  // here. A change to the prefix StagePath returns has to be matched in this number.
  std::string path = engine::Files::Join(dir, asset.substr(7) + ".json");
  auto text = engine::Files::ReadText(path);
  if (!text) {
    *error = path + ": missing";
    return false;
  }
  if (!jsonread::ParseText(*text, out, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

const char* ModeName(int mode) {
  return mode == 1 ? "Classic" : mode == 2 ? "Double" : mode == 3 ? "Trick" : "?";
}

// Running totals over stages, kept as doubles so that Avg does not truncate. `unique` counts
// stages with exactly one layout, so its average is a share: 3 of 4 stages give 0.75, printed as
// 75%.
struct Sums {
  int count = 0;
  double blocks = 0, cells = 0, solutions = 0, nodes = 0, obstacles = 0, holes = 0, regions = 0, pairs = 0,
         off_anchor = 0, split = 0, unique = 0, difficulty = 0;
  void Add(const StageFeatures& f, const SolveResult& r) {
    ++count;
    blocks += f.blocks, cells += f.cells, solutions += static_cast<double>(r.solutions);
    nodes += static_cast<double>(r.nodes), obstacles += f.obstacles, holes += f.holes, regions += f.regions;
    pairs += f.pair_blocks, off_anchor += f.off_anchor, split += f.split, unique += (r.solutions == 1);
    difficulty += DifficultyScore(f.blocks, f.cells, r.solutions, r.nodes);
  }
  // A quarter without loaded stages prints zeros instead of dividing by zero.
  double Avg(double v) const { return count ? v / count : 0.0; }
};

}  // namespace

// A stage that fails to load is reported and left out of the averages while the run goes on; the
// exit code is then 1 at the end.
int PrintStats(const std::string& dir) {
  auto text = engine::Files::ReadText(engine::Files::Join(dir, "info.json"));
  std::vector<TableModeInfo> modes;
  std::string error;
  // The test for a missing file comes first, so an empty optional is never dereferenced.
  if (!text || !jsonread::ParseText(*text, modes, &error)) {
    std::fprintf(stderr, "%s/info.json: %s\n", dir.c_str(), text ? error.c_str() : "missing");
    return 1;
  }
  std::vector<TableThemeInfo> names;
  // Theme names are only labels: without this file the name column stays blank and the statistics
  // still run.
  if (auto t = engine::Files::ReadText(engine::Files::Join(dir, "theme.json")))
    jsonread::ParseText(*t, names);
  auto name_of = [&](int key) -> std::string {
    for (const auto& n : names)
      if (n.index == key) return n.theme;
    return "";
  };

  std::printf(
      "Averages per quarter of each theme; layouts are counted up to %lld (identical blocks swapped count "
      "once), effort is the solver's search steps to list them,\ndifficulty = 2 blocks + cells/4 + "
      "log2(effort + 1) - 2 log2(layouts).\n\n",
      static_cast<long long>(kCap));
  std::printf("%-8s %-5s %-10s %-7s %6s %6s %8s %8s %9s %10s\n", "mode", "theme", "name", "stages", "blocks",
              "cells", "layouts", "unique", "effort", "difficulty");
  int failures = 0;
  std::map<int, Sums> per_mode;
  for (const auto& mode : modes) {
    for (const auto& theme : mode.themes) {
      int quarters = 4;
      Sums whole;
      for (int q = 0; q < quarters; ++q) {
        // Integer division spreads the remainder without gaps or overlaps: 10 stages give 1-2,
        // 3-5, 6-7 and 8-10. With fewer than four stages some quarters are empty, `from` being one
        // above `to`.
        int from = 1 + q * theme.stageCount / quarters, to = (q + 1) * theme.stageCount / quarters;
        Sums sums;
        for (int s = from; s <= to; ++s) {
          TableStage stage;
          if (!LoadStage(dir, mode.index, theme.index, s, stage, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
          }
          // The temporary solver points into `stage`, which outlives it. A stage the solver finds
          // invalid is still counted, with 0 layouts and 0 effort.
          SolveResult r = StageSolver(stage).Solve(kCap);
          auto f = MeasureStage(stage);
          sums.Add(f, r);
          // Summed from stages rather than from the quarters' averages, so quarters of unequal
          // size weigh by their stage count.
          whole.Add(f, r);
          per_mode[mode.index].Add(f, r);
        }
        std::string label = q == 0 ? name_of(ThemeKey(static_cast<MODE_TYPE>(mode.index), theme.index)) : "";
        std::printf("%-8s %-5s %-10s %3d-%-3d %6.2f %6.1f %8.1f %7.0f%% %9.0f %10.1f\n",
                    q == 0 ? ModeName(mode.index) : "",
                    q == 0 ? fmt::format("{:02}", theme.index).c_str() : "", label.c_str(), from, to,
                    sums.Avg(sums.blocks), sums.Avg(sums.cells), sums.Avg(sums.solutions),
                    100.0 * sums.Avg(sums.unique), sums.Avg(sums.nodes), sums.Avg(sums.difficulty));
      }
      std::printf("%-8s %-5s %-10s %-7s %6.2f %6.1f %8.1f %7.0f%% %9.0f %10.1f\n", "", "", "", "  all",
                  whole.Avg(whole.blocks), whole.Avg(whole.cells), whole.Avg(whole.solutions),
                  100.0 * whole.Avg(whole.unique), whole.Avg(whole.nodes), whole.Avg(whole.difficulty));
    }
  }
  std::printf("\nCharacter of each mode (averages per stage):\n");
  std::printf("%-8s %6s %6s %8s %9s %6s %8s %11s %10s %6s\n", "mode", "stages", "blocks", "cells",
              "obstacles", "holes", "regions", "pair blocks", "off-anchor", "split");
  for (const auto& [mode, s] : per_mode)
    std::printf("%-8s %6d %6.2f %8.1f %9.2f %6.2f %8.2f %11.2f %10.2f %6.2f\n", ModeName(mode), s.count,
                s.Avg(s.blocks), s.Avg(s.cells), s.Avg(s.obstacles), s.Avg(s.holes), s.Avg(s.regions),
                s.Avg(s.pairs), s.Avg(s.off_anchor), s.Avg(s.split));
  return failures ? 1 : 0;
}

int ShowStage(const std::string& dir, int mode, int theme, int stage_number) {
  TableStage stage;
  std::string error;
  if (!LoadStage(dir, mode, theme, stage_number, stage, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  constexpr int kW = TableManager::m_map_max_x, kH = TableManager::m_map_max_y;
  constexpr int kWaitW = TableManager::m_wait_max_x, kWaitH = TableManager::m_wait_max_y;
  // Odd columns stand half a row up, so each row takes two text lines and odd columns sit one line higher.
  auto draw = [](int width, int height, const std::function<std::string(int, int)>& label) {
    std::vector<std::string> lines(static_cast<size_t>(height * 2),
                                   std::string(static_cast<size_t>(width * 4), ' '));
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        int line = (height - 1 - y) * 2 + ((x & 1) ? 0 : 1);
        // Labels may exceed four characters: "[10] " spills into the next column, which is blank
        // on this line, and the following label is still placed by its fixed offset.
        lines[line].replace(static_cast<size_t>(x * 4), 4, label(x, y));
      }
    std::string header = "      ";
    for (int x = 0; x < width; ++x) header += fmt::format("{:<4}", x);
    std::printf("%s\n", header.c_str());
    for (size_t i = 0; i < lines.size(); ++i) {
      auto& l = lines[i];
      while (!l.empty() && l.back() == ' ') l.pop_back();
      // Rows are labelled on the line of their even columns; odd columns stand half a row higher.
      std::string row =
          (i % 2 == 1) ? fmt::format("y{:<2}  ", height - 1 - static_cast<int>(i / 2)) : "      ";
      std::printf("%s%s\n", row.c_str(), l.c_str());
    }
  };
  std::vector<std::vector<int>> owner(kW, std::vector<int>(kH, -1));
  for (const auto& block : stage.blocks) {
    // A negative x counts as no stored board position, so the block is left off the drawing.
    if (block.hint_posi_x < 0) continue;
    for (const auto& t : block.tiles) {
      GridCell c = TileCell(block.hint_posi_x, block.hint_posi_y, t.x, t.y);
      // Positions come straight from the file, so tiles outside the grid are dropped before
      // indexing. Where blocks overlap, the later one shows.
      if (c.x >= 0 && c.y >= 0 && c.x < kW && c.y < kH) owner[c.x][c.y] = block.index;
    }
  }
  SolveResult r = StageSolver(stage).Solve(kCap);
  auto f = MeasureStage(stage);
  std::printf(
      "%s theme %d stage %d: %d blocks, %d playable cells, %d obstacles, %lld%s layouts, effort %lld\n",
      ModeName(mode), theme, stage_number, f.blocks, f.cells, f.obstacles,
      static_cast<long long>(r.solutions), r.solutions >= kCap ? "+" : "", static_cast<long long>(r.nodes));
  std::printf("Board with the stage's solution ([k] block k, [#] obstacle, [ ] playable cell left open):\n");
  // The drawing indexes tiles[x][y] unchecked, so the column count and every column's length must
  // match first.
  bool in_board = stage.map.tiles.size() == static_cast<size_t>(kW);
  for (const auto& column : stage.map.tiles) in_board = in_board && column.size() == static_cast<size_t>(kH);
  if (!in_board) {
    std::printf("  (the board does not list 9 x 6 cells)\n");
    return 1;
  }
  draw(kW, kH, [&](int x, int y) -> std::string {
    // The cell type decides before the owner does: a block tile lying on an obstacle or a
    // non-playable cell does not show.
    switch (stage.map.tiles[x][y].type) {
      case MAP_TILE_TYPE::ENABLE:
        return owner[x][y] >= 0 ? fmt::format("[{}] ", owner[x][y]) : "[ ] ";
      case MAP_TILE_TYPE::OBSTACLE:
        return "[#] ";
      default:
        return " .  ";
    }
  });
  std::printf("Waiting area (17 x 6):\n");
  std::vector<std::vector<int>> wait(kWaitW, std::vector<int>(kWaitH, -1));
  for (const auto& block : stage.blocks)
    for (const auto& t : block.tiles) {
      // Only single tiles are filtered here, so a block anchored outside the area still shows the
      // tiles that fall inside.
      GridCell c = TileCell(block.wait_posi_x, block.wait_posi_y, t.x, t.y);
      if (c.x >= 0 && c.y >= 0 && c.x < kWaitW && c.y < kWaitH) wait[c.x][c.y] = block.index;
    }
  draw(kWaitW, kWaitH, [&](int x, int y) -> std::string {
    return wait[x][y] >= 0 ? fmt::format("[{}] ", wait[x][y]) : " .  ";
  });
  std::printf("Blocks (anchor on the board, anchor in the waiting area, tiles):\n");
  // Lists the raw stored values, including blocks and tiles the drawings left out.
  for (const auto& block : stage.blocks) {
    std::string tiles;
    for (const auto& t : block.tiles) tiles += fmt::format(" ({},{})", t.x, t.y);
    std::printf("  %d: board (%d,%d) wait (%d,%d)%s\n", block.index, block.hint_posi_x, block.hint_posi_y,
                block.wait_posi_x, block.wait_posi_y, tiles.c_str());
  }
  return 0;
}

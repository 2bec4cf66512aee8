// The independent solver: counting layouts, identical blocks, anchors away from the tiles.
#include <gtest/gtest.h>

#include <set>

#include "core/HexGrid.h"
#include "tools/levels/Solver.h"

namespace {

TableStage Board(const std::vector<GridCell>& enable) {
  TableStage stage;
  stage.map.tiles.resize(9);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 6; ++y) stage.map.tiles[x].push_back({MAP_TILE_TYPE::EMPTY, x, y});
  for (auto c : enable) stage.map.tiles[c.x][c.y].type = MAP_TILE_TYPE::ENABLE;
  return stage;
}

TableBlock Block(std::vector<TableBlockTile> tiles) {
  TableBlock b;
  b.tiles = std::move(tiles);
  b.index = 0;
  return b;
}

// Lays the blocks at the solver's anchors and checks that they cover the board exactly.
void ExpectCover(const TableStage& stage, const SolveResult& r) {
  ASSERT_EQ(r.anchor_x.size(), stage.blocks.size());
  std::set<std::pair<int, int>> covered;
  int tiles = 0;
  for (size_t b = 0; b < stage.blocks.size(); ++b)
    for (const auto& t : stage.blocks[b].tiles) {
      GridCell c = TileCell(r.anchor_x[b], r.anchor_y[b], t.x, t.y);
      ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.x < 9 && c.y < 6);
      EXPECT_EQ(stage.map.tiles[c.x][c.y].type, MAP_TILE_TYPE::ENABLE);
      covered.insert({c.x, c.y});
      ++tiles;
    }
  EXPECT_EQ(static_cast<int>(covered.size()), tiles) << "blocks overlap";
}

}  // namespace

TEST(Solver, CountsLayoutsAndSwapsOfIdenticalBlocksOnce) {
  // A column of four cells: a domino and two single tiles fit three ways.
  TableStage stage = Board({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
  stage.blocks = {Block({{0, 0}, {0, 1}}), Block({{0, 0}}), Block({{0, 0}})};
  SolveResult r = StageSolver(stage).Solve(100);
  EXPECT_EQ(r.solutions, 3);
  ExpectCover(stage, r);
  // Two dominoes: one layout.
  stage.blocks = {Block({{0, 0}, {0, 1}}), Block({{0, 0}, {0, 1}})};
  EXPECT_EQ(StageSolver(stage).Solve(100).solutions, 1);
  // The cap stops the search.
  stage.blocks = {Block({{0, 0}}), Block({{0, 0}}), Block({{0, 0}}), Block({{0, 0}})};
  EXPECT_EQ(StageSolver(stage).Solve(1).solutions, 1);
}

TEST(Solver, IdenticalShapesAnchoredOnDifferentTiles) {
  // Two blocks of the same three-in-a-row shape, one anchored on its first tile, one on its last.
  TableStage stage = Board({{1, 0}, {1, 1}, {1, 2}, {4, 2}, {4, 3}, {4, 4}});
  stage.blocks = {Block({{0, 0}, {0, 1}, {0, 2}}), Block({{0, -2}, {0, -1}, {0, 0}})};
  SolveResult r = StageSolver(stage).Solve(10);
  EXPECT_EQ(r.solutions, 1);
  ExpectCover(stage, r);
}

TEST(Solver, AnchorsAwayFromTheTilesAndOddColumns) {
  // A block held one cell to the left of its tiles, laid across an odd column.
  TableStage stage = Board({{3, 2}, {4, 3}, {5, 2}, {5, 3}});
  stage.blocks = {Block({{1, 0}, {2, 1}}),  // from anchor (2,2): (3,2) and (4,3)
                  Block({{0, 0}, {0, 1}})};
  SolveResult r = StageSolver(stage).Solve(10);
  EXPECT_EQ(r.solutions, 1);
  ExpectCover(stage, r);
}

TEST(Solver, UnsolvableAndUnusableStages) {
  TableStage stage = Board({{0, 0}, {2, 0}});
  stage.blocks = {Block({{0, 0}, {1, 0}})};  // two cells, but not neighbours
  EXPECT_EQ(StageSolver(stage).Solve(10).solutions, 0);
  stage.blocks = {Block({})};
  EXPECT_FALSE(StageSolver(stage).valid());
  stage.blocks = {Block({{0, 0}, {0, 0}})};
  EXPECT_FALSE(StageSolver(stage).valid());
  stage.map.tiles.pop_back();
  EXPECT_FALSE(StageSolver(stage).valid());
  EXPECT_EQ(StageSolver(stage).Solve(10).solutions, 0);
}

TEST(Solver, CanonicalShapeIgnoresTheAnchor) {
  // The same physical shape written from an even anchor and from an odd neighbour.
  std::vector<TableBlockTile> from_even = {{0, 0}, {1, 0}, {1, 1}};
  std::vector<TableBlockTile> moved;
  for (auto t : from_even) {
    GridCell c = TileCell(2, 2, t.x, t.y);
    moved.push_back(TileOffset(3, 3, c.x, c.y));
  }
  EXPECT_EQ(CanonicalShape(from_even), CanonicalShape(moved));
  EXPECT_NE(CanonicalShape({{0, 0}, {1, 0}}), CanonicalShape({{0, 0}, {1, -1}}));
}

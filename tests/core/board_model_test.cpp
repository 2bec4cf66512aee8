// The board and block model: the placement rule at odd and even anchors, fit tests, hints, reset, the end
// test and the cleared layout.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/HexGrid.h"
#include "core/HexaManager.h"
#include "engine/base/Log.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// A stage whose cells are all `fill` except the listed overrides.
TableStage MakeStage(MAP_TILE_TYPE fill, const std::vector<std::pair<GridCell, MAP_TILE_TYPE>>& cells = {}) {
  // The map is stored column first, 9 columns of 6 cells, so an override is reached as
  // tiles[x][y]. The listed cells must lie inside that size, because the indexing does no range
  // check.
  TableStage stage;
  stage.map.tiles.resize(9);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 6; ++y) stage.map.tiles[x].push_back({fill, x, y});
  }
  for (const auto& [cell, type] : cells) stage.map.tiles[cell.x][cell.y].type = type;
  return stage;
}

// The waiting place follows from the index, so block 2 waits at (6,1) and no two blocks with
// different indexes share a place. The default hint (0,0) counts as a real solution position; a
// test that wants a block without one passes a negative hint_x.
TableBlock MakeBlock(int index, std::vector<TableBlockTile> tiles, int hint_x = 0, int hint_y = 0) {
  TableBlock block;
  block.index = index;
  block.tiles = std::move(tiles);
  block.hint_posi_x = hint_x;
  block.hint_posi_y = hint_y;
  block.wait_posi_x = 3 * index;
  block.wait_posi_y = 1;
  return block;
}

// Scans the whole board and returns a set, so a comparison fails on a cell covered by mistake as
// well as on one left free.
Cells Covered(const MapManager& map) {
  Cells cells;
  for (int x = 0; x < map.m_max_x; ++x)
    for (int y = 0; y < map.m_max_y; ++y)
      if (map.m_array_map[x][y].isOnBlock) cells.insert({x, y});
  return cells;
}

class BoardModel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    // The history outlives a single test, so without this a message logged earlier could satisfy a
    // later Seen check.
    engine::Log::ClearHistory();
    hexa.Init();
  }
  // With no layout the stage starts with free cells and waiting blocks; a layout loads it in its
  // solved form.
  void Load(const std::vector<ClearBlockData>* layout = nullptr) { hexa.SetStageData(stage, layout); }
  HexaManager hexa;
  TableStage stage = MakeStage(MAP_TILE_TYPE::ENABLE);
};

}  // namespace

TEST(TileCellRule, OddAndEvenAnchorsAndNegativeOffsets) {
  struct Case {
    int px, py, tx, ty, cx, cy;
  };
  // Take anchor (3,3) with tile (1,0): the column is 3+1=4, and since anchor and offset are both
  // odd the row is 3+0+1=4. For tile (-3,-1) the same rule gives column 0 and row 3-1+1=3. In C++
  // -1 % 2 is -1, so a parity test written as "== 1" would miss the negative odd offsets.
  const Case cases[] = {
      {2, 3, 0, 0, 2, 3},   {2, 3, 1, 0, 3, 3},   // even anchor: offsets as written
      {3, 3, 0, 0, 3, 3},   {3, 3, 1, 0, 4, 4},   // odd anchor: odd offset columns one row up
      {3, 3, -1, 0, 2, 4},  {2, 3, -1, 0, 1, 3},  // -1 counts as odd
      {3, 3, -3, -1, 0, 3}, {3, 3, 2, -1, 5, 2}, {1, 0, -1, -1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TileCell(c.px, c.py, c.tx, c.ty), (GridCell{c.cx, c.cy}))
        << "anchor (" << c.px << "," << c.py << ") tile (" << c.tx << "," << c.ty << ")";
    // The inverse gives back the offset.
    EXPECT_EQ(TileOffset(c.px, c.py, c.cx, c.cy), (TableBlockTile{c.tx, c.ty}));
  }
}

TEST_F(BoardModel, PutCoversTheRuleCellsAtBothParities) {
  stage.blocks = {MakeBlock(0, {{0, 0}, {1, 0}}), MakeBlock(1, {{-1, 0}})};
  Load();
  hexa.PutBlockToMap(0, 3, 3);
  EXPECT_EQ(Covered(*hexa.mapManager), (Cells{{3, 3}, {4, 4}}));
  // Only a block in state PUT_MAP gives its cells back when selected, so the state has to be set
  // before SelectBlock.
  hexa.ChangeBlockState(0, BLOCK_STATE::PUT_MAP);
  hexa.SelectBlock(0, 8, 8);  // frees from the stored position, not the pointer's cell
  EXPECT_TRUE(Covered(*hexa.mapManager).empty());
  hexa.PutBlockToMap(0, 2, 3);
  // Block 1 has no tile at its own anchor. Anchored at (3,3), its tile (-1,0) lands on (2,4),
  // while (3,3) is already covered by the second tile of block 0.
  hexa.PutBlockToMap(1, 3, 3);
  EXPECT_EQ(Covered(*hexa.mapManager), (Cells{{2, 3}, {3, 3}, {2, 4}}));
}

TEST_F(BoardModel, FitTestRejectsEveryBlockedCell) {
  stage =
      MakeStage(MAP_TILE_TYPE::ENABLE, {{{4, 2}, MAP_TILE_TYPE::OBSTACLE}, {{6, 2}, MAP_TILE_TYPE::EMPTY}});
  stage.blocks = {MakeBlock(0, {{0, 0}, {1, 0}}), MakeBlock(1, {{0, 0}})};
  Load();
  // Putting the block is enough to make (1,1) count as covered; its state is left at waiting.
  hexa.PutBlockToMap(1, 1, 1);
  struct Case {
    int x, y;
    bool fits;
    const char* why;
  };
  // Block 0 spans two columns, so most rejections come from its second tile. At (3,1) the anchor
  // cell is free, but the odd column lifts tile (1,0) to (4,2), the obstacle. At (8,3) the second
  // tile would need column 9.
  const Case cases[] = {
      {2, 3, true, "free cells"},
      {6, 5, true, "even anchor in the top row: (6,5) and (7,5)"},
      {7, 4, true, "odd anchor: (7,4) and (8,5)"},
      {7, 5, false, "odd anchor lifts the second tile to row 6"},
      {8, 3, false, "sticks out on the right"},
      {-1, 3, false, "left of the board"},
      {2, -1, false, "below the board"},
      {2, 6, false, "row 6 is outside"},
      {3, 1, false, "(4,2) is an obstacle"},
      {5, 1, false, "odd anchor: (6,2) is empty"},
      {6, 2, false, "(6,2) is empty"},
      {0, 1, false, "(1,1) is covered"},
  };
  for (const auto& c : cases) EXPECT_EQ(hexa.IsEnablePutBlock(0, c.x, c.y), c.fits) << c.why;
}

TEST_F(BoardModel, UnknownBlockIndexIsLoggedAndNeverFits) {
  stage.blocks = {MakeBlock(0, {{0, 0}})};
  Load();
  // Only index 0 exists, so the lookup fails; the answer is a plain false with a log entry, and
  // the caller needs no check of its own.
  EXPECT_FALSE(hexa.IsEnablePutBlock(5, 0, 0));
  EXPECT_TRUE(engine::Log::Seen("No Block By Index // index = 5"));
}

TEST_F(BoardModel, BlockWithoutTilesAlwaysFits) {
  stage.blocks = {MakeBlock(0, {})};
  Load();
  // The fit test looks at tiles and not at the anchor itself, so with no tile to reject even an
  // anchor far off the board passes.
  EXPECT_TRUE(hexa.IsEnablePutBlock(0, 40, -7));
}

TEST_F(BoardModel, PickingUpAWaitingBlockFreesNothing) {
  stage.blocks = {MakeBlock(0, {{0, 0}}), MakeBlock(1, {{0, 0}})};
  Load();
  hexa.PutBlockToMap(0, 2, 2);
  hexa.ChangeBlockState(0, BLOCK_STATE::PUT_MAP);
  // Block 1 waits; its put position is 0,0 by default and that must not matter.
  hexa.PutBlockToMap(1, 4, 4);  // stored position (4,4), but still PUT_WAIT
  hexa.SelectBlock(1, 4, 4);
  // Cell (4,4) stays covered although block 1 was selected: its state, not its stored position,
  // decides whether cells are freed.
  EXPECT_EQ(Covered(*hexa.mapManager), (Cells{{2, 2}, {4, 4}}));
}

TEST_F(BoardModel, HintsFollowTableOrderOncePerLoad) {
  stage.blocks = {MakeBlock(0, {{0, 0}}), MakeBlock(1, {{0, 0}}), MakeBlock(2, {{0, 0}})};
  Load();
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 0);
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 1);
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 2);
  EXPECT_EQ(hexa.ShowHintBlockIndex(), -1);
  // The fourth call returned -1 and added nothing, so the list holds just the blocks that were
  // really offered.
  EXPECT_EQ(hexa.blockManager->m_list_show_hint.size(), 3u);

  // After a reset the hinted blocks are still not offered again.
  hexa.ReSetAllBlocks();
  EXPECT_EQ(hexa.ShowHintBlockIndex(), -1);

  // A new load starts over.
  Load();
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 0);
}

TEST_F(BoardModel, HintsSkipPlacedHeldAndUnsolvedBlocks) {
  stage.blocks = {MakeBlock(0, {{0, 0}}), MakeBlock(1, {{0, 0}}, -1), MakeBlock(2, {{0, 0}}),
                  MakeBlock(3, {{0, 0}})};
  Load();
  hexa.PutBlockToMap(0, 0, 0);
  hexa.ChangeBlockState(0, BLOCK_STATE::PUT_MAP);
  hexa.ChangeBlockState(2, BLOCK_STATE::SELECTED);
  // A hint is given only for a block that is waiting, has a solution position and has not been
  // offered since the load.
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 3);  // 0 on the board, 1 has no solution, 2 held
  // A block without a solution position still plays like any other.
  EXPECT_TRUE(hexa.IsEnablePutBlock(1, 4, 4));
  hexa.PutBlockToMap(1, 4, 4);
  EXPECT_TRUE(hexa.mapManager->m_array_map[4][4].isOnBlock);
  // The reset makes blocks 0 and 2 waiting again, so they can now be offered. Block 3 has had its
  // hint already, and block 1 still has no solution position.
  hexa.ReSetAllBlocks();
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 0);
  EXPECT_EQ(hexa.ShowHintBlockIndex(), 2);
  EXPECT_EQ(hexa.ShowHintBlockIndex(), -1);
}

TEST_F(BoardModel, ResetSendsEveryBlockToItsWaitingPlace) {
  stage.blocks = {MakeBlock(0, {{0, 0}}), MakeBlock(1, {{0, 0}, {0, 1}})};
  Load();
  hexa.PutBlockToMap(1, 5, 2);
  hexa.ChangeBlockState(1, BLOCK_STATE::PUT_MAP);
  hexa.ReSetAllBlocks();
  for (const auto& block : hexa.GetListBlockData()) {
    EXPECT_EQ(block.state, BLOCK_STATE::PUT_WAIT);
    // The put position holds the board anchor while a block is placed and the waiting place
    // afterwards. Block 1 goes from (5,2) to (3,1) here, and block 0, which never moved, must also
    // end at its own place (0,1).
    EXPECT_EQ(block.m_put_posi_x, block.table_data->wait_posi_x);
    EXPECT_EQ(block.m_put_posi_y, block.table_data->wait_posi_y);
  }
  EXPECT_TRUE(Covered(*hexa.mapManager).empty());
}

TEST_F(BoardModel, EndTestCountsOnlyPlayableCells) {
  stage = MakeStage(
      MAP_TILE_TYPE::EMPTY,
      {{{3, 3}, MAP_TILE_TYPE::ENABLE}, {{4, 4}, MAP_TILE_TYPE::ENABLE}, {{5, 0}, MAP_TILE_TYPE::OBSTACLE}});
  stage.blocks = {MakeBlock(0, {{0, 0}}), MakeBlock(1, {{0, 0}})};
  Load();
  // The list holds the two ENABLE cells alone. If the obstacle at (5,0) or the empty cells were in
  // it, covering the playable cells could never end the stage.
  EXPECT_EQ(hexa.mapManager->m_list_enable_map.size(), 2u);
  EXPECT_FALSE(hexa.IsEndGame());
  hexa.PutBlockToMap(0, 3, 3);
  EXPECT_FALSE(hexa.IsEndGame());
  // Covered without any block state change: the board alone decides.
  hexa.PutBlockToMap(1, 4, 4);
  EXPECT_TRUE(hexa.IsEndGame());
}

TEST_F(BoardModel, ClearedLayoutCoversEveryCellAndPlacesOnlyListedBlocks) {
  stage = MakeStage(
      MAP_TILE_TYPE::OBSTACLE,
      {{{0, 0}, MAP_TILE_TYPE::ENABLE}, {{1, 0}, MAP_TILE_TYPE::ENABLE}, {{2, 0}, MAP_TILE_TYPE::ENABLE}});
  stage.blocks = {MakeBlock(0, {{0, 0}, {1, -1}}), MakeBlock(1, {{0, 0}}), MakeBlock(2, {{0, 0}})};
  // Each row is block index, column and row. Index 9 matches no block and is passed over, and the
  // rows need not follow table order.
  std::vector<ClearBlockData> saved = {{1, 2, 0}, {9, 4, 4}, {0, 0, 0}};
  Load(&saved);
  EXPECT_TRUE(hexa.IsEndGame());
  // By the tile rule block 0 at (0,0) would cover (0,0) and (1,-1), and block 1 covers (2,0),
  // which leaves (1,0) free. It is covered all the same, because this load marks every playable
  // cell instead of working from the tiles.
  EXPECT_EQ(Covered(*hexa.mapManager), (Cells{{0, 0}, {1, 0}, {2, 0}}));
  const auto& blocks = hexa.GetListBlockData();
  EXPECT_EQ(blocks[0].state, BLOCK_STATE::PUT_MAP);
  EXPECT_EQ(blocks[1].state, BLOCK_STATE::PUT_MAP);
  EXPECT_EQ(blocks[1].m_put_posi_x, 2);
  EXPECT_EQ(blocks[2].state, BLOCK_STATE::PUT_WAIT);  // not named in the save
  EXPECT_EQ(ClearBlockData(blocks[1]), ClearBlockData(1, 2, 0));

  // The same stage loaded normally starts free and waiting.
  Load();
  EXPECT_FALSE(hexa.IsEndGame());
  for (const auto& block : hexa.GetListBlockData()) EXPECT_EQ(block.state, BLOCK_STATE::PUT_WAIT);
}

TEST_F(BoardModel, EachLoadOverwritesTheCellsOfThePreviousStage) {
  stage.blocks = {MakeBlock(0, {{0, 0}})};
  Load();
  hexa.PutBlockToMap(0, 4, 4);
  // The one playable cell is the very cell covered in the previous stage, so a leftover mark would
  // show up both in Covered and in the end test.
  TableStage next = MakeStage(MAP_TILE_TYPE::EMPTY, {{{4, 4}, MAP_TILE_TYPE::ENABLE}});
  hexa.SetStageData(next, nullptr);
  EXPECT_TRUE(Covered(*hexa.mapManager).empty());
  EXPECT_EQ(hexa.mapManager->m_list_enable_map.size(), 1u);
  EXPECT_EQ(hexa.mapManager->m_array_map[0][0].tile_type, MAP_TILE_TYPE::EMPTY);
  EXPECT_TRUE(hexa.GetListBlockData().empty());
  EXPECT_TRUE(hexa.IsEndGame() == false);
}

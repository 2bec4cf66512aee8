// Board view, block views and the view pool.
#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "PlayScene.h"
#include "core/BlockData.h"
#include "core/ClearBlockData.h"
#include "core/HexaManager.h"
#include "core/MapManager.h"
#include "core/TableManager.h"
#include "engine/ui/Image.h"
#include "play/GameMapManager.h"
#include "play/GameMapTile.h"

// Readable cells in failure messages.
static void PrintTo(const GridCell& cell, std::ostream* os) {
  *os << "(" << cell.x << "," << cell.y << ")";
}

namespace {

using Views = PlayScene;

// Checks how the pool grows: it adds views only when a pop finds the stack empty, ten tiles or two
// blocks at a time, and views pushed back are kept for later pops.
TEST_F(Views, PoolStartsWithHundredTilesAndTenBlocksAndGrowsByTenAndTwo) {
  BlockTileManager* pool = BlockTileManager::Instance();
  EXPECT_EQ(pool->CreatedTiles(), 100);
  EXPECT_EQ(pool->CreatedBlocks(), 10);
  std::vector<GameBlockTile*> tiles;
  // Takes exactly the starting stock, which must not make the pool grow.
  for (int i = 0; i < 100; ++i) tiles.push_back(pool->PopTile());
  EXPECT_EQ(pool->CreatedTiles(), 100);
  tiles.push_back(pool->PopTile());  // the 101st
  EXPECT_EQ(pool->CreatedTiles(), 110);
  std::vector<GameBlock*> blocks;
  // The 11th pop finds the ten starting blocks gone, so two more are made: 10 + 2 = 12.
  for (int i = 0; i < 11; ++i) blocks.push_back(pool->PopBlock());
  EXPECT_EQ(pool->CreatedBlocks(), 12);
  for (auto* t : tiles) pool->PushTile(t);
  for (auto* b : blocks) pool->PushBlock(b);
  // The 101 tiles pushed back and the 9 of the second batch that were never popped make 110.
  EXPECT_EQ(pool->m_stack_block_tile.size(), 110u);
  EXPECT_EQ(pool->m_trans_hide->name(), "Hide");
  EXPECT_FALSE(pool->m_trans_hide->IsActiveSelf());
}

TEST_F(Views, NoViewIsCreatedWhenStagesAreLoadedAgain) {
  Open(1, 1, 14);
  BlockTileManager* pool = BlockTileManager::Instance();
  // Counted after the first load, which may itself make the pool grow. Later loads have to manage
  // with the views given back by the stage before.
  const int tiles = pool->CreatedTiles(), blocks = pool->CreatedBlocks();
  Open(1, 1, 15);
  Open(1, 1, 14);
  EXPECT_EQ(pool->CreatedTiles(), tiles);
  EXPECT_EQ(pool->CreatedBlocks(), blocks);
}

TEST_F(Views, BoardCellsTakeTheirTypeAndBackLayersFollowVisibility) {
  Open(1, 1, 1);
  GameMapManager* map = GM()->mapmanager;
  // The arrays are indexed by column and then row: 9 columns of 6 cells.
  ASSERT_EQ(map->m_array_map_tiles.size(), 9u);
  // Cell (1, 0) of the integer grid stands at (69, 40).
  EXPECT_EQ(map->m_array_map_tiles[1][0]->node()->localPosition(), engine::Vec2(69, 40));
  EXPECT_EQ(map->m_array_map_back_tiles[2][3]->node()->name(), "map_tile_(2,3)");
  EXPECT_EQ(map->m_array_map_back_tiles[0][0]->m_img_tile->sprite(), "map_tile_back_low");
  EXPECT_EQ(map->m_array_map_back_tiles_2[0][0]->m_img_tile->sprite(), "map_tile_back_high");
  const TableStage& table = *GM()->CurrentStage();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 6; ++y) {
      const MAP_TILE_TYPE type = table.map.tiles[size_t(x)][size_t(y)].type;
      GameMapTile* cell = map->m_array_map_tiles[size_t(x)][size_t(y)];
      EXPECT_EQ(cell->node()->IsActiveSelf(), type != MAP_TILE_TYPE::EMPTY) << x << "," << y;
      EXPECT_EQ(map->m_array_map_back_tiles[size_t(x)][size_t(y)]->node()->IsActiveSelf(),
                type != MAP_TILE_TYPE::EMPTY);
      // The sprite is checked for playable cells only, since an empty cell is just hidden and may
      // keep the sprite of an earlier stage.
      if (type == MAP_TILE_TYPE::ENABLE) {
        EXPECT_EQ(cell->m_img_tile->sprite(), "map_tile_cell");
      }
    }
  }
  EXPECT_EQ(map->m_trans_root_map_tile->localPosition(), engine::Vec2(-243, 0));  // isEvenMap
}

TEST_F(Views, ObstacleShowsItsSpriteAndAnEmptyCellKeepsTheOldOne) {
  Open(1, 1, 1);
  GameMapTile* cell = GM()->mapmanager->m_array_map_tiles[4][4];
  cell->SetMapTile(MAP_TILE_TYPE::OBSTACLE);
  EXPECT_TRUE(cell->node()->IsActiveSelf());
  EXPECT_EQ(cell->m_img_tile->sprite(), "map_tile_obstacle");
  cell->SetMapTile(MAP_TILE_TYPE::EMPTY);
  EXPECT_FALSE(cell->node()->IsActiveSelf());
  // Setting a cell empty only switches its node off, so the sprite alone does not tell what type
  // the cell has now.
  EXPECT_EQ(cell->m_img_tile->sprite(), "map_tile_obstacle");
}

TEST_F(Views, StageLoadBuildsWaitingBlocksWithDistinctShuffledColoursAndHiddenPreviews) {
  Open(1, 1, 14);
  ASSERT_EQ(Blocks()->m_list_blocks.size(), 3u);
  ASSERT_EQ(Blocks()->m_list_shadow.size(), 3u);
  std::set<std::string> colours;
  for (int i = 0; i < 3; ++i) {
    GameBlock* b = View(i);
    EXPECT_EQ(b->BlockState(), BLOCK_STATE::PUT_WAIT);
    EXPECT_EQ(b->node()->parent(), Blocks()->m_trans_root_wait);
    // Waiting positions go through GridPositionInt, while blocks on the board are placed with
    // GridPositionFloat.
    EXPECT_EQ(b->node()->localPosition(), GridPositionInt(Record(i).wait_posi_x, Record(i).wait_posi_y));
    EXPECT_TRUE(b->m_trans_root_shadow->IsActiveSelf());
    EXPECT_EQ(b->m_list_shadow_tiles.size(), Record(i).tiles.size());
    EXPECT_EQ(b->m_list_shadow_tiles.front()->m_img_tile->color, engine::Color::Black().WithAlpha(0.3f));
    // Each block has its own preview, built with the stage and hidden until the block is dragged
    // over a place where it fits.
    EXPECT_FALSE(Blocks()->GetShadowByIndex(i)->node()->IsActiveSelf());
    // The first tile's sprite stands for the block's colour; a set of three then proves that no
    // two blocks share one.
    colours.insert(b->m_list_tiles.front()->m_img_tile->sprite());
  }
  EXPECT_EQ(colours.size(), 3u);
  // Another load draws the colours again.
  std::vector<std::string> first = Blocks()->m_list_tile_sprite;
  bool changed = false;
  // A shuffle can give the same order again by chance, so up to six loads are tried and one
  // different order is enough.
  for (int k = 0; k < 6 && !changed; ++k) {
    Open(1, 1, 14);
    changed = Blocks()->m_list_tile_sprite != first;
  }
  EXPECT_TRUE(changed);
}

TEST_F(Views, ClearedStageIsShownSolvedAndFrozenUntilReset) {
  // The stage is selected first because m_select_stage_data is the save entry of the selected
  // stage, and the load has to find it marked as cleared.
  auto& stage = *DataManager::Instance().stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  stage.SetSelectedTheme(1);
  stage.SetSelectedStage(14);
  ASSERT_NE(stage.m_select_stage_data, nullptr);
  stage.m_select_stage_data->isClear = true;
  Open(1, 1, 14);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(View(i)->BlockState(), BLOCK_STATE::PUT_MAP);
    // No saved layout is given here, so the blocks stand on the table's own solution.
    EXPECT_EQ(View(i)->node()->localPosition(),
              GridPositionFloat(Record(i).hint_posi_x, Record(i).hint_posi_y));
  }
  EXPECT_FALSE(Blocks()->m_is_enable_move_block);
  // A reset sends the blocks back to the waiting area and also lifts the freeze of the cleared
  // stage.
  GM()->ReSetAllBlocks();
  Run(0.2f);
  EXPECT_TRUE(Blocks()->m_is_enable_move_block);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(View(i)->BlockState(), BLOCK_STATE::PUT_WAIT);
  // With the blocks off the board the model must no longer count the stage as solved.
  EXPECT_FALSE(GM()->hexamanager->IsEndGame());
}

// A small board with more than one solution: column 4 rows 1-3 and column 5 rows 1-2, filled by one single
// tile (index 0) and two upright pairs (1 and 2). The table's solution puts 0 at (4,1), 1 at (4,2) and 2 at
// (5,1); swapping which pair stands where and moving the single to the top is another.
std::unique_ptr<TableStage> TwoSolutionStage() {
  auto stage = std::make_unique<TableStage>();
  stage->index = 14;
  stage->isEvenMap = true;
  // Only the columns are sized here; the inner loop appends the rows in order, so that tiles[x][y]
  // is the cell (x, y).
  stage->map.tiles.resize(9);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 6; ++y) {
      TableMapTile cell;
      cell.x = x;
      cell.y = y;
      // Five cells, (4,1) to (4,3), (5,1) and (5,2), for 1 + 2 + 2 tiles, so the stage is solved
      // only when every block is placed and no cell is left over.
      const bool playable = (x == 4 && y >= 1 && y <= 3) || (x == 5 && y >= 1 && y <= 2);
      cell.type = playable ? MAP_TILE_TYPE::ENABLE : MAP_TILE_TYPE::EMPTY;
      stage->map.tiles[size_t(x)].push_back(cell);
    }
  struct Shape {
    int wait_x, wait_y, hint_x, hint_y;
    std::vector<TableBlockTile> tiles;
  };
  // Each entry gives the waiting position, the solution position and the tiles relative to it. The
  // second one waits at (8, 5) and is solved at (4, 2), where its tiles cover (4, 2) and (4, 3).
  const Shape shapes[] = {
      {6, 2, 4, 1, {{0, 0}}}, {8, 5, 4, 2, {{0, 0}, {0, 1}}}, {5, 4, 5, 1, {{0, 0}, {0, 1}}}};
  for (int i = 0; i < 3; ++i) {
    TableBlock b;
    b.index = i;
    b.wait_posi_x = shapes[i].wait_x;
    b.wait_posi_y = shapes[i].wait_y;
    b.hint_posi_x = shapes[i].hint_x;
    b.hint_posi_y = shapes[i].hint_y;
    b.tiles = shapes[i].tiles;
    stage->blocks.push_back(b);
  }
  return stage;
}

// Orders by column, then row. FreeCells scans the board in the same order, so its lists can be
// compared directly with the sorted ones.
bool CellBefore(GridCell a, GridCell b) {
  return a.x != b.x ? a.x < b.x : a.y < b.y;
}

// The board cells whose cell views lie under the block view's tiles, sorted.
std::vector<GridCell> CellsUnder(GameBlock* view) {
  // Works from world positions alone and asks the model nothing, so it can show a view that stands
  // somewhere else than the model says.
  std::vector<GridCell> cells;
  const auto& map = GameManager::Instance()->mapmanager->m_array_map_tiles;
  for (GameBlockTile* tile : view->m_list_tiles) {
    const engine::Vec2 at = tile->node()->WorldPosition();
    for (int x = 0; x < int(map.size()); ++x)
      for (int y = 0; y < int(map[size_t(x)].size()); ++y) {
        const engine::Vec2 d = map[size_t(x)][size_t(y)]->node()->WorldPosition() - at;
        // Compares the squared distance, so a tile counts as on a cell when it is less than one
        // unit from it. A tile that is over no cell adds nothing, and the list comes out short.
        if (d.x * d.x + d.y * d.y < 1.0f) cells.push_back({x, y});
      }
  }
  std::sort(cells.begin(), cells.end(), CellBefore);
  return cells;
}

// The cells the model says a block covers, sorted.
std::vector<GridCell> ModelCells(const BlockData& b) {
  std::vector<GridCell> cells;
  // The stored position is the block's anchor; TileCell turns it and a tile's offset into a board
  // cell.
  for (const TableBlockTile& t : b.table_data->tiles)
    cells.push_back(TileCell(b.m_put_posi_x, b.m_put_posi_y, t.x, t.y));
  std::sort(cells.begin(), cells.end(), CellBefore);
  return cells;
}

// The playable cells that no block covers, according to the model, in column and then row order.
// Taking the list before and after a move shows which cells were freed or filled.
std::vector<GridCell> FreeCells() {
  std::vector<GridCell> cells;
  const MapManager& map = *GameManager::Instance()->hexamanager->mapManager;
  for (int x = 0; x < map.m_max_x; ++x)
    for (int y = 0; y < map.m_max_y; ++y)
      if (map.m_array_map[size_t(x)][size_t(y)].tile_type == MAP_TILE_TYPE::ENABLE &&
          !map.m_array_map[size_t(x)][size_t(y)].isOnBlock)
        cells.push_back({x, y});
  return cells;
}

// Every block the model has on the board is drawn on the board, on exactly the cells the model gives it.
void ExpectViewsOnModelCells(const char* when) {
  for (const BlockData& b : GameManager::Instance()->hexamanager->GetListBlockData()) {
    GameBlock* view = GameManager::Instance()->blockmanager->GetBlockByIndex(b.table_data->index);
    // The assertion ends only this helper; the test that called it goes on.
    ASSERT_NE(view, nullptr);
    if (b.state == BLOCK_STATE::PUT_WAIT) {
      EXPECT_EQ(view->BlockState(), BLOCK_STATE::PUT_WAIT) << when << ", block " << b.table_data->index;
      EXPECT_EQ(view->node()->parent(), GameManager::Instance()->blockmanager->m_trans_root_wait);
    }
    // A held block belongs to neither the waiting area nor the board, so its view is not checked.
    if (b.state != BLOCK_STATE::PUT_MAP) continue;
    EXPECT_EQ(view->BlockState(), BLOCK_STATE::PUT_MAP) << when << ", block " << b.table_data->index;
    EXPECT_EQ(view->node()->parent(), GameManager::Instance()->blockmanager->m_trans_root_put);
    EXPECT_EQ(CellsUnder(view), ModelCells(b)) << when << ", block " << b.table_data->index;
  }
}

TEST_F(Views, ClearedLayoutViewsStandWhereTheSavedLayoutPutTheBlocks) {
  struct Case {
    const char* name;
    std::vector<ClearBlockData> saved;
  };
  // Each entry is a block index and its anchor. In the first case the single is at (4,3), pair 1
  // covers (5,1) and (5,2), and pair 2 covers (4,1) and (4,2), so every block stands elsewhere
  // than in the table's solution. A load that ignored the saved layout would fail there but pass
  // the second case.
  const Case cases[] = {
      {"another solution", {ClearBlockData(0, 4, 3), ClearBlockData(1, 5, 1), ClearBlockData(2, 4, 1)}},
      {"the table's solution", {ClearBlockData(0, 4, 1), ClearBlockData(1, 4, 2), ClearBlockData(2, 5, 1)}},
      // A layout naming only some blocks: the others wait rather than stand on the table's positions,
      // where the single would lie over pair 2.
      {"the pairs of another solution", {ClearBlockData(1, 5, 1), ClearBlockData(2, 4, 1)}},
  };
  // Replaces the table entry that Open(1, 1, 14) reads, so it has to happen before the first Open.
  // The map owns the new stage from here on.
  TableManager::Instance().stage->dic_stage[TableManager::StageData::StageKey(MODE_TYPE::CLASSIC, 1, 14)] =
      TwoSolutionStage();
  auto& stage = *DataManager::Instance().stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  stage.SetSelectedTheme(1);
  stage.SetSelectedStage(14);
  ASSERT_NE(stage.m_select_stage_data, nullptr);
  // Lifting a block frees exactly the cells the screen showed it on.
  auto lift = [](int index) {
    // Both lists are taken before the press, because the press moves the view to the pointer and
    // frees its cells in the model.
    const std::vector<GridCell> shown = CellsUnder(View(index));
    const std::vector<GridCell> free_before = FreeCells();
    Press(Grip(index));
    ASSERT_EQ(Logical(index), BLOCK_STATE::SELECTED);
    // The cells that are free now and were not before. They come out in scan order, which is the
    // order of the sorted list of shown cells.
    std::vector<GridCell> freed;
    for (const GridCell& cell : FreeCells())
      if (std::find(free_before.begin(), free_before.end(), cell) == free_before.end()) freed.push_back(cell);
    EXPECT_EQ(freed, shown) << "block " << index;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marked and filled before Open, since the load builds the board from them.
    stage.m_select_stage_data->isClear = true;
    stage.m_select_stage_data->list_clear_blocks = c.saved;
    Open(1, 1, 14);
    for (const ClearBlockData& placed : c.saved) ASSERT_EQ(Logical(placed.index), BLOCK_STATE::PUT_MAP);
    EXPECT_TRUE(FreeCells().empty());
    ExpectViewsOnModelCells("loaded");

    // The cleared layout is frozen; unlock it to lift blocks as the player would.
    Blocks()->SetEnableMoveBlock(true);
    // Pair 2 goes to the waiting area first, so that putting pair 1 back does not end the stage.
    lift(2);
    // (0, 5) is an empty cell of this board, so the drop does not fit and the block slides back to
    // its waiting place.
    Release(PointerFor(2, 0, 5));
    Run(0.2f);
    ASSERT_EQ(Logical(2), BLOCK_STATE::PUT_WAIT);
    EXPECT_EQ(View(2)->BlockState(), BLOCK_STATE::PUT_WAIT);
    ExpectViewsOnModelCells("one block sent back");

    // Pair 1 stands on different cells from case to case, (5,1) or (4,2), so its anchor is read
    // from the model before the block is lifted.
    int x = 0, y = 0;
    for (const BlockData& b : GM()->hexamanager->GetListBlockData())
      if (b.table_data->index == 1) x = b.m_put_posi_x, y = b.m_put_posi_y;
    // Taken with pair 1 still on the board; after it is lifted and put back the same cells must be
    // free again, none lost and none left covered.
    const std::vector<GridCell> free_before = FreeCells();
    lift(1);
    // The pointer moves to the target first, so the drop follows a drag over that cell as it would
    // in play.
    MoveTo(PointerFor(1, x, y));
    Release(PointerFor(1, x, y));
    ASSERT_EQ(Logical(1), BLOCK_STATE::PUT_MAP);
    EXPECT_EQ(FreeCells(), free_before);
    ExpectViewsOnModelCells("put back");
  }
}

}  // namespace

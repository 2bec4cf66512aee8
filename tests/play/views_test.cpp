// Board view, block views and the view pool.
#include <set>

#include "PlayScene.h"
#include "core/TableManager.h"
#include "engine/ui/Image.h"
#include "play/GameMapManager.h"
#include "play/GameMapTile.h"

namespace {

using Views = PlayScene;

TEST_F(Views, PoolStartsWithHundredTilesAndTenBlocksAndGrowsByTenAndTwo) {
  BlockTileManager* pool = BlockTileManager::Instance();
  EXPECT_EQ(pool->CreatedTiles(), 100);
  EXPECT_EQ(pool->CreatedBlocks(), 10);
  std::vector<GameBlockTile*> tiles;
  for (int i = 0; i < 100; ++i) tiles.push_back(pool->PopTile());
  EXPECT_EQ(pool->CreatedTiles(), 100);
  tiles.push_back(pool->PopTile());  // the 101st
  EXPECT_EQ(pool->CreatedTiles(), 110);
  std::vector<GameBlock*> blocks;
  for (int i = 0; i < 11; ++i) blocks.push_back(pool->PopBlock());
  EXPECT_EQ(pool->CreatedBlocks(), 12);
  for (auto* t : tiles) pool->PushTile(t);
  for (auto* b : blocks) pool->PushBlock(b);
  EXPECT_EQ(pool->m_stack_block_tile.size(), 110u);
  EXPECT_EQ(pool->m_trans_hide->name(), "Hide");
  EXPECT_FALSE(pool->m_trans_hide->activeSelf());
}

TEST_F(Views, NoViewIsCreatedWhenStagesAreLoadedAgain) {
  Open(1, 1, 14);
  BlockTileManager* pool = BlockTileManager::Instance();
  const int tiles = pool->CreatedTiles(), blocks = pool->CreatedBlocks();
  Open(1, 1, 15);
  Open(1, 1, 14);
  EXPECT_EQ(pool->CreatedTiles(), tiles);
  EXPECT_EQ(pool->CreatedBlocks(), blocks);
}

TEST_F(Views, BoardCellsTakeTheirTypeAndBackLayersFollowVisibility) {
  Open(1, 1, 1);
  GameMapManager* map = GM()->mapmanager;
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
      EXPECT_EQ(cell->node()->activeSelf(), type != MAP_TILE_TYPE::EMPTY) << x << "," << y;
      EXPECT_EQ(map->m_array_map_back_tiles[size_t(x)][size_t(y)]->node()->activeSelf(),
                type != MAP_TILE_TYPE::EMPTY);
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
  EXPECT_TRUE(cell->node()->activeSelf());
  EXPECT_EQ(cell->m_img_tile->sprite(), "map_tile_obstacle");
  cell->SetMapTile(MAP_TILE_TYPE::EMPTY);
  EXPECT_FALSE(cell->node()->activeSelf());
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
    EXPECT_EQ(b->node()->localPosition(), GridPositionInt(Record(i).wait_posi_x, Record(i).wait_posi_y));
    EXPECT_TRUE(b->m_trans_root_shadow->activeSelf());
    EXPECT_EQ(b->m_list_shadow_tiles.size(), Record(i).tiles.size());
    EXPECT_EQ(b->m_list_shadow_tiles.front()->m_img_tile->color, engine::Color::Black().WithAlpha(0.3f));
    EXPECT_FALSE(Blocks()->GetShadowByIndex(i)->node()->activeSelf());
    colours.insert(b->m_list_tiles.front()->m_img_tile->sprite());
  }
  EXPECT_EQ(colours.size(), 3u);
  // Another load draws the colours again.
  std::vector<std::string> first = Blocks()->m_list_tile_sprite;
  bool changed = false;
  for (int k = 0; k < 6 && !changed; ++k) {
    Open(1, 1, 14);
    changed = Blocks()->m_list_tile_sprite != first;
  }
  EXPECT_TRUE(changed);
}

TEST_F(Views, ClearedStageIsShownSolvedAndFrozenUntilReset) {
  auto& stage = *DataManager::Instance().stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  stage.SetSelectedTheme(1);
  stage.SetSelectedStage(14);
  ASSERT_NE(stage.m_select_stage_data, nullptr);
  stage.m_select_stage_data->isClear = true;
  Open(1, 1, 14);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(View(i)->BlockState(), BLOCK_STATE::PUT_MAP);
    EXPECT_EQ(View(i)->node()->localPosition(),
              GridPositionFloat(Record(i).hint_posi_x, Record(i).hint_posi_y));
  }
  EXPECT_FALSE(Blocks()->m_is_enable_move_block);
  GM()->ReSetAllBlocks();
  Run(0.2f);
  EXPECT_TRUE(Blocks()->m_is_enable_move_block);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(View(i)->BlockState(), BLOCK_STATE::PUT_WAIT);
  EXPECT_FALSE(GM()->hexamanager->IsEndGame());
}

}  // namespace

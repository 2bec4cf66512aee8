#pragma once
// The pool of block and tile views. Free views wait, invisible, under the inactive holder "Hide"; the pool
// starts with 100 tiles and 10 blocks, grows by 10 tiles or 2 blocks when it runs dry, and never shrinks.
#include <vector>

#include "engine/scene/SceneSingleton.h"

namespace engine {
class Node;
}
class GameBlock;
class GameBlockTile;

class BlockTileManager : public SceneSingleton<BlockTileManager> {
 public:
  static constexpr int kFirstTiles = 100;
  static constexpr int kFirstBlocks = 10;
  static constexpr int kGrowTiles = 10;
  static constexpr int kGrowBlocks = 2;

  std::vector<GameBlock*> m_stack_block;
  std::vector<GameBlockTile*> m_stack_block_tile;
  engine::Node* m_trans_hide = nullptr;

  // Builds the holder and the first views (once; also runs when the object becomes active).
  void SetUp();
  void CreateTile();
  void CreateBlock();
  GameBlockTile* PopTile();
  GameBlockTile* PopTile(engine::Node* parent);
  void PushTile(GameBlockTile* tile);
  GameBlock* PopBlock();
  GameBlock* PopBlock(engine::Node* parent);
  void PushBlock(GameBlock* block);

  // Views made so far (tests and the frame benchmark read them).
  int CreatedTiles() const { return m_created_tiles; }
  int CreatedBlocks() const { return m_created_blocks; }

 protected:
  void Awake() override { SetUp(); }

 private:
  int m_created_tiles = 0;
  int m_created_blocks = 0;
};

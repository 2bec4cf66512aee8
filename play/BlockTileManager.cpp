/*
 * Keeps two stacks of ready-made views, one for tiles and one for blocks, and hands out the most
 * recently returned view first. SetUp makes the inactive holder and the first stock, and the
 * create, pop and push methods call it, so the pool works even if it is used before Awake. Views
 * travel between the holder and the parent given to a pop; PushTile wipes a tile's looks, while a
 * block has to be emptied with GameBlock::RemoveTiles before PushBlock.
 */
#include "play/BlockTileManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "play/GameBlock.h"
#include "play/GameBlockTile.h"

namespace {
constexpr const char* kTileTemplate = "InGame/GameBlockTile";
constexpr const char* kBlockTemplate = "InGame/GameBlock";
}  // namespace

void BlockTileManager::SetUp() {
  // The holder doubles as the done flag. It is set before the loops below, so the SetUp call
  // inside CreateTile and CreateBlock returns at once instead of recursing.
  if (m_trans_hide) return;
  m_trans_hide = node()->CreateChild("Hide");
  m_trans_hide->SetActive(false);
  m_trans_hide->SetLocalScale(1.0f);
  m_stack_block_tile.reserve(kFirstTiles);
  m_stack_block.reserve(kFirstBlocks);
  for (int i = 0; i < kFirstTiles; ++i) CreateTile();
  for (int i = 0; i < kFirstBlocks; ++i) CreateBlock();
}

void BlockTileManager::CreateTile() {
  SetUp();
  engine::Node* n = engine::Templates::Instantiate(kTileTemplate, m_trans_hide);
  if (!n) return;  // logged by the template loader
  auto* tile = n->GetComponent<GameBlockTile>();
  if (!tile) tile = n->AddComponent<GameBlockTile>();
  tile->Init();
  ++m_created_tiles;
  m_stack_block_tile.push_back(tile);
}

void BlockTileManager::CreateBlock() {
  SetUp();
  engine::Node* n = engine::Templates::Instantiate(kBlockTemplate, m_trans_hide);
  if (!n) return;
  auto* block = n->GetComponent<GameBlock>();
  if (!block) block = n->AddComponent<GameBlock>();
  block->Init();
  ++m_created_blocks;
  m_stack_block.push_back(block);
}

GameBlockTile* BlockTileManager::PopTile() {
  SetUp();
  // An empty stack grows by a batch; with 10 new tiles, one is handed out and 9 stay for later
  // calls.
  if (m_stack_block_tile.empty())
    for (int i = 0; i < kGrowTiles; ++i) CreateTile();
  // Still empty when the template could not be instantiated, so callers must handle nullptr.
  if (m_stack_block_tile.empty()) return nullptr;
  GameBlockTile* tile = m_stack_block_tile.back();
  m_stack_block_tile.pop_back();
  return tile;
}

GameBlockTile* BlockTileManager::PopTile(engine::Node* parent) {
  GameBlockTile* tile = PopTile();
  if (tile && parent) {
    tile->node()->SetParent(parent);
    tile->node()->SetLocalScale(1.0f);
  }
  return tile;
}

void BlockTileManager::PushTile(GameBlockTile* tile) {
  if (!tile) return;
  SetUp();
  // Undoes what a block may have changed on the tile, since PopTile hands it out as it is.
  tile->SetActiveTwinkleEffect(false);
  tile->SetActiveBack(false);
  tile->SetSpriteColor(engine::Color::White());
  tile->SetTouchable(true);
  tile->node()->SetParent(m_trans_hide);
  m_stack_block_tile.push_back(tile);
}

GameBlock* BlockTileManager::PopBlock() {
  SetUp();
  if (m_stack_block.empty())
    for (int i = 0; i < kGrowBlocks; ++i) CreateBlock();
  if (m_stack_block.empty()) return nullptr;
  GameBlock* block = m_stack_block.back();
  m_stack_block.pop_back();
  return block;
}

GameBlock* BlockTileManager::PopBlock(engine::Node* parent) {
  GameBlock* block = PopBlock();
  if (block && parent) {
    block->node()->SetParent(parent);
    block->node()->SetLocalScale(1.0f);
  }
  return block;
}

void BlockTileManager::PushBlock(GameBlock* block) {
  if (!block) return;
  SetUp();
  block->node()->SetParent(m_trans_hide);
  block->node()->SetActive(true);  // stays invisible: the holder is inactive
  m_stack_block.push_back(block);
}

/*
 * Keeps the state and position of the running stage's blocks and picks the next hint. Blocks are
 * looked up by table index in a linear search, and an index that matches none changes nothing.
 * State and position are set by separate calls, so a caller that moves a block to the board needs
 * both.
 */
#include "core/BlockManager.h"

#include <algorithm>

void BlockManager::SetTableData(const TableStage& stage_data,
                                const std::vector<ClearBlockData>* clear_layout) {
  m_list_show_hint.clear();
  m_list_blocks.clear();
  m_list_blocks.reserve(stage_data.blocks.size());
  // Each block points into stage_data, which must outlive it. Until a reset or send-back its
  // position is (0, 0), not its waiting place.
  for (const auto& table_block : stage_data.blocks) m_list_blocks.emplace_back(table_block);
  m_list_show_hint.reserve(m_list_blocks.size());
  if (!clear_layout) return;
  for (const auto& placed : *clear_layout) {
    BlockData* block = GetBlockDataByIndex(placed.index);
    if (!block) continue;  // a stale save naming a block this table no longer has
    block->state = BLOCK_STATE::PUT_MAP;
    block->m_put_posi_x = placed.x;
    block->m_put_posi_y = placed.y;
  }
}

BlockData* BlockManager::GetBlockDataByIndex(int index) {
  for (auto& block : m_list_blocks) {
    if (block.table_data->index == index) return &block;
  }
  return nullptr;
}

void BlockManager::ChangeBlockState(int index, BLOCK_STATE state) {
  if (BlockData* block = GetBlockDataByIndex(index)) block->state = state;
}

void BlockManager::PutBlockToMap(int index, int posi_x, int posi_y) {
  if (BlockData* block = GetBlockDataByIndex(index)) {
    block->m_put_posi_x = posi_x;
    block->m_put_posi_y = posi_y;
  }
}

void BlockManager::PuBlockToWait(int index) {
  if (BlockData* block = GetBlockDataByIndex(index)) PuBlockToWait(*block);
}

void BlockManager::PuBlockToWait(BlockData& block) {
  block.m_put_posi_x = block.table_data->wait_posi_x;
  block.m_put_posi_y = block.table_data->wait_posi_y;
}

// The hints already offered stay recorded; only a new load clears them.
void BlockManager::ReSetAllBlocks() {
  for (auto& block : m_list_blocks) {
    block.state = BLOCK_STATE::PUT_WAIT;
    PuBlockToWait(block);
  }
}

int BlockManager::ShowHintBlockIndex() {
  for (int i = 0; i < static_cast<int>(m_list_blocks.size()); ++i) {
    const BlockData& block = m_list_blocks[i];
    // A negative hint_posi_x marks a block without a hint.
    if (block.state != BLOCK_STATE::PUT_WAIT || block.table_data->hint_posi_x < 0) continue;
    if (std::find(m_list_show_hint.begin(), m_list_show_hint.end(), i) != m_list_show_hint.end()) continue;
    // Stores the list position but returns the table index: the block at position 2 with index 5
    // records 2 and returns 5.
    m_list_show_hint.push_back(i);
    return block.table_data->index;
  }
  return -1;
}

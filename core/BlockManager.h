#pragma once
// The running stage's logical blocks and the order in which they are offered as hints.
#include <vector>

#include "core/BlockData.h"
#include "core/ClearBlockData.h"
#include "core/TableStage.h"

class BlockManager {
 public:
  std::vector<BlockData> m_list_blocks;  // stage-table order
  std::vector<int> m_list_show_hint;     // positions in m_list_blocks already offered since the load

  const std::vector<BlockData>& getListBlock() const { return m_list_blocks; }

  void Init() {}
  // Loads the blocks, all waiting. clear_layout (when the stage is shown solved) puts the listed blocks on
  // the board; an entry whose index names no block is skipped.
  void SetTableData(const TableStage& stage_data, const std::vector<ClearBlockData>* clear_layout);
  BlockData* GetBlockDataByIndex(int index);
  void ChangeBlockState(int index, BLOCK_STATE state);
  void PutBlockToMap(int index, int posi_x, int posi_y);
  void PuBlockToWait(int index);
  void PuBlockToWait(BlockData& block);
  void ReSetAllBlocks();
  // The table index of the next block to show as a hint, or -1 when none is left.
  int ShowHintBlockIndex();
};

#pragma once
// The puzzle's facade: the board and the blocks of the running stage. One instance serves every stage;
// each stage start reloads it from the stage table and the stage's saved layout.
#include <memory>
#include <vector>

#include "core/BlockManager.h"
#include "core/ClearBlockData.h"
#include "core/MapManager.h"
#include "core/TableStage.h"

class HexaManager {
 public:
  std::unique_ptr<BlockManager> blockManager;
  std::unique_ptr<MapManager> mapManager;

  void Init();
  // Loads a stage. clear_layout is the saved list_clear_blocks when the stage is shown in its cleared layout
  // (cleared, NORMAL play, show-cleared setting on), nullptr otherwise. The table must outlive the stage.
  void SetStageData(const TableStage& stage_data, const std::vector<ClearBlockData>* clear_layout);
  bool IsEnablePutBlock(int index, int posi_x, int posi_y);
  void PutBlockToMap(int index, int posi_x, int posi_y);
  void PuBlockToWait(int index);
  void ChangeBlockState(int index, BLOCK_STATE block_state);
  void SelectBlock(int index, int posi_x, int posi_y);
  std::vector<BlockData>& GetListBlockData();
  void ReSetAllBlocks();
  bool IsEndGame() const;
  int ShowHintBlockIndex();
};

// A stage table as the store reads it, then everything the game computes from one: the board and block
// model, fit tests at every cell, grid positions, centre offsets and the anchor under a dragged block.
#include "FuzzSupport.h"
#include "core/HexGrid.h"
#include "core/HexaManager.h"
#include "core/TableManager.h"
#include "core/TableStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  TableStage stage;
  if (!jsonread::ParseText(fuzz::Text(data, size), stage)) return 0;
  static HexaManager& hexa = *[] {
    auto* h = new HexaManager;  // one board for the whole run, as the game keeps one
    h->Init();
    return h;
  }();
  std::vector<ClearBlockData> layout;
  for (const auto& block : stage.blocks) layout.emplace_back(block.index, 4, 2);
  hexa.SetStageData(stage, size % 2 ? &layout : nullptr);
  for (const auto& block : stage.blocks) {
    const engine::Vec2 center = BlockCenterOffset(block.tiles);
    (void)DragAnchor(center, center);
    (void)GridPositionInt(block.wait_posi_x, block.wait_posi_y);
    if (block.hint_posi_x >= 0) (void)GridPositionFloat(block.hint_posi_x, block.hint_posi_y);
    for (const auto& tile : block.tiles) (void)GridPositionInt(tile.x, tile.y);
    for (int x = -1; x <= TableManager::m_map_max_x; ++x)
      for (int y = -1; y <= TableManager::m_map_max_y; ++y)
        if (hexa.IsEnablePutBlock(block.index, x, y)) {
          hexa.PutBlockToMap(block.index, x, y);
          hexa.ChangeBlockState(block.index, BLOCK_STATE::PUT_MAP);
        }
    (void)hexa.ShowHintBlockIndex();
  }
  (void)hexa.IsEndGame();
  hexa.ReSetAllBlocks();
  nlohmann::json back = stage;
  (void)back.dump();
  return 0;
}

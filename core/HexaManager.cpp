/*
 * Joins the board, which tracks covered cells, with the block list, which holds each block's
 * shape, state and resting place. Callers name a block by index; the methods that change cells for
 * one block look it up and hand its tiles and an anchor to the map. Init must run before the rest,
 * and SetStageData before any placing.
 */
#include "core/HexaManager.h"

#include "engine/base/Log.h"

void HexaManager::Init() {
  blockManager = std::make_unique<BlockManager>();
  blockManager->Init();
  mapManager = std::make_unique<MapManager>();
  mapManager->Init();
}

void HexaManager::SetStageData(const TableStage& stage_data,
                               const std::vector<ClearBlockData>* clear_layout) {
  // The board needs only to know that a layout is given, as it then covers all playable cells; the
  // blocks get the layout itself.
  mapManager->SetTableData(stage_data, clear_layout != nullptr);
  blockManager->SetTableData(stage_data, clear_layout);
}

bool HexaManager::IsEnablePutBlock(int index, int posi_x, int posi_y) {
  BlockData* block = blockManager->GetBlockDataByIndex(index);
  if (!block) {
    engine::Log::Error("No Block By Index // index = " + std::to_string(index));
    return false;
  }
  return mapManager->IsEnablePutBlock(block->table_data->tiles, posi_x, posi_y);
}

// Does not test the fit, so call IsEnablePutBlock first; an unknown index changes nothing.
void HexaManager::PutBlockToMap(int index, int posi_x, int posi_y) {
  BlockData* block = blockManager->GetBlockDataByIndex(index);
  if (!block) return;
  mapManager->PutBlockToMap(block->table_data->tiles, posi_x, posi_y);
  blockManager->PutBlockToMap(index, posi_x, posi_y);
}

void HexaManager::PuBlockToWait(int index) {
  blockManager->PuBlockToWait(index);
}

void HexaManager::ChangeBlockState(int index, BLOCK_STATE block_state) {
  blockManager->ChangeBlockState(index, block_state);
}

// Call this while the block is still PUT_MAP: once it has another state the guard returns early
// and its old cells stay covered.
void HexaManager::SelectBlock(int index, int /*posi_x*/, int /*posi_y*/) {
  // The cells to free come from where the block lies, not from the pointer.
  BlockData* block = blockManager->GetBlockDataByIndex(index);
  if (!block || block->state != BLOCK_STATE::PUT_MAP) return;
  mapManager->SelectBlockOnTheMap(block->table_data->tiles, block->m_put_posi_x, block->m_put_posi_y);
}

std::vector<BlockData>& HexaManager::GetListBlockData() {
  return blockManager->m_list_blocks;
}

void HexaManager::ReSetAllBlocks() {
  blockManager->ReSetAllBlocks();
  mapManager->ReSetAllBlocks();
}

bool HexaManager::IsEndGame() const {
  return mapManager->IsEndGame();
}

int HexaManager::ShowHintBlockIndex() {
  return blockManager->ShowHintBlockIndex();
}

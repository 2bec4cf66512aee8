#pragma once
// One logical block of the running stage: where it is and which table record it plays.
#include "core/Enums.h"
#include "core/TableStage.h"

class BlockData {
 public:
  int m_put_posi_x = 0;  // anchor on the board while PUT_MAP; the waiting position after a send-back
  int m_put_posi_y = 0;
  BLOCK_STATE state = BLOCK_STATE::PUT_WAIT;
  const TableBlock* table_data = nullptr;  // the stage table's record, shared and never changed

  BlockData() = default;
  explicit BlockData(const TableBlock& table) : table_data(&table) {}
};

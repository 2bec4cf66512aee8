#pragma once
// Where one block of a cleared stage lies: its table index and its anchor cell. Saved in the theme files
// (StageSaveData.list_clear_blocks) and read back when a cleared stage is shown in its solved layout.
#include <nlohmann/json.hpp>

#include <string>

#include "core/JsonKeys.h"
#include "core/JsonRead.h"

class BlockData;

class ClearBlockData {
 public:
  int index = 0;
  int x = 0;
  int y = 0;

  ClearBlockData() = default;
  ClearBlockData(int block_index, int posi_x, int posi_y) : index(block_index), x(posi_x), y(posi_y) {}
  explicit ClearBlockData(const BlockData& block);  // the block's table index and put position
  bool operator==(const ClearBlockData&) const = default;
};

// The keys of a placement, in file order.
template <class R, class Key>
requires jsonkeys::Is<R, ClearBlockData>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("x", v.x);
  key("y", v.y);
}

bool FromJson(const nlohmann::json& j, ClearBlockData& out, const std::string& path, jsonread::Error& error);
// A placement is on the board and names a block a stage can have; one that is not is dropped on reading.
bool CheckBounds(const ClearBlockData& v, const std::string& path, jsonread::Error& error);
void to_json(nlohmann::json& j, const ClearBlockData& v);
void from_json(const nlohmann::json& j, ClearBlockData& v);  // throws std::invalid_argument on a wrong type

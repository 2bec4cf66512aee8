/*
 * Builds a placement from a live block and carries it to and from JSON, with reading and writing
 * both driven by the one key list in VisitKeys.
 */
#include "core/ClearBlockData.h"

#include <stdexcept>

#include "core/BlockData.h"
#include "core/TableManager.h"

// The block must have a table record; a default-constructed BlockData has none.
ClearBlockData::ClearBlockData(const BlockData& block)
    : index(block.table_data->index), x(block.m_put_posi_x), y(block.m_put_posi_y) {}

bool FromJson(const nlohmann::json& j, ClearBlockData& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

bool CheckBounds(const ClearBlockData& v, const std::string& path, jsonread::Error& error) {
  using jsonread::CheckRange;
  // Ranges are inclusive and the first failure ends the check. The index limit is the cell count
  // less one.
  return CheckRange(v.index, 0, TableManager::m_map_max_x * TableManager::m_map_max_y - 1, path, "index",
                    error) &&
         CheckRange(v.x, 0, TableManager::m_map_max_x - 1, path, "x", error) &&
         CheckRange(v.y, 0, TableManager::m_map_max_y - 1, path, "y", error);
}

void to_json(nlohmann::json& j, const ClearBlockData& v) {
  jsonkeys::Write(j, v);
}

void from_json(const nlohmann::json& j, ClearBlockData& v) {
  // Turns the reported error into an exception, since this signature has no other way to return
  // one.
  jsonread::Error error;
  if (!jsonread::ReadValue(j, v, "", error)) throw std::invalid_argument(error.message);
}

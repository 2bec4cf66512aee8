/*
 * Converts a stage table, with its board cells and its blocks, between JSON and records, and holds
 * the limits that keep it inside the board and the waiting grid. Reading works from the outside
 * in: a record's VisitKeys list leads to its nested records, and the CheckBounds of an inner
 * record runs before that of the record holding it. Each CheckBounds looks mainly at its own
 * level, so CheckAllBounds walks the whole tree for a stage that did not come through the reader.
 * The limits come from TableManager's layout constants and follow when those change.
 */
#include "core/TableStage.h"

#include <stdexcept>

#include "core/JsonKeys.h"
#include "core/TableManager.h"

using jsonread::CheckCount;
using jsonread::CheckRange;
using nlohmann::json;

template <class R, class Key>
requires jsonkeys::Is<R, TableMapTile>
void VisitKeys(R& v, Key&& key) {
  key("type", v.type);
  key("x", v.x);
  key("y", v.y);
}

bool FromJson(const json& j, TableMapTile& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableMap>
void VisitKeys(R& v, Key&& key) {
  // A list of lists: the outer one holds the columns (x), the inner ones the cells of a column
  // (y).
  key("tiles", v.tiles);
}

bool FromJson(const json& j, TableMap& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableBlockTile>
void VisitKeys(R& v, Key&& key) {
  key("x", v.x);
  key("y", v.y);
}

bool FromJson(const json& j, TableBlockTile& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableBlock>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("wait_posi_x", v.wait_posi_x);
  key("wait_posi_y", v.wait_posi_y);
  // A negative hint_posi_x means the block has no solution place; hint_posi_y is then left
  // unchecked, so test x before using y.
  key("hint_posi_x", v.hint_posi_x);
  key("hint_posi_y", v.hint_posi_y);
  key("tiles", v.tiles);
}

bool FromJson(const json& j, TableBlock& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

template <class R, class Key>
requires jsonkeys::Is<R, TableStage>
void VisitKeys(R& v, Key&& key) {
  key("index", v.index);
  key("isEvenMap", v.isEvenMap);
  key("isEvenWaitBlock", v.isEvenWaitBlock);
  key("map", v.map);
  key("blocks", v.blocks);
}

bool FromJson(const json& j, TableStage& out, const std::string& path, jsonread::Error& error) {
  return jsonkeys::Read(j, out, path, error);
}

namespace {
// 9 columns by 6 rows give 54, the upper limit both for the tiles of one block and for the blocks
// of one stage.
constexpr int kBoardCells = TableManager::m_map_max_x * TableManager::m_map_max_y;
// A tile may lie as far from its anchor as the waiting grid is wide or twice as high.
constexpr int kMaxOffsetX = TableManager::m_wait_max_x - 1;
// With a waiting grid of 17 by 6, offsets run from -16 to 16 in x and from -12 to 12 in y.
constexpr int kMaxOffsetY = 2 * TableManager::m_wait_max_y;
}  // namespace

bool CheckBounds(const TableMapTile& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(static_cast<int>(v.type), 0, static_cast<int>(MAP_TILE_TYPE::OBSTACLE), path, "type",
                    error) &&
         CheckRange(v.x, 0, TableManager::m_map_max_x - 1, path, "x", error) &&
         CheckRange(v.y, 0, TableManager::m_map_max_y - 1, path, "y", error);
}

// Limits the shape only: up to 9 columns of up to 6 cells, where fewer or none also pass. The
// cells' own values are checked by the TableMapTile overload.
bool CheckBounds(const TableMap& v, const std::string& path, jsonread::Error& error) {
  if (!CheckCount(v.tiles.size(), TableManager::m_map_max_x, path, "tiles", error)) return false;
  for (size_t x = 0; x < v.tiles.size(); ++x) {
    // Names the column in the message, as in "map.tiles[2]: 7 cells, more than the 6 rows of the
    // board".
    const std::string column = jsonread::KeyPath(path, "tiles") + "[" + std::to_string(x) + "]";
    if (v.tiles[x].size() > size_t(TableManager::m_map_max_y))
      return error.OutOfBounds(column, std::to_string(v.tiles[x].size()) + " cells, more than the " +
                                           std::to_string(TableManager::m_map_max_y) + " rows of the board");
  }
  return true;
}

// Offsets are relative to the block's anchor, so negative values are valid. Whether a tile lands
// on the board depends on the anchor and is not decided here.
bool CheckBounds(const TableBlockTile& v, const std::string& path, jsonread::Error& error) {
  return CheckRange(v.x, -kMaxOffsetX, kMaxOffsetX, path, "x", error) &&
         CheckRange(v.y, -kMaxOffsetY, kMaxOffsetY, path, "y", error);
}

bool CheckBounds(const TableBlock& v, const std::string& path, jsonread::Error& error) {
  if (!CheckRange(v.wait_posi_x, 0, TableManager::m_wait_max_x - 1, path, "wait_posi_x", error) ||
      !CheckRange(v.wait_posi_y, 0, TableManager::m_wait_max_y - 1, path, "wait_posi_y", error) ||
      !CheckCount(v.tiles.size(), kBoardCells, path, "tiles", error))
    return false;
  if (v.hint_posi_x < 0) return true;  // no solution place: the row is never used
  return CheckRange(v.hint_posi_x, 0, TableManager::m_map_max_x - 1, path, "hint_posi_x", error) &&
         CheckRange(v.hint_posi_y, 0, TableManager::m_map_max_y - 1, path, "hint_posi_y", error);
}

// Runs once the block list is complete, because the allowed indexes depend on its length: with 3
// blocks, index 3 fails as "blocks[1].index: 3 is outside 0..2". Only the range is tested, so
// repeated indexes pass.
bool CheckBounds(const TableStage& v, const std::string& path, jsonread::Error& error) {
  if (!CheckCount(v.blocks.size(), kBoardCells, path, "blocks", error)) return false;
  // A block's index picks its colour and names it everywhere: one of 0 .. blocks - 1.
  for (size_t i = 0; i < v.blocks.size(); ++i) {
    const std::string block = jsonread::KeyPath(path, "blocks") + "[" + std::to_string(i) + "]";
    if (!CheckRange(v.blocks[i].index, 0, int(v.blocks.size()) - 1, block, "index", error)) return false;
  }
  return true;
}

// Stops at the first failure and refuses the whole stage; nothing is dropped as in a list read.
// The paths are built the way the reader builds them, such as "blocks[0].tiles[1].x", so both
// report a place alike.
bool CheckAllBounds(const TableStage& v, jsonread::Error& error) {
  auto at = [](const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; };
  // The map's shape comes first, so the cell loops below run over at most 54 cells.
  if (!CheckBounds(v.map, "map", error)) return false;
  for (size_t x = 0; x < v.map.tiles.size(); ++x)
    for (size_t y = 0; y < v.map.tiles[x].size(); ++y)
      if (!CheckBounds(v.map.tiles[x][y], at(at("map.tiles", x), y), error)) return false;
  for (size_t i = 0; i < v.blocks.size(); ++i) {
    const std::string block = at("blocks", i);
    if (!CheckBounds(v.blocks[i], block, error)) return false;
    for (size_t t = 0; t < v.blocks[i].tiles.size(); ++t)
      if (!CheckBounds(v.blocks[i].tiles[t], at(block + ".tiles", t), error)) return false;
  }
  // The stage's own overload covers the block count and the block indexes; the empty path makes
  // its messages start at "blocks".
  return CheckBounds(v, "", error);
}

// Nested records are written through their VisitKeys lists by jsonkeys::Write, not through the
// to_json overloads of their types.
void to_json(json& j, const TableMapTile& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableMap& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableBlockTile& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableBlock& v) {
  jsonkeys::Write(j, v);
}
void to_json(json& j, const TableStage& v) {
  jsonkeys::Write(j, v);
}

using jsonread::ReadOrThrow;

// One ReadOrThrow reads the record with everything nested in it, range checks included, and throws
// std::invalid_argument with the key path of the first failure.
void from_json(const json& j, TableMapTile& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableMap& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableBlockTile& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableBlock& v) {
  ReadOrThrow(j, v);
}
void from_json(const json& j, TableStage& v) {
  ReadOrThrow(j, v);
}

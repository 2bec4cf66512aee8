#pragma once
// The records of one stage table ("Tables/mode_01/theme_01/map_01_01_001"). Fields map one-to-one onto the
// JSON keys. Records are shared by reference once parsed and never changed afterwards.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/JsonRead.h"

// One board cell. x and y repeat the cell's indices in TableMap::tiles.
class TableMapTile {
 public:
  MAP_TILE_TYPE type = MAP_TILE_TYPE::EMPTY;
  int x = 0;
  int y = 0;
};

// The board, by column then row: tiles[x][y].
class TableMap {
 public:
  std::vector<std::vector<TableMapTile>> tiles;
};

// A tile of a block as an offset from the block's anchor, written for an anchor in an even column.
class TableBlockTile {
 public:
  int x = 0;
  int y = 0;
  bool operator==(const TableBlockTile&) const = default;
};

class TableBlock {
 public:
  int index = 0;
  int wait_posi_x = 0;
  int wait_posi_y = 0;
  int hint_posi_x = 0;  // negative: the block has no solution position
  int hint_posi_y = 0;
  std::vector<TableBlockTile> tiles;
};

class TableStage {
 public:
  int index = 0;
  bool isEvenMap = false;
  bool isEvenWaitBlock = false;
  TableMap map;
  std::vector<TableBlock> blocks;
};

bool FromJson(const nlohmann::json& j, TableMapTile& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableMap& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableBlockTile& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableBlock& out, const std::string& path, jsonread::Error& error);
bool FromJson(const nlohmann::json& j, TableStage& out, const std::string& path, jsonread::Error& error);

// The ranges a stage table must keep before its numbers reach the grid arithmetic: cells on the 9 x 6
// board, waiting places in the 17 x 6 waiting grid, solution anchors on the board (or negative for none),
// tile offsets within the waiting grid's span, at most one block and one tile per board cell.
bool CheckBounds(const TableMapTile& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableMap& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableBlockTile& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableBlock& v, const std::string& path, jsonread::Error& error);
bool CheckBounds(const TableStage& v, const std::string& path, jsonread::Error& error);

// Every record of a stage built in memory (the reader checks each one as it reads it).
bool CheckAllBounds(const TableStage& v, jsonread::Error& error);

// A stage table stands or falls whole: a stage missing a block or a cell is not the stage.
template <>
inline constexpr bool jsonread::kBadEntryFailsAll<TableMapTile> = true;
template <>
inline constexpr bool jsonread::kBadEntryFailsAll<TableBlockTile> = true;
template <>
inline constexpr bool jsonread::kBadEntryFailsAll<TableBlock> = true;

void to_json(nlohmann::json& j, const TableMapTile& v);
void to_json(nlohmann::json& j, const TableMap& v);
void to_json(nlohmann::json& j, const TableBlockTile& v);
void to_json(nlohmann::json& j, const TableBlock& v);
void to_json(nlohmann::json& j, const TableStage& v);

// nlohmann's get<T>() path; throws std::invalid_argument on a wrongly typed value. Prefer
// jsonread::ParseText, which reports the failure without an exception.
void from_json(const nlohmann::json& j, TableMapTile& v);
void from_json(const nlohmann::json& j, TableMap& v);
void from_json(const nlohmann::json& j, TableBlockTile& v);
void from_json(const nlohmann::json& j, TableBlock& v);
void from_json(const nlohmann::json& j, TableStage& v);

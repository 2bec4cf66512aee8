/*
 * Tracks which board cells blocks cover, and answers whether a block fits and whether the stage is
 * complete. Init allocates the grid; SetTableData then fills it and collects pointers to the
 * playable cells, which the end test and the reset walk. Placing and lifting share one function
 * that sets or clears the covered flag.
 */
#include "core/MapManager.h"

#include "core/HexGrid.h"
#include "core/TableManager.h"

void MapManager::Init() {
  m_max_x = TableManager::m_map_max_x;
  m_max_y = TableManager::m_map_max_y;
  // m_list_enable_map points into this grid, so the grid must not be resized while a stage is
  // loaded; Init empties the list for the same reason.
  m_array_map.assign(m_max_x, std::vector<MapTileData>(m_max_y));
  m_list_enable_map.clear();
  m_list_enable_map.reserve(static_cast<size_t>(m_max_x * m_max_y));
}

void MapManager::SetTableData(const TableStage& stage_data, bool show_clear_layout) {
  m_list_enable_map.clear();
  for (const auto& column : stage_data.map.tiles) {
    for (const auto& record : column) {
      // A record naming a cell outside the board has nowhere to go; the level check rejects such tables.
      if (record.x < 0 || record.y < 0 || record.x >= m_max_x || record.y >= m_max_y) continue;
      MapTileData& cell = m_array_map[record.x][record.y];
      cell.tile_type = record.type;
      cell.isOnBlock = false;
      if (record.type == MAP_TILE_TYPE::ENABLE) {
        // The end test is then true straight after loading.
        if (show_clear_layout) cell.isOnBlock = true;
        m_list_enable_map.push_back(&cell);
      }
    }
  }
}

// A stage without playable cells counts as ended.
bool MapManager::IsEndGame() const {
  for (const MapTileData* cell : m_list_enable_map) {
    if (!cell->isOnBlock) return false;
  }
  return true;
}

// Cells the block itself covers count as taken, so lift it before testing a new place. The bounds
// test must precede the indexing.
bool MapManager::IsEnablePutBlock(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y) const {
  for (const auto& tile : tiles) {
    GridCell c = TileCell(posi_x, posi_y, tile.x, tile.y);
    if (c.x < 0 || c.y < 0 || c.x >= m_max_x || c.y >= m_max_y) return false;
    const MapTileData& cell = m_array_map[c.x][c.y];
    if (cell.tile_type != MAP_TILE_TYPE::ENABLE || cell.isOnBlock) return false;
  }
  return true;
}

// Looks at neither cell type nor current cover, so clearing needs the same tiles and anchor that
// were put.
void MapManager::SetCovered(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y, bool covered) {
  for (const auto& tile : tiles) {
    GridCell c = TileCell(posi_x, posi_y, tile.x, tile.y);
    // Out-of-board cells cannot be covered; skipping them keeps a careless caller from writing past the
    // board.
    if (c.x < 0 || c.y < 0 || c.x >= m_max_x || c.y >= m_max_y) continue;
    m_array_map[c.x][c.y].isOnBlock = covered;
  }
}

void MapManager::PutBlockToMap(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y) {
  SetCovered(tiles, posi_x, posi_y, true);
}

void MapManager::SelectBlockOnTheMap(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y) {
  SetCovered(tiles, posi_x, posi_y, false);
}

void MapManager::ReSetAllBlocks() {
  for (MapTileData* cell : m_list_enable_map) cell->isOnBlock = false;
}

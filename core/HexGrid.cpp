/*
 * Converts between grid cells and positions, using the gaps and origins held by TableManager. Odd
 * columns are raised by half a row, so the column must be known before a row can be placed or
 * found.
 */
#include "core/HexGrid.h"

#include <cmath>

#include "core/TableManager.h"

engine::Vec2 GridPositionInt(int x, int y) {
  // Integer division drops the half: a gap of 81 lifts by 40, where the float form lifts by 40.5.
  int lift = (x & 1) != 0 ? TableManager::m_tile_gap_y / 2 : 0;
  return {static_cast<float>(x * TableManager::m_tile_gap_x),
          static_cast<float>(y * TableManager::m_tile_gap_y + lift)};
}

engine::Vec2 GridPositionFloat(int x, int y) {
  float lift = (x & 1) != 0 ? TableManager::m_tile_gap_y * 0.5f : 0.0f;
  return {static_cast<float>(x * TableManager::m_tile_gap_x),
          static_cast<float>(y * TableManager::m_tile_gap_y) + lift};
}

engine::Vec2 BoardOrigin(bool isEvenMap) {
  return isEvenMap ? engine::Vec2(TableManager::m_even_map_x, TableManager::m_even_map_y)
                   : engine::Vec2(TableManager::m_odd_map_x, TableManager::m_odd_map_y);
}

engine::Vec2 WaitOrigin(bool isEvenWaitBlock) {
  return isEvenWaitBlock ? engine::Vec2(TableManager::m_even_wait_block_x, TableManager::m_even_wait_block_y)
                         : engine::Vec2(TableManager::m_odd_wait_block_x, TableManager::m_odd_wait_block_y);
}

engine::Vec2 BlockCenterOffset(const std::vector<TableBlockTile>& tiles) {
  int min_x = 100, max_x = -100, min_y = 100;
  bool isHalfUp = false;
  for (const auto& tile : tiles) {
    if (tile.x < min_x) min_x = tile.x;
    if (tile.x > max_x) max_x = tile.x;
    // The strict comparison lets the first tile found in the lowest row decide isHalfUp.
    if (tile.y < min_y) {
      min_y = tile.y;
      isHalfUp = (tile.x & 1) != 0;
    }
  }
  // Column offsets 0 to 2 give minus one column gap.
  float cx = -static_cast<float>(min_x + max_x) * 0.5f * TableManager::m_tile_gap_x;
  float cy = (isHalfUp ? TableManager::m_tile_gap_y * 0.5f : 0.0f) -
             static_cast<float>(TableManager::m_tile_gap_y * min_y);
  return {cx, cy};
}

GridCell SnapAnchor(engine::Vec2 origin) {
  // nearbyint under the default rounding mode sends halves to the even neighbour.
  int px = static_cast<int>(std::nearbyint(origin.x / static_cast<float>(TableManager::m_tile_gap_x)));
  // The column is rounded first because it decides the lift. With a row gap of 81, y 121.5 gives
  // row 1 in an odd column, but 1.5 and so row 2 in an even one.
  float lift = (px & 1) != 0 ? TableManager::m_tile_gap_y * 0.5f : 0.0f;
  int py =
      static_cast<int>(std::nearbyint((origin.y - lift) / static_cast<float>(TableManager::m_tile_gap_y)));
  return {px, py};
}

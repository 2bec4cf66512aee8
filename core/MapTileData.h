#pragma once
// One logical board cell.
#include "core/Enums.h"

class MapTileData {
 public:
  MAP_TILE_TYPE tile_type = MAP_TILE_TYPE::EMPTY;
  bool isOnBlock = false;
};

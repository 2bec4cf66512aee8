#pragma once
// One board cell view: an image whose sprite follows the cell type (or one of the two back layers).
#include <array>
#include <string>

#include "core/Enums.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class GameMapTile : public engine::Component {
 public:
  engine::Image* m_img_tile = nullptr;
  // [0] lower back tile, [1] upper back tile, [2] playable cell, [3] obstacle cell (set by the template).
  std::array<std::string, 4> m_sprite_map_tiles;
  MAP_TILE_TYPE m_tile_type = MAP_TILE_TYPE::EMPTY;

  void Init();
  void SetMapTile(MAP_TILE_TYPE tile_type);
  void SetSpriteByType();
  void SetMapBackTile(bool isBottom);

 protected:
  void Awake() override;
};

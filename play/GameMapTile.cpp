/*
 * Dresses one board cell: SetMapTile stores the type, hides an empty cell and picks the sprite,
 * while SetMapBackTile gives a back layer its fixed sprite at native size.
 */
#include "play/GameMapTile.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

void GameMapTile::Awake() {
  Init();
}

void GameMapTile::Init() {
  if (!m_img_tile) m_img_tile = node()->GetComponent<engine::Image>();
}

void GameMapTile::SetMapTile(MAP_TILE_TYPE tile_type) {
  Init();
  m_tile_type = tile_type;
  node()->SetActive(tile_type != MAP_TILE_TYPE::EMPTY);
  SetSpriteByType();
}

void GameMapTile::SetSpriteByType() {
  if (m_tile_type == MAP_TILE_TYPE::EMPTY || !m_img_tile) return;  // an empty cell keeps its old sprite
  // Type value 1 gives slot 2, past the two back sprites.
  const int slot = static_cast<int>(m_tile_type) + 1;
  if (slot < 4) m_img_tile->SetSprite(m_sprite_map_tiles[slot]);
}

void GameMapTile::SetMapBackTile(bool isBottom) {
  Init();
  if (!m_img_tile) return;
  m_img_tile->SetSprite(m_sprite_map_tiles[isBottom ? 0 : 1]);
  m_img_tile->SetNativeSize();
}

/*
 * Draws one tile of a block by switching its picture, sparkle and back through nodes that Init
 * looks up by child name. The setters skip a part that was not found, so a template may leave
 * parts out.
 */
#include "play/GameBlockTile.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

void GameBlockTile::Init() {
  if (!m_img_tile) {
    if (engine::Node* n = node()->Find("Tile")) m_img_tile = n->GetComponent<engine::Image>();
    if (!m_img_tile) m_img_tile = node()->GetComponent<engine::Image>();
  }
  if (!m_obj_twinkle) m_obj_twinkle = node()->Find("Twinkle");
  if (!m_obj_back) m_obj_back = node()->Find("Back");
}

void GameBlockTile::SetTileSprite(std::string_view sprite) {
  if (m_img_tile) m_img_tile->SetSprite(sprite);
  SetActiveTwinkleEffect(false);
}

void GameBlockTile::SetSpriteColor(const engine::Color& color) {
  if (m_img_tile) m_img_tile->color = color;
}

// Replaces the whole colour with white at this alpha, so a tint set earlier through SetSpriteColor
// is lost; set the tint afterwards if both are needed.
void GameBlockTile::SetSpriteAlpha(float alpha) {
  SetSpriteColor(engine::Color::White().WithAlpha(alpha));
}

void GameBlockTile::SetActiveTwinkleEffect(bool isActive) {
  if (m_obj_twinkle && m_obj_twinkle->IsActiveSelf() != isActive) m_obj_twinkle->SetActive(isActive);
}

void GameBlockTile::SetActiveBack(bool isActive) {
  if (m_obj_back && m_obj_back->IsActiveSelf() != isActive) m_obj_back->SetActive(isActive);
}

void GameBlockTile::SetTouchable(bool touchable) {
  if (m_img_tile) m_img_tile->raycast_target = touchable;
}

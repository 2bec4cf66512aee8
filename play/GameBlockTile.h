#pragma once
// One hexagon of a block view: the tile picture, its sparkle overlay and its lit back.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class GameBlockTile : public engine::Component {
 public:
  engine::Node* m_obj_twinkle = nullptr;
  engine::Node* m_obj_back = nullptr;
  engine::Image* m_img_tile = nullptr;

  void Init();
  void SetTileSprite(std::string_view sprite);
  void SetSpriteColor(const engine::Color& color);
  void SetSpriteAlpha(float alpha);
  void SetActiveTwinkleEffect(bool isActive);
  void SetActiveBack(bool isActive);
  // Whether presses on the tile reach its block (previews and ghosts let them through).
  void SetTouchable(bool touchable);
};

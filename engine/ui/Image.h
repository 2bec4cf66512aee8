#pragma once
// A sprite from the atlas (or, with no sprite name, a plain rectangle) tinted by a colour with alpha.
// Sprites with a border stretch as nine slices; a fill amount crops the image horizontally or vertically.
#include <string>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Widget {
 public:
  Image() { raycast_target = true; }

  void SetSprite(std::string_view name);
  const std::string& sprite() const { return m_sprite; }
  bool HasSprite() const { return !m_sprite.empty(); }
  // The atlas entry (nullptr when unnamed or missing).
  const Sprite* ResolvedSprite();
  // Sizes the rectangle to the sprite's pixel size over the atlas scale.
  void SetNativeSize();

  Color color;
  // Set by a Button on the same node: its press and disabled tints.
  Color state_tint;
  ImageType type = ImageType::Simple;  // Sliced needs a sprite border (else it draws as Simple)
  FillMethod fill_method = FillMethod::Horizontal;
  bool fill_from_end = false;  // fill from the right (or top) edge
  float fill_amount = 1;       // only for ImageType::Filled
  // Touches pass through (the same as raycast_target = false).
  void SetTouchThrough(bool through) { raycast_target = !through; }

  void Draw(DrawContext& context) override;

 private:
  std::string m_sprite;
  const Sprite* m_resolved = nullptr;
  int m_generation = -1;
};

}  // namespace engine

#pragma once
// What a widget needs to draw itself: the SDL renderer, the subtree's accumulated alpha and the current
// clip. Rectangles are in world (canvas) units; the context maps them to screen pixels.
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawContext {
 public:
  explicit DrawContext(SDL_Renderer* renderer) : m_renderer(renderer) {}
  SDL_Renderer* renderer() const { return m_renderer; }
  float alpha = 1;  // product of the CanvasGroup alphas above the widget

  void FillRect(const Rect& world, Color color);
  // src in texture pixels (x, y = top-left). flip_x / flip_y mirror the image (negative scales).
  void DrawTexture(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h, const Rect& world,
                   Color color, bool flip_x = false, bool flip_y = false);

 private:
  SDL_Renderer* m_renderer;
};

}  // namespace engine

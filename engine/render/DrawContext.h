#pragma once
// What a widget needs to draw itself: the SDL renderer (for the textures it makes), the frame's draw list
// the calls go to, the subtree's accumulated alpha and the current clip. Rectangles are in world (canvas)
// units; the context maps them to screen pixels.
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;

class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, DrawList& list) : m_renderer(renderer), m_list(list) {}
  SDL_Renderer* renderer() const { return m_renderer; }
  DrawList& list() const { return m_list; }
  float alpha = 1;  // product of the CanvasGroup alphas above the widget

  void FillRect(const Rect& world, Color color);
  // src in texture pixels (x, y = top-left). flip_x / flip_y mirror the image (negative scales).
  // opaque: the source rectangle has no transparent pixel (at full alpha it hides what is below).
  void DrawTexture(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h, const Rect& world,
                   Color color, bool flip_x = false, bool flip_y = false, bool opaque = false);
  // The same with the rectangle in screen pixels, drawn where it stands: pieces that must meet edge to
  // edge (nine slices) pass whole pixels.
  void DrawTextureOnScreen(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h,
                           const Rect& screen, Color color, bool flip_x = false, bool flip_y = false,
                           bool opaque = false);

 private:
  SDL_Renderer* m_renderer;
  DrawList& m_list;
};

}  // namespace engine

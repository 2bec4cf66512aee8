/*
 * Turns drawing requests into DrawCall records appended to the frame's DrawList; nothing is sent
 * to SDL here. World rectangles are first mapped to screen pixels by the Canvas, and textures then
 * share one path that takes screen pixels directly. Fills and textures alike multiply the colour's
 * alpha by the context's alpha and are dropped when they would show nothing.
 */
#include "engine/render/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Uint8 ToByte(float v) {
  // Clamping first keeps an out-of-range channel from wrapping in the byte; rounding turns 0.5
  // (127.5) into 128.
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void DrawContext::FillRect(const Rect& world, Color color) {
  const float a = color.a * alpha;
  if (a <= 0 || world.w <= 0 || world.h <= 0) return;
  const Rect px = Canvas::WorldRectToScreen(world);
  DrawCall call;
  call.x = px.x;
  call.y = px.y;
  call.w = px.w;
  call.h = px.h;
  call.r = ToByte(color.r);
  call.g = ToByte(color.g);
  call.b = ToByte(color.b);
  call.a = ToByte(a);
  // Judged on the rounded byte, so an alpha of 0.999 (254.7) counts as opaque and is drawn without
  // blending.
  call.opaque = call.a == 255;
  m_list.Add(call);
}

void DrawContext::DrawTexture(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h,
                              const Rect& world, Color color, bool flip_x, bool flip_y, bool opaque) {
  Rect px = Canvas::WorldRectToScreen(world);
  // A texture drawn at its own size (rendered text, mostly) goes on whole pixels: filtered at a fraction
  // of a pixel off, GL renderers drop columns and descenders.
  if (std::fabs(px.w - float(src_w)) < 0.5f && std::fabs(px.h - float(src_h)) < 0.5f)
    px = {std::round(px.x), std::round(px.y), float(src_w), float(src_h)};
  DrawTextureOnScreen(texture, src_x, src_y, src_w, src_h, px, color, flip_x, flip_y, opaque);
}

void DrawContext::DrawTextureOnScreen(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h,
                                      const Rect& screen, Color color, bool flip_x, bool flip_y,
                                      bool opaque) {
  const float a = color.a * alpha;
  if (!texture || a <= 0 || screen.w <= 0 || screen.h <= 0 || src_w <= 0 || src_h <= 0) return;
  DrawCall call;
  call.texture = texture;
  call.src_x = src_x;
  call.src_y = src_y;
  call.src_w = src_w;
  call.src_h = src_h;
  call.x = screen.x;
  call.y = screen.y;
  call.w = screen.w;
  call.h = screen.h;
  call.r = ToByte(color.r);
  call.g = ToByte(color.g);
  call.b = ToByte(color.b);
  call.a = ToByte(a);
  call.flip = Uint8((flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0));
  // An opaque sprite that is faded still has to blend with what is below.
  call.opaque = opaque && call.a == 255;
  m_list.Add(call);
}

}  // namespace engine

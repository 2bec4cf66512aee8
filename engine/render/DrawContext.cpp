#include "engine/render/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Uint8 ToByte(float v) {
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void DrawContext::FillRect(const Rect& world, Color color) {
  const float a = color.a * alpha;
  if (a <= 0 || world.w <= 0 || world.h <= 0) return;
  const Rect px = Canvas::WorldRectToScreen(world);
  const SDL_FRect r{px.x, px.y, px.w, px.h};
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(a));
  SDL_RenderFillRectF(m_renderer, &r);
}

void DrawContext::DrawTexture(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h,
                              const Rect& world, Color color, bool flip_x, bool flip_y) {
  const float a = color.a * alpha;
  if (!texture || a <= 0 || world.w <= 0 || world.h <= 0 || src_w <= 0 || src_h <= 0) return;
  const Rect px = Canvas::WorldRectToScreen(world);
  const SDL_Rect src{src_x, src_y, src_w, src_h};
  SDL_FRect dst{px.x, px.y, px.w, px.h};
  // A texture drawn at its own size (rendered text, mostly) goes on whole pixels: filtered at a fraction
  // of a pixel off, GL renderers drop columns and descenders.
  if (std::fabs(px.w - float(src_w)) < 0.5f && std::fabs(px.h - float(src_h)) < 0.5f)
    dst = SDL_FRect{std::round(px.x), std::round(px.y), float(src_w), float(src_h)};
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(a));
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
}

}  // namespace engine

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Four grid lines from `from` to `to` (either way round) on whole pixels: the ends rounded, the two inner
// lines a whole number of pixels in from them (`near` and `far` long), never crossing.
void SliceLines(float from, float to, float near, float far, float out[4]) {
  const float dir = to >= from ? 1.0f : -1.0f;
  out[0] = std::round(from);
  out[3] = std::round(to);
  const float span = std::abs(out[3] - out[0]);
  float a = std::min(std::round(std::abs(near)), span), c = std::min(std::round(std::abs(far)), span);
  if (a + c > span) {  // corners shrunk to fit: the first one gives way
    a = span - c;
  }
  out[1] = out[0] + dir * a;
  out[2] = out[3] - dir * c;
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  if (name == m_sprite) return;
  m_sprite.assign(name);  // reuses the string's room: list rows swap looks without allocating
  m_generation = -1;
}

const Sprite* Image::ResolvedSprite() {
  if (m_sprite.empty()) return nullptr;
  if (m_generation != Atlas::Generation()) {
    m_generation = Atlas::Generation();
    m_resolved = Atlas::Find(m_sprite);
  }
  return m_resolved;
}

void Image::SetNativeSize() {
  if (const Sprite* s = ResolvedSprite()) size = Atlas::NativeSize(*s);
}

void Image::Draw(DrawContext& ctx) {
  if (!node()) return;
  const Color tint = color * state_tint;
  const Rect local = LocalRect();
  const Vec2 scale = node()->WorldScale();
  const bool flip_x = scale.x < 0, flip_y = scale.y < 0;
  auto to_world = [&](Rect r) {
    const Vec2 a = node()->LocalToWorld({r.x, r.y});
    const Vec2 b = node()->LocalToWorld({r.xMax(), r.yMax()});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };

  if (m_sprite.empty()) {  // a plain coloured rectangle
    Rect r = local;
    if (type == ImageType::Filled) {
      const float f = std::clamp(fill_amount, 0.0f, 1.0f);
      if (fill_method == FillMethod::Horizontal) {
        if (fill_from_end) r.x += r.w * (1 - f);
        r.w *= f;
      } else {
        if (fill_from_end) r.y += r.h * (1 - f);
        r.h *= f;
      }
    }
    ctx.FillRect(to_world(r), tint);
    return;
  }
  const Sprite* s = ResolvedSprite();
  if (!s) return;  // missing sprites draw nothing (logged once by the atlas)
  SDL_Texture* page = Atlas::PageTexture(ctx.renderer(), s->page);
  if (!page) return;

  const SpritePixels px = Atlas::PixelsOf(*s);
  if (type == ImageType::Sliced && s->HasBorder()) {
    // Nine slices: corners keep their size (in layout units), edges and centre stretch.
    const float ps = Atlas::PixelScale();
    float l = float(s->border[0]) / ps, b = float(s->border[1]) / ps, r = float(s->border[2]) / ps,
          t = float(s->border[3]) / ps;
    // Shrink the corners proportionally when the rectangle is smaller than both borders.
    if (l + r > local.w && l + r > 0) {
      const float k = local.w / (l + r);
      l *= k;
      r *= k;
    }
    if (b + t > local.h && b + t > 0) {
      const float k = local.h / (b + t);
      b *= k;
      t *= k;
    }
    // The grid lines go on whole screen pixels, the outer ones rounded and the corners a whole number of
    // pixels wide, so neighbouring pieces meet without a gap or an overlap and every corner keeps one size
    // wherever the image lands (a list row scrolled to a fraction of a pixel).
    float gx[4], gy[4];
    const Vec2 lo = Canvas::WorldToScreen(node()->LocalToWorld({local.x, local.y}));
    const Vec2 hi = Canvas::WorldToScreen(node()->LocalToWorld({local.xMax(), local.yMax()}));
    const float px_per_x = local.w > 0 ? (hi.x - lo.x) / local.w : 0;
    const float px_per_y = local.h > 0 ? (hi.y - lo.y) / local.h : 0;
    SliceLines(lo.x, hi.x, l * px_per_x, r * px_per_x, gx);
    SliceLines(lo.y, hi.y, b * px_per_y, t * px_per_y, gy);  // bottom-up: screen y falls as local y rises
    const int sx[4] = {px.x, px.x + px.border[0], px.x + px.w - px.border[2], px.x + px.w};
    const int sy[4] = {px.y + px.h, px.y + px.h - px.border[1], px.y + px.border[3], px.y};  // page y down
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const Rect piece{std::min(gx[col], gx[col + 1]), std::min(gy[row], gy[row + 1]),
                         std::abs(gx[col + 1] - gx[col]), std::abs(gy[row + 1] - gy[row])};
        if (piece.w <= 0 || piece.h <= 0) continue;
        // On a mirrored node each piece lands mirrored on screen and is drawn flipped.
        ctx.DrawTextureOnScreen(page, sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1],
                                piece, tint, flip_x, flip_y, s->opaque);
      }
    }
    return;
  }

  Rect r = local;
  int src_x = px.x, src_y = px.y, src_w = px.w, src_h = px.h;
  if (type == ImageType::Filled) {
    const float f = std::clamp(fill_amount, 0.0f, 1.0f);
    if (fill_method == FillMethod::Horizontal) {
      const int keep = int(float(px.w) * f + 0.5f);
      if (fill_from_end) {
        r.x += r.w * (1 - f);
        src_x += px.w - keep;
      }
      r.w *= f;
      src_w = keep;
    } else {
      const int keep = int(float(px.h) * f + 0.5f);
      if (fill_from_end)
        r.y += r.h * (1 - f);  // the top part stays; page y runs down
      else
        src_y += px.h - keep;
      r.h *= f;
      src_h = keep;
    }
  }
  ctx.DrawTexture(page, src_x, src_y, src_w, src_h, to_world(r), tint, flip_x, flip_y, s->opaque);
}

}  // namespace engine

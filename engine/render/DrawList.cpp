#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long Area() const { return Empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
  bool Contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

PixelBox Intersect(PixelBox a, const PixelBox& b) {
  a.x0 = std::max(a.x0, b.x0);
  a.y0 = std::max(a.y0, b.y0);
  a.x1 = std::min(a.x1, b.x1);
  a.y1 = std::min(a.y1, b.y1);
  return a;
}

PixelBox ClipBox(const DrawCall& c) {
  return {c.clip_x, c.clip_y, c.clip_x + c.clip_w, c.clip_y + c.clip_h};
}

bool OnWholePixels(const DrawCall& c) {
  return c.x == std::floor(c.x) && c.y == std::floor(c.y) && c.w == std::floor(c.w) && c.h == std::floor(c.h);
}

// Every pixel the call may touch, whichever way the renderer rounds or filters a fractional rectangle.
PixelBox OuterBox(const DrawCall& c) {
  if (OnWholePixels(c)) return Intersect({int(c.x), int(c.y), int(c.x + c.w), int(c.y + c.h)}, ClipBox(c));
  const PixelBox box{int(std::floor(c.x)) - 1, int(std::floor(c.y)) - 1, int(std::ceil(c.x + c.w)) + 1,
                     int(std::ceil(c.y + c.h)) + 1};
  return Intersect(box, ClipBox(c));
}

// Only pixels the call surely paints in full: a fractional rectangle loses a pixel on every edge.
PixelBox InnerBox(const DrawCall& c) {
  if (OnWholePixels(c)) return Intersect({int(c.x), int(c.y), int(c.x + c.w), int(c.y + c.h)}, ClipBox(c));
  // With x = 10.5 and w = 100 this box runs from 12 to 109, while OuterBox gives 9 to 112.
  const PixelBox box{int(std::ceil(c.x)) + 1, int(std::ceil(c.y)) + 1, int(std::floor(c.x + c.w)) - 1,
                     int(std::floor(c.y + c.h)) - 1};
  return Intersect(box, ClipBox(c));
}

// Small opaque calls hide little and would make the search slow: only large ones cover others.
constexpr long kSmallestCover = 96 * 96;
constexpr int kMostCovers = 8;

// Cuts a scaled copy down to the part inside the clip rectangle, on whole source pixels, keeping its scale.
// The software renderer scales a copy that crosses the frame's edge into a scratch surface of its full
// size first (a background drawn larger than the screen costs tens of MB and the time to fill them).
// False when nothing of it shows.
bool CutToClip(const DrawCall& c, SDL_Rect& src, SDL_FRect& dst) {
  const float clip_x0 = float(c.clip_x), clip_y0 = float(c.clip_y);
  const float clip_x1 = float(c.clip_x + c.clip_w), clip_y1 = float(c.clip_y + c.clip_h);
  if (dst.x >= clip_x0 && dst.y >= clip_y0 && dst.x + dst.w <= clip_x1 && dst.y + dst.h <= clip_y1)
    return true;
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
  // One axis: [pos, pos + len) on screen shows source [first, first + count); mirrored when `flipped`.
  auto cut = [](float lo, float hi, bool flipped, float& pos, float& len, int& first, int& count) {
    const float a = std::max(pos, lo), b = std::min(pos + len, hi);
    if (b <= a) return false;
    const float per_pixel = len / float(count);
    float u0 = (a - pos) / per_pixel, u1 = (b - pos) / per_pixel;  // source pixels from the near edge
    if (flipped) {
      const float n = float(count);
      std::swap(u0, u1);
      u0 = n - u0;
      u1 = n - u1;
    }
    const int s0 = std::max(0, int(std::floor(u0))), s1 = std::min(count, int(std::ceil(u1)));
    if (s1 <= s0) return false;
    pos += float(flipped ? count - s1 : s0) * per_pixel;
    len = float(s1 - s0) * per_pixel;
    first += s0;
    count = s1 - s0;
    return true;
  };
  return cut(clip_x0, clip_x1, (c.flip & SDL_FLIP_HORIZONTAL) != 0, dst.x, dst.w, src.x, src.w) &&
         cut(clip_y0, clip_y1, (c.flip & SDL_FLIP_VERTICAL) != 0, dst.y, dst.h, src.y, src.h);
}

}  // namespace

// The clip is kept, so it applies to new calls until SetClip replaces it.
void DrawList::Clear() {
  m_calls.clear();
  m_hidden.clear();
}

void DrawList::SetClip(int x, int y, int w, int h) {
  m_clip[0] = x;
  m_clip[1] = y;
  m_clip[2] = w;
  m_clip[3] = h;
}

void DrawList::Add(DrawCall call) {
  call.clip_x = m_clip[0];
  call.clip_y = m_clip[1];
  call.clip_w = m_clip[2];
  call.clip_h = m_clip[3];
  m_calls.push_back(call);
}

size_t DrawList::HideCovered() {
  m_hidden.assign(m_calls.size(), 0);
  PixelBox covers[kMostCovers];
  int cover_count = 0;
  size_t hidden = 0;
  // Goes from the last call to the first because later calls lie on top: when a call is reached,
  // `covers` holds only boxes painted after it.
  for (size_t i = m_calls.size(); i-- > 0;) {
    const DrawCall& c = m_calls[i];
    const PixelBox outer = OuterBox(c);
    // A call clipped away entirely counts as hidden too.
    bool covered = outer.Empty();
    // A single cover must contain the whole box; two that hide it only together do not count.
    for (int k = 0; k < cover_count && !covered; ++k) covered = covers[k].Contains(outer);
    if (covered) {
      m_hidden[i] = 1;
      ++hidden;
      continue;
    }
    if (!c.opaque) continue;
    const PixelBox inner = InnerBox(c);
    if (inner.Area() < kSmallestCover) continue;
    if (cover_count < kMostCovers) {
      covers[cover_count++] = inner;
    } else {
      // With all places taken, a larger box replaces the smallest. Losing a cover can only leave a
      // hidden call drawn, never hide a visible one.
      int smallest = 0;
      for (int k = 1; k < kMostCovers; ++k)
        if (covers[k].Area() < covers[smallest].Area()) smallest = k;
      if (covers[smallest].Area() < inner.Area()) covers[smallest] = inner;
    }
  }
  return hidden;
}

size_t DrawList::HiddenCount() const {
  size_t n = 0;
  for (uint8_t h : m_hidden) n += h;
  return n;
}

void DrawList::Submit(SDL_Renderer* renderer) const {
  SDL_Rect clip{0, 0, -1, -1};
  for (size_t i = 0; i < m_calls.size(); ++i) {
    if (i < m_hidden.size() && m_hidden[i]) continue;
    const DrawCall& c = m_calls[i];
    if (clip.x != c.clip_x || clip.y != c.clip_y || clip.w != c.clip_w || clip.h != c.clip_h) {
      clip = SDL_Rect{c.clip_x, c.clip_y, c.clip_w, c.clip_h};
      SDL_RenderSetClipRect(renderer, &clip);
    }
    const SDL_BlendMode blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_FRect dst{c.x, c.y, c.w, c.h};
    if (!c.texture) {
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &dst);
      continue;
    }
    SDL_Rect src{c.src_x, c.src_y, c.src_w, c.src_h};
    SDL_FRect cut = dst;
    if ((float(c.src_w) != c.w || float(c.src_h) != c.h) && !CutToClip(c, src, cut)) continue;
    SDL_SetTextureBlendMode(c.texture, blend);
    SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(c.texture, c.a);
    SDL_RenderCopyExF(renderer, c.texture, &src, &cut, 0.0, nullptr, SDL_RendererFlip(c.flip));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine

#pragma once
// The error bound a sprite must keep on the browser's 256-colour pages, and the measure of it (shared by
// the bake, which keeps a sprite off a palette it does not survive, and the tests of the baked pages).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

// How far a sprite's palette pixels may stray from its full-colour ones, in 0-255 steps of premultiplied
// RGBA (so a colour under a transparent pixel does not count): the root mean square over all its pixels,
// and the largest mean error of a square of kPaletteSquare x kPaletteSquare pixels (dithering trades single
// pixels for a true colour over a small area; a banded gradient or a shifted colour fails here).
constexpr double kPaletteMaxRms = 6.0;
constexpr double kPaletteMaxSquare = 8.0;
constexpr int kPaletteSquare = 8;

struct SpriteError {
  double rms = 0;
  double square = 0;
  bool Within() const { return rms <= kPaletteMaxRms && square <= kPaletteMaxSquare; }
};

inline double Premultiplied(const uint8_t* px, int channel) {
  return channel == 3 ? px[3] : px[channel] * (px[3] / 255.0);
}

// The sprite's pixels in both sets: straight-alpha RGBA, 4 bytes a pixel, each pointer at the sprite's
// top-left pixel with its own image's row stride in bytes.
inline SpriteError CompareSprite(const uint8_t* full, int full_stride, const uint8_t* palette,
                                 int palette_stride, int w, int h) {
  SpriteError e;
  if (w <= 0 || h <= 0) return e;
  auto diff = [&](int x, int y, int c) {
    return Premultiplied(full + y * full_stride + x * 4, c) -
           Premultiplied(palette + y * palette_stride + x * 4, c);
  };
  double sum_sq = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) sum_sq += diff(x, y, c) * diff(x, y, c);
  e.rms = std::sqrt(sum_sq / (4.0 * w * h));
  // Squares tile the sprite from its corner; the last row and column of squares may be cut short.
  for (int sy = 0; sy < h; sy += kPaletteSquare)
    for (int sx = 0; sx < w; sx += kPaletteSquare) {
      const int ex = std::min(sx + kPaletteSquare, w), ey = std::min(sy + kPaletteSquare, h);
      double sum[4] = {0, 0, 0, 0};
      for (int y = sy; y < ey; ++y)
        for (int x = sx; x < ex; ++x)
          for (int c = 0; c < 4; ++c) sum[c] += diff(x, y, c);
      const double n = double(ex - sx) * double(ey - sy);
      for (double v : sum) e.square = std::max(e.square, std::abs(v) / n);
    }
  return e;
}

}  // namespace bake

#pragma once
// Renders the sprite set, packs it into pages and writes atlas.json with the page PNGs.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SpriteSet.h"

namespace bake {

constexpr int kAtlasScale = 2;   // pixels per layout unit
constexpr int kPageSize = 2048;  // largest page edge
constexpr int kPadding = 2;      // extruded pixels around every sprite
// What the loading screen draws: also packed on a small page of its own ("atlas_first"), so that the first
// frame waits for that page only.
// The browser package's page set: every page in 256 colours where its sprites survive that (Quantize.h), and
// the sprites that do not on full-colour pages of their own.
constexpr const char* kPaletteFolder = "palette";
constexpr const char* kFirstPageSprites[] = {"bg_title", "logo_hexfit", "counter_pill", "white"};

struct RenderedSprite {
  const SpriteDef* def = nullptr;
  cairo_surface_t* surface = nullptr;  // ARGB32, premultiplied (cairo's own format)
  int w = 0, h = 0;
  int page = 0, x = 0, y = 0;
};

// The pixels as straight RGBA, 4 bytes a pixel (cairo keeps them premultiplied, native-endian ARGB).
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface);

class Atlas {
 public:
  explicit Atlas(const SpriteSet& set);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Draws every sprite (in parallel) and packs them; throws on a sprite larger than a page.
  void Build();
  // atlas.json, atlas_<n>.png with their half-size copies, and the palette set into dir.
  void Write(const std::string& dir) const;

  const std::vector<RenderedSprite>& Sprites() const { return m_sprites; }
  const SpriteSet& Set() const { return m_set; }

 private:
  const SpriteSet& m_set;
  std::vector<RenderedSprite> m_sprites;
  std::vector<std::pair<int, int>> m_page_sizes;
};

}  // namespace bake

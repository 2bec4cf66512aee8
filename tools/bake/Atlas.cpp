#include "Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "Packer.h"
#include "Quantize.h"

namespace bake {

Atlas::Atlas(const SpriteSet& set) : m_set(set) {}

// The atlas owns the surfaces. The RenderedSprite copies made in Write share the pointers and must
// not destroy them.
Atlas::~Atlas() {
  for (auto& s : m_sprites)
    if (s.surface) cairo_surface_destroy(s.surface);
}

void Atlas::Build() {
  const auto& defs = m_set.Sprites();
  // Sized before the threads start, so no element moves while they run and each thread writes only
  // to the slots it has claimed.
  m_sprites.resize(defs.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, and a thread stops at the first
    // index past the end. With 3 sprites and 2 threads the counter ends at 5.
    for (size_t i = next++; i < defs.size(); i = next++) {
      const SpriteDef& d = defs[i];
      RenderedSprite& r = m_sprites[i];
      // Keeps a pointer into the set's list, which must therefore stay alive and unchanged until
      // Write is done.
      r.def = &d;
      // Rounded up so a partly covered last pixel is kept: 10.2 becomes 11.
      r.w = static_cast<int>(std::ceil(d.w * kAtlasScale));
      r.h = static_cast<int>(std::ceil(d.h * kAtlasScale));
      r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
      cairo_t* cr = cairo_create(r.surface);
      cairo_scale(cr, kAtlasScale, kAtlasScale);
      // Runs on several threads at once, so draw functions must not change state they share.
      d.draw(cr);
      cairo_destroy(cr);
      cairo_surface_flush(r.surface);
    }
  };
  {
    // The threads are joined when the pool leaves this block, so every surface is complete before
    // the sizes are read below.
    std::vector<std::jthread> pool;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one
    // thread.
    const unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker);
  }
  std::vector<PackItem> items;
  for (auto& r : m_sprites) {
    if (r.w + 2 * kPadding > kPageSize || r.h + 2 * kPadding > kPageSize)
      throw std::runtime_error("sprite " + r.def->name + " is larger than an atlas page");
    // Items are in sprite order, so places[i] belongs to sprite i. With a width of 10 and a
    // padding of 2 the item is 14 wide, and a place at x 0 puts the sprite itself at x 2.
    items.push_back({r.w + 2 * kPadding, r.h + 2 * kPadding});
  }
  const PackResult packed = PackPages(items, kPageSize);
  for (size_t i = 0; i < m_sprites.size(); ++i) {
    m_sprites[i].page = packed.places[i].page;
    m_sprites[i].x = packed.places[i].x + kPadding;
    m_sprites[i].y = packed.places[i].y + kPadding;
  }
  m_page_sizes = packed.page_sizes;
}

namespace {

// Copies the sprite's edge pixels outward into its padding, so linear filtering at the edge of a scaled
// sprite samples its own colour instead of a neighbour's.
void Extrude(uint32_t* px, int stride, const RenderedSprite& r) {
  auto at = [&](int x, int y) -> uint32_t& { return px[y * stride + x]; };
  for (int k = 1; k <= kPadding; ++k)
    for (int x = r.x; x < r.x + r.w; ++x) {
      at(x, r.y - k) = at(x, r.y);
      at(x, r.y + r.h - 1 + k) = at(x, r.y + r.h - 1);
    }
  // This pass includes the padding rows filled above, so the corners get the sprite's corner
  // pixels. Run first, it would copy rows not yet filled.
  for (int k = 1; k <= kPadding; ++k)
    for (int y = r.y - kPadding; y < r.y + r.h + kPadding; ++y) {
      at(r.x - k, y) = at(r.x, y);
      at(r.x + r.w - 1 + k, y) = at(r.x + r.w - 1, y);
    }
}

// True when no pixel of the sprite lets the background through (drawn without blending by the game).
bool AllOpaque(const RenderedSprite& r) {
  // ARGB32 keeps alpha in the top byte of each native 32-bit word, so the shift works on either
  // byte order. The stride is in bytes and is divided by 4 to count pixels.
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r.surface));
  const int stride = cairo_image_surface_get_stride(r.surface) / 4;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      if ((px[y * stride + x] >> 24) != 0xFF) return false;
  return true;
}

// The page at half size, each pixel the mean of four (premultiplied, so edges keep their colour).
cairo_surface_t* HalfPage(cairo_surface_t* page) {
  const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
  // Rounded up so an odd last column or row is kept: a width of 5 gives 3, and the third pixel
  // averages column 4 alone.
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, hw, hh);
  cairo_surface_flush(half);
  const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(page));
  auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(half));
  const int ss = cairo_image_surface_get_stride(page) / 4, ds = cairo_image_surface_get_stride(half) / 4;
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx >= w || sy >= h) continue;
          const uint32_t p = src[sy * ss + sx];
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
          ++n;
        }
      uint32_t out = 0;
      // Adding half of n rounds to nearest: a sum of 6 over 4 pixels gives 2, not 1. n is at least
      // 1, since the pixel at 2x, 2y lies inside the page.
      for (int c = 0; c < 4; ++c) out |= ((sum[c] + uint32_t(n) / 2) / uint32_t(n)) << (8 * c);
      dst[y * ds + x] = out;
    }
  cairo_surface_mark_dirty(half);
  return half;
}

}  // namespace

namespace {

// The placed sprites on one page, their edges extruded.
cairo_surface_t* ComposePage(std::pair<int, int> size, const std::vector<RenderedSprite>& placed) {
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.first, size.second);
  cairo_t* cr = cairo_create(page);
  for (const auto& r : placed) {
    cairo_set_source_surface(cr, r.surface, r.x, r.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(page);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page));
  const int stride = cairo_image_surface_get_stride(page) / 4;
  for (const auto& r : placed) Extrude(px, stride, r);
  cairo_surface_mark_dirty(page);
  return page;
}

void WritePng(cairo_surface_t* surface, const std::string& path) {
  // cairo un-premultiplies on writing, so the PNG holds straight alpha.
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

// A page with its half-size copy into dir; the file names go to the index.
void WritePage(const std::string& dir, const std::string& name, cairo_surface_t* page,
               nlohmann::json& index) {
  WritePng(page, dir + "/" + name + ".png");
  index["pages"].push_back(name + ".png");
  cairo_surface_t* half = HalfPage(page);
  WritePng(half, dir + "/" + name + "_half.png");
  cairo_surface_destroy(half);
  index["half_pages"].push_back(name + "_half.png");
}

}  // namespace

std::vector<uint8_t> StraightRgba(cairo_surface_t* surface) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = px[y * stride + x];
      const uint32_t a = p >> 24;
      uint8_t* o = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
      for (int c = 0; c < 3; ++c) {
        const uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
        o[c] = a ? uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)) : 0;
      }
      o[3] = uint8_t(a);
    }
  return out;
}

namespace {

// Writes the page in 256 colours with the sprites that stay within the palette bound; the others are
// cleared from it (so they spend no colours) and returned, to go on a full-colour page of their own.
std::vector<size_t> WritePalettePage(const std::string& path, cairo_surface_t* page,
                                     const std::vector<RenderedSprite>& placed) {
  const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
  std::vector<uint8_t> rgba = StraightRgba(page);
  const std::vector<uint8_t> full = rgba;
  std::vector<size_t> beyond;
  std::vector<bool> out(placed.size(), false);
  for (int round = 0;; ++round) {
    PaletteImage palette;
    std::string error;
    if (!Quantize(rgba, w, h, 256, palette, error)) throw std::runtime_error(path + ": " + error);
    const std::vector<uint8_t> expanded = palette.Expand();
    std::vector<size_t> failed;
    for (size_t i = 0; i < placed.size(); ++i) {
      const RenderedSprite& r = placed[i];
      const size_t at = (size_t(r.y) * size_t(w) + size_t(r.x)) * 4;
      if (!out[i] && !CompareSprite(&full[at], w * 4, &expanded[at], w * 4, r.w, r.h).Within())
        failed.push_back(i);
    }
    if (failed.empty()) {
      if (!WritePalettePng(path, palette, error)) throw std::runtime_error(error);
      return beyond;
    }
    if (round >= 8) throw std::runtime_error(path + ": the palette does not settle");
    for (size_t i : failed) {
      out[i] = true;
      beyond.push_back(i);
      const RenderedSprite& r = placed[i];
      for (int y = std::max(0, r.y - kPadding); y < std::min(h, r.y + r.h + kPadding); ++y)
        std::fill_n(rgba.begin() + (ptrdiff_t(y) * w + std::max(0, r.x - kPadding)) * 4,
                    (std::min(w, r.x + r.w + kPadding) - std::max(0, r.x - kPadding)) * 4, uint8_t(0));
    }
  }
}

}  // namespace

void Atlas::Write(const std::string& dir) const {
  nlohmann::json index;
  index["scale"] = kAtlasScale;
  index["pages"] = nlohmann::json::array();
  index["half_pages"] = nlohmann::json::array();
  index["palette_pages"] = nlohmann::json::array();
  std::filesystem::create_directories(dir + "/" + kPaletteFolder);
  // Every page in full colour (with its half-size copy) and in 256 colours; the sprites that do not
  // survive the palette are collected for full-colour pages of the palette set.
  std::vector<std::vector<RenderedSprite>> page_sprites(m_page_sizes.size());
  for (const auto& r : m_sprites) page_sprites[size_t(r.page)].push_back(r);
  // The loading screen's sprites once more on a small page of their own after the others, so the first
  // frame decodes that page only; the big pages keep their layout.
  std::vector<RenderedSprite> first;
  for (const auto& r : m_sprites)
    for (const char* name : kFirstPageSprites)
      if (r.def->name == name) first.push_back(r);
  std::vector<std::pair<int, int>> sizes = m_page_sizes;
  if (!first.empty()) {
    std::vector<PackItem> items;
    for (const auto& r : first) items.push_back({r.w + 2 * kPadding, r.h + 2 * kPadding});
    const PackResult packed = PackPages(items, kPageSize);
    if (packed.page_sizes.size() != 1)
      throw std::runtime_error("the loading screen's sprites do not fit one page");
    for (size_t i = 0; i < first.size(); ++i) {
      first[i].page = static_cast<int>(sizes.size());
      first[i].x = packed.places[i].x + kPadding;
      first[i].y = packed.places[i].y + kPadding;
    }
    sizes.push_back(packed.page_sizes[0]);
    page_sprites.push_back(first);
  }
  // A sprite beyond the palette bound on its page goes, with the others like it, on a page of their own
  // with a palette of their own; what does not survive that either ends up in full colour.
  struct Moving {
    RenderedSprite r;
    std::pair<const SpriteDef*, int> key;  // the sprite and its page in the full set
  };
  std::vector<Moving> pending;
  for (size_t p = 0; p < sizes.size(); ++p) {
    const std::string name = p < m_page_sizes.size() ? "atlas_" + std::to_string(p) : "atlas_first";
    cairo_surface_t* page = ComposePage(sizes[p], page_sprites[p]);
    WritePage(dir, name, page, index);
    const std::string palette_file = std::string(kPaletteFolder) + "/" + name + ".png";
    for (size_t i : WritePalettePage(dir + "/" + palette_file, page, page_sprites[p])) {
      const RenderedSprite& r = page_sprites[p][i];
      const bool drawn_from_first =
          p < m_page_sizes.size() &&
          std::any_of(first.begin(), first.end(), [&](const RenderedSprite& f) { return f.def == r.def; });
      if (!drawn_from_first) pending.push_back({r, {r.def, r.page}});
    }
    index["palette_pages"].push_back(palette_file);
    cairo_surface_destroy(page);
  }
  // Where each sprite of the palette set lies when it is not where it lies on the full pages.
  std::map<std::pair<const SpriteDef*, int>, nlohmann::json> moved;
  int extra_pages = 0;
  size_t full_colour = 0;
  size_t before = SIZE_MAX;  // sprites pending in the round before
  for (int round = 0; !pending.empty(); ++round) {
    std::vector<PackItem> items;
    for (const auto& m : pending) items.push_back({m.r.w + 2 * kPadding, m.r.h + 2 * kPadding});
    const PackResult packed = PackPages(items, kPageSize);
    std::vector<std::vector<Moving>> extra(packed.page_sizes.size());
    for (size_t i = 0; i < pending.size(); ++i) {
      Moving m = pending[i];
      m.r.page = static_cast<int>(index["palette_pages"].size() + size_t(packed.places[i].page));
      m.r.x = packed.places[i].x + kPadding;
      m.r.y = packed.places[i].y + kPadding;
      moved[m.key] = {{"page", m.r.page}, {"x", m.r.x}, {"y", m.r.y}};
      extra[size_t(packed.places[i].page)].push_back(m);
    }
    // Fewer sprites share each palette from round to round; once that no longer helps, full colour.
    const bool last = pending.size() >= before || round >= 6;
    before = pending.size();
    std::vector<Moving> next;
    for (size_t e = 0; e < extra.size(); ++e) {
      std::vector<RenderedSprite> placed;
      for (const auto& m : extra[e]) placed.push_back(m.r);
      const std::string file =
          std::string(kPaletteFolder) + "/atlas_more_" + std::to_string(extra_pages++) + ".png";
      cairo_surface_t* page = ComposePage(packed.page_sizes[e], placed);
      if (last) {
        WritePng(page, dir + "/" + file);
        full_colour += placed.size();
      } else {
        for (size_t i : WritePalettePage(dir + "/" + file, page, placed)) next.push_back(extra[e][i]);
      }
      cairo_surface_destroy(page);
      index["palette_pages"].push_back(file);
    }
    pending = next;
  }
  std::cout << "hexfit-bake: palette set of " << index["palette_pages"].size() << " pages, " << moved.size()
            << " sprites on pages of their own, " << full_colour << " in full colour\n";
  nlohmann::json sprites = nlohmann::json::object();
  for (RenderedSprite r : m_sprites) {
    for (const auto& f : first)
      if (f.def == r.def) r = f;
    nlohmann::json s = {{"page", r.page}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    if (AllOpaque(r)) s["opaque"] = true;
    const auto& b = r.def->border;
    if (b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0) {
      s["border"] = nlohmann::json::array();
      for (double v : b) s["border"].push_back(static_cast<int>(std::lround(v * kAtlasScale)));
    }
    if (auto it = moved.find({r.def, r.page}); it != moved.end()) s["palette"] = it->second;
    if (sprites.contains(r.def->name)) throw std::runtime_error("sprite name used twice: " + r.def->name);
    sprites[r.def->name] = s;
  }
  index["sprites"] = sprites;
  std::ofstream out(dir + "/atlas.json");
  out << index.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write " + dir + "/atlas.json");
}

}  // namespace bake

/*
 * Draws every sprite of a set onto a cairo surface of its own, packs them into pages and writes
 * the pages as PNG files with a JSON index. Build has to run before Write: it fills in the
 * surfaces, positions and page sizes that Write only reads. Padding is reserved around each sprite
 * when packing and filled with its edge pixels when the page is written. Write also packs the
 * loading screen's sprites a second time, from the same surfaces, and points their index entries
 * at that copy.
 */
#include "Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "Packer.h"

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

// One page of placed sprites, with its half-size copy, into dir; the file names go to the index.
void WritePage(const std::string& dir, const std::string& name, std::pair<int, int> size,
               const std::vector<RenderedSprite>& placed, nlohmann::json& index) {
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.first, size.second);
  cairo_t* cr = cairo_create(page);
  for (const auto& r : placed) {
    cairo_set_source_surface(cr, r.surface, r.x, r.y);
    // SOURCE replaces the page's pixels, alpha included, instead of blending over them; the
    // rectangle limits this to the sprite's own area.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  // cairo needs a flush before its pixels are touched directly and mark_dirty afterwards, or it
  // may work from stale data.
  cairo_surface_flush(page);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page));
  const int stride = cairo_image_surface_get_stride(page) / 4;
  for (const auto& r : placed) Extrude(px, stride, r);
  cairo_surface_mark_dirty(page);
  const std::string file = name + ".png";
  // cairo un-premultiplies on writing, so the PNG holds straight alpha.
  if (cairo_surface_write_to_png(page, (dir + "/" + file).c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + dir + "/" + file);
  // A page's number is its position in this array, so pages must be written in number order.
  index["pages"].push_back(file);
  cairo_surface_t* half = HalfPage(page);
  const std::string half_file = name + "_half.png";
  if (cairo_surface_write_to_png(half, (dir + "/" + half_file).c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + dir + "/" + half_file);
  cairo_surface_destroy(half);
  cairo_surface_destroy(page);
  index["half_pages"].push_back(half_file);
}

}  // namespace

void Atlas::Write(const std::string& dir) const {
  nlohmann::json index;
  index["scale"] = kAtlasScale;
  index["pages"] = nlohmann::json::array();
  index["half_pages"] = nlohmann::json::array();
  for (size_t p = 0; p < m_page_sizes.size(); ++p) {
    std::vector<RenderedSprite> placed;
    for (const auto& r : m_sprites)
      if (r.page == static_cast<int>(p)) placed.push_back(r);
    WritePage(dir, "atlas_" + std::to_string(p), m_page_sizes[p], placed, index);
  }
  // The loading screen's sprites once more on a small page of their own after the others, so the first
  // frame decodes that page only; the big pages keep their layout.
  std::vector<RenderedSprite> first;
  for (const auto& r : m_sprites)
    for (const char* name : kFirstPageSprites)
      if (r.def->name == name) first.push_back(r);
  std::vector<PackItem> items;
  for (const auto& r : first) items.push_back({r.w + 2 * kPadding, r.h + 2 * kPadding});
  const PackResult packed = PackPages(items, kPageSize);
  if (!first.empty() && packed.page_sizes.size() != 1)
    throw std::runtime_error("the loading screen's sprites do not fit one page");
  // The next free number, matching the position WritePage gives this page by adding it last. With
  // two big pages it is 2.
  const int first_page = static_cast<int>(m_page_sizes.size());
  for (size_t i = 0; i < first.size(); ++i) {
    first[i].page = first_page;
    first[i].x = packed.places[i].x + kPadding;
    first[i].y = packed.places[i].y + kPadding;
  }
  if (!first.empty()) WritePage(dir, "atlas_first", packed.page_sizes[0], first, index);
  nlohmann::json sprites = nlohmann::json::object();
  // Taken by value, so a loading screen sprite can be swapped for its copy on the first page
  // without changing the atlas.
  for (RenderedSprite r : m_sprites) {
    for (const auto& f : first)
      if (f.def == r.def) r = f;
    nlohmann::json s = {{"page", r.page}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    if (AllOpaque(r)) s["opaque"] = true;
    const auto& b = r.def->border;
    if (b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0) {
      s["border"] = nlohmann::json::array();
      // Borders are converted to atlas pixels, like the sizes. One border above zero is enough for
      // all four to be written, so the positions in the array stay fixed.
      for (double v : b) s["border"].push_back(static_cast<int>(std::lround(v * kAtlasScale)));
    }
    // Checked before storing, as a second sprite of the same name would silently replace the first
    // in the index.
    if (sprites.contains(r.def->name)) throw std::runtime_error("sprite name used twice: " + r.def->name);
    sprites[r.def->name] = s;
  }
  index["sprites"] = sprites;
  std::ofstream out(dir + "/atlas.json");
  out << index.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write " + dir + "/atlas.json");
}

}  // namespace bake

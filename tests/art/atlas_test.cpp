// The baked atlas: its index agrees with its pages, sprites never overlap, edges are extruded for filtering,
// and the block colours stay apart in greyscale.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "ArtFiles.h"
#include "tools/bake/PaletteBound.h"

namespace {

using art_test::Atlas;
using art_test::kBaked;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::vector<Surface> LoadPages(const nlohmann::json& atlas, const char* set = "pages") {
  std::vector<Surface> pages;
  for (const auto& file : atlas.at(set)) {
    SDL_Surface* raw = IMG_Load((kBaked + "/atlas/" + file.get<std::string>()).c_str());
    if (!raw) return {};
    pages.emplace_back(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
  }
  return pages;
}

// RGBA of one pixel.
uint32_t Pixel(SDL_Surface* s, int x, int y) {
  // Rows are pitch bytes apart, which can be more than width * 4, so the row offset is taken in
  // bytes before the cast.
  return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4);
}
uint8_t AlphaOf(uint32_t p) {
  // RGBA32 stores the bytes as R, G, B, A, so on a little-endian machine alpha is the top byte and
  // red the lowest.
  return static_cast<uint8_t>(p >> 24);
}

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    atlas = Atlas();
    pages = LoadPages(atlas);
    // A fatal failure here keeps the test body from running, so the tests can index pages without
    // checking for an empty list.
    ASSERT_FALSE(pages.empty()) << IMG_GetError();
  }
  nlohmann::json atlas;
  std::vector<Surface> pages;
};

TEST_F(AtlasTest, PagesAreRgbaAndWithinTheLimit) {
  EXPECT_EQ(atlas.at("scale"), 2);
  for (const auto& p : pages) {
    EXPECT_LE(p->w, 2048);
    EXPECT_LE(p->h, 2048);
  }
}

TEST_F(AtlasTest, EverySpriteLiesOnItsPageWithPaddingAndHasInk) {
  ASSERT_GT(atlas.at("sprites").size(), 200u);
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    SCOPED_TRACE(name);
    const int page = s.at("page"), x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
    ASSERT_GE(page, 0);
    ASSERT_LT(page, static_cast<int>(pages.size()));
    SDL_Surface* pg = pages[static_cast<size_t>(page)].get();
    // Two pixels of padding are required on each side: a sprite at x = 2 with w = 60 needs a page
    // at least 64 wide. These checks are fatal because the pixel loop below would otherwise read
    // outside the page.
    ASSERT_GE(x, 2);
    ASSERT_GE(y, 2);
    ASSERT_LE(x + w + 2, pg->w);
    ASSERT_LE(y + h + 2, pg->h);
    int opaque = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) opaque += AlphaOf(Pixel(pg, i, j)) > 0;
    // More than a fiftieth of the box must have some alpha: a 100 x 50 sprite needs over 100 such
    // pixels.
    EXPECT_GT(opaque, w * h / 50) << "an almost empty sprite";
    // Opposite borders must leave at least one pixel between them: left 10 and right 10 need a
    // width of 21 or more.
    if (s.contains("border")) {
      const auto& b = s.at("border");  // left, bottom, right, top
      EXPECT_LT(b[0].get<int>() + b[2].get<int>(), w);
      EXPECT_LT(b[1].get<int>() + b[3].get<int>(), h);
    }
  }
}

// The browser's pages: every sprite, where the palette set puts it, looks as it does on the full pages
// (within the bake's bound), and the set is well under half the full pages' download.
TEST_F(AtlasTest, PaletteSetKeepsEverySpriteWithinTheBound) {
  const std::vector<Surface> palette = LoadPages(atlas, "palette_pages");
  ASSERT_FALSE(palette.empty()) << IMG_GetError();
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    SCOPED_TRACE(name);
    const auto& where = s.contains("palette") ? s.at("palette") : s;
    const size_t page = where.at("page");
    ASSERT_LT(page, palette.size());
    SDL_Surface* full = pages[s.at("page").get<size_t>()].get();
    SDL_Surface* pal = palette[page].get();
    const int w = s.at("w"), h = s.at("h"), px = where.at("x"), py = where.at("y");
    ASSERT_LE(px + w, pal->w);
    ASSERT_LE(py + h, pal->h);
    const auto* a = static_cast<const uint8_t*>(full->pixels) + s.at("y").get<int>() * full->pitch +
                    s.at("x").get<int>() * 4;
    const auto* b = static_cast<const uint8_t*>(pal->pixels) + py * pal->pitch + px * 4;
    const bake::SpriteError e = bake::CompareSprite(a, full->pitch, b, pal->pitch, w, h);
    EXPECT_TRUE(e.Within()) << "rms " << e.rms << ", worst square " << e.square;
  }
  auto bytes = [&](const char* set) {
    uintmax_t n = 0;
    for (const auto& file : atlas.at(set))
      n += std::filesystem::file_size(kBaked + "/atlas/" + file.get<std::string>());
    return n;
  };
  EXPECT_LT(bytes("palette_pages"), bytes("pages") * 45 / 100);
}

TEST_F(AtlasTest, SpritesDoNotOverlapEvenWithTheirPadding) {
  struct Box {
    int page, x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    const int x = s.at("x"), y = s.at("y");
    // Each box grows by its padding, so neighbours need a gap of four pixels. A sprite at x = 2
    // with w = 10 ends at 14 once grown; one at x = 16 starts at 14, which touches but does not
    // overlap.
    boxes.push_back({s.at("page"), x - 2, y - 2, x + s.at("w").get<int>() + 2, y + s.at("h").get<int>() + 2});
  }
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      const Box &p = boxes[a], &q = boxes[b];
      const bool overlap = p.page == q.page && p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
      ASSERT_FALSE(overlap) << "boxes " << a << " and " << b;
    }
}

TEST_F(AtlasTest, EdgePixelsAreExtrudedIntoThePadding) {
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    SCOPED_TRACE(name);
    SDL_Surface* pg = pages[s.at("page").get<size_t>()].get();
    const int x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
    // Samples a handful of rows instead of each one: h = 70 steps by 10 and looks at seven. The
    // max keeps the step at 1 for sprites under seven pixels high, where h / 7 is 0 and the loop
    // would never end.
    for (int j = y; j < y + h; j += std::max(1, h / 7)) {
      EXPECT_EQ(Pixel(pg, x - 1, j), Pixel(pg, x, j));
      EXPECT_EQ(Pixel(pg, x - 2, j), Pixel(pg, x, j));
      EXPECT_EQ(Pixel(pg, x + w, j), Pixel(pg, x + w - 1, j));
    }
    for (int i = x; i < x + w; i += std::max(1, w / 7)) {
      EXPECT_EQ(Pixel(pg, i, y - 1), Pixel(pg, i, y));
      EXPECT_EQ(Pixel(pg, i, y + h + 1), Pixel(pg, i, y + h - 1));
    }
  }
}

// Nothing is clipped: apart from the pictures meant to fill their whole box, a sprite's outermost pixels
// are transparent or nearly so (a soft shadow may just reach the edge).
TEST_F(AtlasTest, NoSpriteIsClippedAtItsEdge) {
  const std::set<std::string> full_bleed = {"bg_title",     "bg_mode",    "fade",     "white",
                                            "dim_backdrop", "header_bar", "ad_banner"};
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    if (full_bleed.count(name)) continue;
    SCOPED_TRACE(name);
    SDL_Surface* pg = pages[s.at("page").get<size_t>()].get();
    const int x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
    // Highest alpha found along the four edges. The + before AlphaOf promotes its uint8_t to int,
    // so the braced lists given to std::max hold a single type.
    int worst = 0;
    for (int i = x; i < x + w; ++i)
      worst = std::max({worst, +AlphaOf(Pixel(pg, i, y)), +AlphaOf(Pixel(pg, i, y + h - 1))});
    for (int j = y; j < y + h; ++j)
      worst = std::max({worst, +AlphaOf(Pixel(pg, x, j)), +AlphaOf(Pixel(pg, x + w - 1, j))});
    // 24 of 255 is a little over 9 percent opacity, the room left for a soft shadow.
    EXPECT_LE(worst, 24) << "ink reaches the edge: clipped";
  }
}

// The advert frames are stretched over most of the screen: their "AD" badge must lie wholly inside the
// top-left corner, which keeps its size, or the stretch smears it into a bar across the frame.
TEST_F(AtlasTest, AdFrameBadgesStayInTheirCorner) {
  for (const char* name : {"ad_interstitial", "ad_video"}) {
    SCOPED_TRACE(name);
    const auto& s = atlas.at("sprites").at(name);
    SDL_Surface* pg = pages[s.at("page").get<size_t>()].get();
    const int x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
    const int left = s.at("border")[0], top = s.at("border")[3];
    int badge = 0, outside = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const uint32_t p = Pixel(pg, x + i, y + j);  // RGBA32: red in the low byte
        const int r = int(p & 255), g = int((p >> 8) & 255), b = int((p >> 16) & 255);
        if (AlphaOf(p) < 200 || r < 200 || g < 120 || g > 200 || b > 80) continue;  // the badge's orange
        ++badge;
        outside += i >= left || j >= top;
      }
    EXPECT_GT(badge, 100);
    EXPECT_EQ(outside, 0) << "badge pixels beyond the corner";
  }
}

// Colour-blind check: with the colour taken away, every pair of block tiles still differs clearly, through
// lightness, the engraved mark or both.
TEST_F(AtlasTest, BlockTilesStayDistinctInGreyscale) {
  std::vector<std::vector<double>> luma;
  for (int k = 1; k <= 10; ++k) {
    const std::string name = std::string("block_tile_") + (k < 10 ? "0" : "") + std::to_string(k);
    ASSERT_TRUE(atlas.at("sprites").contains(name)) << name;
    const auto& s = atlas.at("sprites").at(name);
    SDL_Surface* pg = pages[s.at("page").get<size_t>()].get();
    std::vector<double> img;
    for (int j = 0; j < s.at("h").get<int>(); ++j)
      for (int i = 0; i < s.at("w").get<int>(); ++i) {
        const uint32_t p = Pixel(pg, s.at("x").get<int>() + i, s.at("y").get<int>() + j);
        const double a = AlphaOf(p) / 255.0;
        // Rec. 709 luma scaled by alpha, so a transparent pixel counts as black. Opaque pure green
        // gives 0.7152 * 255, about 182; at alpha 128 it gives about 92.
        img.push_back(a * (0.2126 * (p & 255) + 0.7152 * ((p >> 8) & 255) + 0.0722 * ((p >> 16) & 255)));
      }
    luma.push_back(img);
  }
  double closest = 1e9;
  for (size_t a = 0; a < luma.size(); ++a)
    for (size_t b = a + 1; b < luma.size(); ++b) {
      // Mean absolute difference per pixel, comparing equal positions, so the tiles must have the
      // same size. Two tiles that differ by 30 levels on a quarter of their pixels score 7.5 and
      // pass; on a tenth of them they score 3 and fail.
      double diff = 0;
      for (size_t i = 0; i < luma[a].size(); ++i) diff += std::abs(luma[a][i] - luma[b][i]);
      diff /= static_cast<double>(luma[a].size());
      closest = std::min(closest, diff);
      EXPECT_GT(diff, 6.0) << "tiles " << a + 1 << " and " << b + 1 << " look alike in greyscale";
    }
  std::cout << "closest pair of block tiles in greyscale: mean difference " << closest << " of 255\n";
}

}  // namespace

#pragma once
// The sprite atlas baked by the art tools: "<asset root>/atlas/atlas.json" =
//   {"scale": 2, "pages": ["atlas_0.png", ...],
//    "half_pages": ["atlas_0_half.png", ...], "palette_pages": ["palette/atlas_0.png", ...],
//    "sprites": {"name": {"page": 0, "x": 0, "y": 0, "w": 64, "h": 64, "border": [l, b, r, t], "opaque":
//    true, "palette": {"page": 6, "x": 2, "y": 2}}}}
// Positions and borders are in page pixels; a sprite's native size in layout units is its pixel size
// divided by the scale. "opaque" sprites have no transparent pixel, so they are drawn without blending.
// The half pages (optional) are the same pages at half the size; they are drawn whenever a layout unit
// covers at most one screen pixel, where the full pages would only be sampled down. The palette pages
// (optional) are the full pages in 256 colours, for the browser's download; a sprite that would not look the
// same in its page's palette lies elsewhere in that set ("palette" gives where). A missing sprite name is
// logged once and draws nothing.
#include <string>
#include <string_view>

#include "engine/base/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Where a sprite lies on one page set, in that set's pixels.
struct SpritePixels {
  int x = 0, y = 0, w = 0, h = 0;
  int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
};

struct Sprite {
  int page = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels
  bool opaque = false;
  SpritePixels half;  // on the half-size pages
  bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
};

class Atlas {
 public:
  // Finds "atlas/atlas.json" across the asset roots; false (logged) when there is none or it is malformed.
  static bool Load();
  static bool LoadFile(const std::string& json_path);
  static bool Loaded();
  static void Clear();
  // With true, the loads that follow draw the palette pages in place of the full ones (and no half pages)
  // when the atlas has them.
  static void SetPalettePages(bool use);
  static bool DrawsPalettePages();
  // Bumped whenever the atlas is (re)loaded, so holders of Sprite pointers look them up again.
  static int Generation();

  static const Sprite* Find(std::string_view name);  // nullptr (logged once per name) when missing
  static bool Has(std::string_view name);
  static float PixelScale();  // page pixels per layout unit
  static Vec2 NativeSize(const Sprite& sprite);

  // Whether the half-size pages are drawn now (there are some and a layout unit is at most a pixel).
  static bool DrawsHalfPages();
  // The sprite's rectangle on the pages drawn now.
  static SpritePixels PixelsOf(const Sprite& sprite);
  // Page textures of the set drawn now, created on first use for the given renderer in its own pixel
  // format (a copy between matching formats is the renderer's fast path).
  static SDL_Texture* PageTexture(SDL_Renderer* renderer, int page);
  // Frees every page texture; pages still drawn come back on their next use.
  static void ReleaseTextures();
  // A scene change: KeepUsedTextures, the new scene's first frame, then ReleaseUnusedTextures frees the
  // textures of the pages that frame did not draw, so a page both scenes draw is not decoded again. Pages
  // decoded ahead for the new scene stay until ReleaseUndrawnArrivedPages, which the app calls when the
  // scene has been on screen a second: its next frames often draw the rest (a title's popup), and they
  // would decode them again in one long frame. Then the ones it still has not drawn go.
  static void KeepUsedTextures();
  static void ReleaseUnusedTextures();
  static void ReleaseUndrawnArrivedPages();
  static int TextureCount();
  // Decodes the pages of the set drawn now that have no texture yet, on a worker thread (at once where
  // there are no threads), for the renderer that drew last; their first draw then only uploads them. Meant
  // for a wait before the next scene (the loading scene's): its first frame takes what it draws, the rest
  // is freed. A page needed before the worker is done waits for it.
  static void DecodeAhead();
  // Makes the texture of one page decoded ahead, once the worker is done (it never waits for it): called
  // on each frame of the wait, so the next scene's first frame has nothing left to upload.
  static void UploadDecoded();
  static int DecodedPageCount();
};

}  // namespace engine

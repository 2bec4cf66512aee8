#pragma once
// The sprite atlas baked by the art tools: "<asset root>/atlas/atlas.json" =
//   {"scale": 2, "pages": ["atlas_0.png", ...],
//    "sprites": {"name": {"page": 0, "x": 0, "y": 0, "w": 64, "h": 64, "border": [l, b, r, t]}}}
// Positions and borders are in page pixels; a sprite's native size in layout units is its pixel size
// divided by the scale. A missing sprite name is logged once and draws nothing.
#include <string>
#include <string_view>

#include "engine/base/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Sprite {
  int page = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels
  bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
};

class Atlas {
 public:
  // Finds "atlas/atlas.json" across the asset roots; false (logged) when there is none or it is malformed.
  static bool Load();
  static bool LoadFile(const std::string& json_path);
  static bool Loaded();
  static void Clear();
  // Bumped whenever the atlas is (re)loaded, so holders of Sprite pointers look them up again.
  static int Generation();

  static const Sprite* Find(std::string_view name);  // nullptr (logged once per name) when missing
  static bool Has(std::string_view name);
  static float PixelScale();  // page pixels per layout unit
  static Vec2 NativeSize(const Sprite& sprite);

  // Page textures, created on first use for the given renderer.
  static SDL_Texture* PageTexture(SDL_Renderer* renderer, int page);
};

}  // namespace engine

#pragma once
// Drawing helpers shared by every sprite: shapes, bevelled fills, soft shadows and outlined text.
// All coordinates are layout units; the sprite's context is already scaled to pixels.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Color.h"

namespace bake {

using PathFn = std::function<void(cairo_t*)>;

// Flat-topped hexagon centred on (cx, cy), w from corner to corner, h from flat to flat, corners
// rounded by r.
void HexPath(cairo_t* cr, double cx, double cy, double w, double h, double r);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void PolygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a top-to-bottom gradient over [y0, y1]; keeps the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void FillVertical3(cairo_t* cr, double y0, double y1, Rgba top, Rgba mid, Rgba bottom);

// A blurred copy of the path's fill, offset by (dx, dy), under whatever is drawn next.
void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, Rgba color);
// A glow: the blurred fill without offset, in colour.
inline void Glow(cairo_t* cr, const PathFn& path, double blur, Rgba color) {
  SoftShadow(cr, path, 0, 0, blur, color);
}

// The game's bevelled body: shadow, gradient body, lit upper rim, darker lower rim, gloss.
struct Bevel {
  Rgba base;
  double depth = 4;        // how far the darker underside shows below the face
  double shadow_blur = 5;  // soft shadow under the whole shape; 0 for none
  double shadow_alpha = 0.35;
  double gloss = 0.35;  // strength of the upper highlight
};
void BevelShape(cairo_t* cr, const std::function<void(cairo_t*, double inset, double dy)>& shape, double top,
                double bottom, const Bevel& b);

void BevelHex(cairo_t* cr, double cx, double cy, double w, double h, double r, const Bevel& b);
void BevelRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Bevel& b);
// A shadow cast inside the path from its upper edge: makes a shape read as a recess.
void InnerShadow(cairo_t* cr, const PathFn& path, double dy, double blur, Rgba color);

// Outlined display text.
struct TextStyle {
  std::string font = "Noto Sans Display Bold";
  double size = 40;  // em size in layout units
  Rgba top{1, 1, 1, 1}, bottom{1, 1, 1, 1};
  Rgba outline{0, 0, 0, 0};
  double outline_width = 0;  // full stroke width, layout units
  Rgba shadow{0, 0, 0, 0};
  double shadow_dy = 0;
  double letter_spacing = 0;  // extra units between letters
  // Place vertically by the font's cap height and descender instead of this text's own ink, so every
  // word of a set shares one height and baseline.
  bool steady = false;
  std::string steady_ref = "HÅbdfgjpqy!";  // the characters whose ink sets that height
};
struct TextSize {
  double w, h;
};
// The family fontconfig resolves a font description to, so the bake can refuse a silent fallback.
std::string ResolvedFamily(const std::string& font);

// Size of the ink box including outline and shadow.
TextSize MeasureText(const TextStyle& style, const std::string& text);
// Draws text centred on (cx, cy); shrinks it to fit max_w when max_w > 0.
void DrawText(cairo_t* cr, const TextStyle& style, const std::string& text, double cx, double cy,
              double max_w = 0);

}  // namespace bake

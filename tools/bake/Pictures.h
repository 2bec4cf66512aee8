#pragma once
// Small pictures drawn inside several sprites (icons inside buttons, tiles inside the tutorial picture).
// Each is drawn centred on (cx, cy) at its own design size times scale.
#include <cairo.h>

#include <string>

#include "Color.h"

namespace bake {

void DrawBlockTile(cairo_t* cr, Rgba base, const std::string& mark, double cx, double cy, double scale);
void DrawStar(cairo_t* cr, double cx, double cy, double scale);                // 64 units wide
void DrawStarEmpty(cairo_t* cr, double cx, double cy, double scale);           // an unearned star slot
void DrawBulb(cairo_t* cr, double cx, double cy, double scale);                // 56 units tall
void DrawLock(cairo_t* cr, double cx, double cy, double scale);                // 56 units tall
void DrawCheck(cairo_t* cr, double cx, double cy, double scale, Rgba color);   // 48 units wide
void DrawHand(cairo_t* cr, double cx, double cy, double scale, bool pressed);  // fingertip at (cx, cy)

}  // namespace bake

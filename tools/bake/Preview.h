#pragma once
// A mock in-game screen built only from baked sprites at the board's real geometry (columns 69 apart, rows
// 81, odd columns half a row up): shows whether the back layers merge, tiles line up and the parts agree.
#include <cairo.h>

#include "Atlas.h"

namespace bake {

// Draws a 720 x 1280 layout-unit screen into cr at 1 pixel per unit.
void DrawPreview(cairo_t* cr, const Atlas& atlas);

}  // namespace bake

#pragma once
// A mock in-game screen built only from baked sprites at the board's real geometry (columns 69 apart, rows
// 81, odd columns half a row up): shows whether the back layers merge, tiles line up and the parts agree.
#include <cairo.h>

#include "Atlas.h"

namespace bake {

// Draws a 720 x 1280 layout-unit screen into cr at 1 pixel per unit.
void DrawPreview(cairo_t* cr, const Atlas& atlas);
// A result popup over the title screen: panels, ribbon and buttons drawn as 9-slices at new sizes.
void DrawPopupPreview(cairo_t* cr, const Atlas& atlas);

}  // namespace bake

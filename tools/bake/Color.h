#pragma once
// Straight-alpha colours and the small colour arithmetic the sprites use for shading.
#include <cairo.h>

#include <string_view>

namespace bake {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "#RRGGBBAA"; anything else is opaque magenta so a typo shows on the contact sheet.
Rgba Hex(std::string_view hex);
Rgba Mix(Rgba a, Rgba b, double t);
inline Rgba Lighten(Rgba c, double t) {
  return Mix(c, Rgba{1, 1, 1, c.a}, t);
}
inline Rgba Darken(Rgba c, double t) {
  return Mix(c, Rgba{0, 0, 0, c.a}, t);
}
inline Rgba Alpha(Rgba c, double a) {
  return Rgba{c.r, c.g, c.b, a};
}
// Rec. 709 luma of the colour, 0..1: what a greyscale view of it shows.
double Luma(Rgba c);

inline void SetColor(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace bake

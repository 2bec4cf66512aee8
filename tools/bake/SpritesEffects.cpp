// Particles for the explosion effects, drifting background decorations and reward light.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

// Registers the particle, background decoration and light pictures. The callbacks capture nothing
// and draw with fixed coordinates that fit the size given beside them, so a size and its drawing
// have to change together. Three techniques recur: a blurred shape from Glow, with or without a
// crisp shape on top, a vertical gradient inside a path, and a radial gradient painted over the
// whole picture. The particles stay white or nearly so to leave room for tinting, and the light
// fades to nothing through alpha.
void AddEffectSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Particles (white or pale: tint them per effect)");
  set.Add({"particle_star", "Particle: a soft-edged star", 40, 40, [](cairo_t* cr) {
             Glow(
                 cr, [](cairo_t* c) { StarPath(c, 20, 21, 16, 7, 5); }, 4, Alpha(kWhite, 0.8));
             // The crisp star is a little smaller than the one in the glow, 15 against 16, which
             // leaves a soft edge around it.
             StarPath(cr, 20, 21, 15, 6.5, 5);
             SetColor(cr, kWhite);
             cairo_fill(cr);
           }});
  set.Add({"particle_spark", "Particle: a four-point glint", 40, 40, [](cairo_t* cr) {
             Glow(
                 cr, [](cairo_t* c) { StarPath(c, 20, 20, 18, 3, 4); }, 3, Alpha(kWhite, 0.9));
             // The inner radius of 2.8 against an outer 18 pulls the four points into thin
             // needles.
             StarPath(cr, 20, 20, 18, 2.8, 4);
             SetColor(cr, kWhite);
             cairo_fill(cr);
           }});
  set.Add({"particle_hex", "Particle: a small bevelled hexagon shard", 32, 30, [](cairo_t* cr) {
             HexPath(cr, 16, 15, 28, 24, 3);
             FillVertical(cr, 3, 27, kWhite, Hex("#D5DDF0"));
             // The first hexagon's path must go before the inner one is added. Otherwise the next
             // fill would cover the larger shape too and hide the gradient's shading.
             cairo_new_path(cr);
             HexPath(cr, 16, 15, 18, 15, 2);
             SetColor(cr, Alpha(kWhite, 0.7));
             cairo_fill(cr);
           }});
  set.Add({"particle_dot", "Particle: a soft round dot", 24, 24, [](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_radial(12, 12, 0, 12, 12, 12);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
             // Alpha is still 0.8 at half the radius, 6 units out, and falls to 0 at 12, the
             // picture's edge. That gives a firm core with a short soft rim.
             cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.8);
             cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
             cairo_set_source(cr, g);
             cairo_paint(cr);
             cairo_pattern_destroy(g);
           }});
  set.Add({"particle_confetti", "Particle: a confetti strip", 16, 28, [](cairo_t* cr) {
             RoundRectPath(cr, 3, 2, 10, 24, 3);
             FillVertical(cr, 2, 26, kWhite, Hex("#DCE2F2"));
             cairo_new_path(cr);
           }});
  set.Add(
      {"particle_ring", "Particle: an expanding ring (burst when a block lands)", 96, 96, [](cairo_t* cr) {
         Glow(
             cr,
             [](cairo_t* c) {
               // Both circles run the same way, so the default rule would fill the whole disc.
               // Even-odd leaves the band between radii 36 and 42. It is set on the context Glow
               // passes in, where the shape is drawn.
               cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
               cairo_arc(c, 48, 48, 42, 0, 2 * M_PI);
               cairo_new_sub_path(c);
               cairo_arc(c, 48, 48, 36, 0, 2 * M_PI);
             },
             3, Alpha(kWhite, 0.95));
       }});

  set.Group("Background decorations and light");
  set.Add({"bg_deco_hex", "Drifting decoration: a translucent hexagon", 120, 106, [](cairo_t* cr) {
             HexPath(cr, 60, 53, 116, 100, 14);
             FillVertical(cr, 3, 103, Alpha(kWhite, 0.22), Alpha(kWhite, 0.06));
             // The hexagon is still the current path after FillVertical, so the outline follows
             // the same shape without building it again.
             SetColor(cr, Alpha(kWhite, 0.35));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
           }});
  set.Add({"bg_deco_hex_small", "Drifting decoration: a small hexagon outline", 60, 54, [](cairo_t* cr) {
             HexPath(cr, 30, 27, 54, 47, 7);
             SetColor(cr, Alpha(kWhite, 0.4));
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
           }});
  set.Add({"bg_deco_bubble", "Drifting decoration: a glassy bubble", 80, 80, [](cairo_t* cr) {
             cairo_arc(cr, 40, 40, 36, 0, 2 * M_PI);
             // The alpha rises from 0.05 at the top to 0.22 at the bottom, which makes the bubble
             // look heavier below.
             FillVertical(cr, 4, 76, Alpha(kWhite, 0.05), Alpha(kWhite, 0.22));
             SetColor(cr, Alpha(kWhite, 0.4));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             // The stroke above used up the bubble's path, so this arc starts afresh. The
             // highlight sits up and to the left and stays well inside the radius of 36.
             cairo_arc(cr, 28, 26, 8, 0, 2 * M_PI);
             SetColor(cr, Alpha(kWhite, 0.5));
             cairo_fill(cr);
           }});
  set.Add({"bg_deco_star", "Drifting decoration: a twinkling star", 48, 48, [](cairo_t* cr) {
             Glow(
                 cr, [](cairo_t* c) { StarPath(c, 24, 24, 20, 4, 4); }, 4, Alpha(Hex("#FFF6C8"), 0.9));
             StarPath(cr, 24, 24, 20, 3.5, 4);
             SetColor(cr, Hex("#FFFBEA"));
             cairo_fill(cr);
           }});
  set.Add({"glow_rays", "Rotating light rays behind rewards (the hint picture's light)", 360, 360,
           [](cairo_t* cr) {
             // The save and restore confine the circular clip to the rays.
             cairo_save(cr);
             cairo_arc(cr, 180, 180, 178, 0, 2 * M_PI);
             cairo_clip(cr);
             const int rays = 16;
             for (int i = 0; i < rays; ++i) {
               // Rays start 22.5 degrees apart, and each is 0.9 of half that step, 10.125 degrees,
               // so the gaps are slightly wider than the rays.
               const double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays * 0.9;
               cairo_move_to(cr, 180, 180);
               // The arc adds the line from the centre to its own start, and closing the path
               // brings it back, making a wedge. The radius of 180 is trimmed to 178 by the clip.
               cairo_arc(cr, 180, 180, 180, a0, a1);
               cairo_close_path(cr);
             }
             // The gradient starts at radius 20, so the middle stop falls at 20 + 0.6 * 160 = 116.
             // One fill paints the 16 wedges together.
             cairo_pattern_t* g = cairo_pattern_create_radial(180, 180, 20, 180, 180, 180);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.7, 0.9);
             cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.85, 0.35, 0.35);
             cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
             cairo_set_source(cr, g);
             cairo_fill(cr);
             cairo_pattern_destroy(g);
             cairo_restore(cr);
           }});
  set.Add({"glow_soft", "Round soft glow (tint for highlights)", 128, 128, [](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 0, 64, 64, 64);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
             // Alpha drops from 0.9 to 0.35 by radius 32 and reaches 0 at 64. Beyond that cairo
             // extends the last stop, so the corners stay clear.
             cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.35);
             cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
             cairo_set_source(cr, g);
             cairo_paint(cr);
             cairo_pattern_destroy(g);
           }});
}

}  // namespace bake

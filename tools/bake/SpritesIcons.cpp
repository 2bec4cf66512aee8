// Icons: star, hint bulb, lock, check, badges and markers.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

// Everything inside is drawn in the star's own units around (0, 0). The translate comes before the
// scale, so cx and cy stay in the caller's units while outline, shadow and highlight shrink
// together: at scale 0.55 the 7-unit outline is 3.85 wide.
void DrawStar(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // One lambda serves the shadow and the body, so the two cannot drift apart when the numbers
  // change.
  auto star = [](cairo_t* c) { StarPath(c, 0, 2, 27, 12.5, 5); };
  SoftShadow(cr, star, 0, 2.5, 3, Alpha(kShadow, 0.4));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  star(cr);
  SetColor(cr, kGoldDeep);
  cairo_set_line_width(cr, 7);
  // A cairo stroke is centred on its path, so 3.5 units lie outside and 3.5 inside. The gold fill
  // that follows covers the inner half and leaves a 3.5-unit rim; filling first would thin the
  // star instead.
  cairo_stroke_preserve(cr);
  FillVertical(cr, -26, 26, Lighten(kGold, 0.45), Darken(kGold, 0.05));
  // The highlight has to start from an empty path, or the big star would be filled with
  // translucent white along with it.
  cairo_new_path(cr);
  // Highlight on the upper-left arm.
  StarPath(cr, -2.5, -1.5, 15, 6, 5);
  SetColor(cr, Alpha(kWhite, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The path numbers are the same as in DrawStar, so an empty slot and an earned star drawn at the
// same place and scale cover each other exactly. Change both functions together.
void DrawStarEmpty(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StarPath(cr, 0, 2, 27, 12.5, 5);
  SetColor(cr, Alpha(kInk, 0.55));
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SetColor(cr, Alpha(Mix(kInk, kGrey, 0.4), 0.9));
  cairo_fill(cr);
  // The fill above consumed the path, so the outline is handed over again as a function. The inner
  // shadow has to follow the fill, which would otherwise paint over it.
  InnerShadow(
      cr, [](cairo_t* c) { StarPath(c, 0, 2, 27, 12.5, 5); }, 2.5, 3, Alpha(kShadow, 0.6));
  cairo_restore(cr);
}

void DrawBulb(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  auto glass = [](cairo_t* c) {
    cairo_new_sub_path(c);
    // The angles grow from 0.78 pi to 2.22 pi, which runs over the top and leaves the bottom open.
    // The arc ends near (14.6, 5.1), and the next two points taper it to a neck 16 wide at y = 14.
    cairo_arc(c, 0, -7, 19, M_PI * 0.78, M_PI * 2.22);
    cairo_line_to(c, 8, 14);
    cairo_line_to(c, -8, 14);
    cairo_close_path(c);
  };
  SoftShadow(cr, glass, 0, 2.5, 3, Alpha(kShadow, 0.35));
  glass(cr);
  SetColor(cr, kGoldDeep);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // The gradient spans the glass exactly: the top is -7 - 19 = -26 and the neck ends at 14.
  FillVertical(cr, -26, 14, Lighten(kGold, 0.6), kGold);
  cairo_new_path(cr);
  // Screw base.
  for (int i = 0; i < 3; ++i) {
    // The rings start at y = 15, 19.6 and 24.2 and are 4 tall, so a gap of 0.6 separates them; the
    // last one is darker to round off the base.
    RoundRectPath(cr, -9, 15 + i * 4.6, 18, 4, 2);
    SetColor(cr, i == 2 ? Hex("#6E7894") : Hex("#B9C1D6"));
    cairo_fill(cr);
  }
  // Filament and a shine.
  cairo_move_to(cr, -5, 8);
  cairo_line_to(cr, -5, -3);
  cairo_curve_to(cr, -5, -9, 5, -9, 5, -3);
  cairo_line_to(cr, 5, 8);
  SetColor(cr, Alpha(kGoldDeep, 0.9));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -8, -13, 5, 0, 2 * M_PI);
  SetColor(cr, Alpha(kWhite, 0.75));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawLock(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Shackle.
  cairo_new_sub_path(cr);
  // Angles from pi to 2 pi pass over the top, from (-12, -8) to (12, -8), and the next line adds
  // the right leg.
  cairo_arc(cr, 0, -8, 12, M_PI, 2 * M_PI);
  cairo_line_to(cr, 12, 2);
  // The left leg is a separate subpath that ends where the arc begins. Both run vertically there,
  // so their flat ends meet without a notch.
  cairo_move_to(cr, -12, 2);
  cairo_line_to(cr, -12, -8);
  SetColor(cr, Hex("#5D6684"));
  cairo_set_line_width(cr, 8);
  // The path is kept for a second, narrower stroke: 8 under 4.5 leaves a dark edge of 1.75 on both
  // sides of the metal.
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex("#C9D0E2"));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  // The body is drawn after the shackle and starts at y = -2, so it hides the leg ends at y = 2.
  BevelRoundRect(cr, -19, -2, 38, 29, 6, Bevel{kGold, 3, 3, 0.4, 0.4});
  // Keyhole.
  cairo_arc(cr, 0, 9, 4, 0, 2 * M_PI);
  // The move starts a second subpath in the same fill. Circle and slot both run clockwise on
  // screen, so under cairo's default winding rule their overlap stays filled; reversing one would
  // punch a hole there.
  cairo_move_to(cr, -2.2, 10);
  cairo_line_to(cr, 2.2, 10);
  cairo_line_to(cr, 3, 19);
  cairo_line_to(cr, -3, 19);
  cairo_close_path(cr);
  SetColor(cr, Darken(kGoldDeep, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawCheck(cairo_t* cr, double cx, double cy, double scale, Rgba color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // cairo_stroke clears the path, so the tick is rebuilt for its second pass. The 12-wide dark
  // stroke under the 7-wide one leaves a 2.5 edge, and the round caps carry that edge around the
  // tips.
  auto tick = [](cairo_t* c) {
    cairo_move_to(c, -17, 0);
    cairo_line_to(c, -6, 11);
    cairo_line_to(c, 17, -13);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  tick(cr);
  SetColor(cr, Alpha(Darken(color, 0.55), 0.9));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  tick(cr);
  SetColor(cr, color);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

// Unlike the Draw functions, this works in the caller's coordinates and does not save the context.
// It expects an empty path on entry, because cairo_arc would otherwise add a line from the current
// point; it leaves the path empty for what is drawn on top.
void Badge(cairo_t* cr, double cx, double cy, double r, Rgba base) {
  Glow(
      cr, [&](cairo_t* c) { cairo_arc(c, cx, cy + 1.5, r, 0, 2 * M_PI); }, 3, Alpha(kShadow, 0.45));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  // The coloured disc is 2.5 smaller in radius than the white one, which leaves the white rim.
  cairo_arc(cr, cx, cy, r - 2.5, 0, 2 * M_PI);
  FillVertical(cr, cy - r, cy + r, Lighten(base, 0.25), Darken(base, 0.1));
  cairo_new_path(cr);
}

}  // namespace

void AddIconSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Icons and markers");
  set.Add({"icon_star", "Star icon beside star counts and on rewards", 64, 64,
           [](cairo_t* cr) { DrawStar(cr, 32, 31, 1.0); }});
  set.Add({"icon_star_empty", "An unearned star slot", 64, 64,
           [](cairo_t* cr) { DrawStarEmpty(cr, 32, 31, 1.0); }});
  set.Add({"icon_star_small", "Small star beside header counters", 36, 36,
           [](cairo_t* cr) { DrawStar(cr, 18, 17.5, 0.55); }});
  set.Add({"star_on_stage", "The star on a cleared stage button", 40, 40,
           [](cairo_t* cr) { DrawStar(cr, 20, 19.5, 0.6); }});
  set.Add({"icon_hint", "Hint icon: a lit bulb", 56, 64, [](cairo_t* cr) { DrawBulb(cr, 28, 34, 1.0); }});
  set.Add({"icon_hint_small", "Small hint icon beside counters", 32, 36,
           [](cairo_t* cr) { DrawBulb(cr, 16, 19, 0.56); }});
  set.Add({"icon_lock", "Lock on closed modes, themes, stages and missions", 56, 70,
           [](cairo_t* cr) { DrawLock(cr, 28, 32, 1.0); }});
  set.Add({"icon_lock_small", "Small lock for stage buttons and rows", 32, 40,
           [](cairo_t* cr) { DrawLock(cr, 16, 18.5, 0.56); }});
  // The canvas is sized to the dark stroke: x runs from 24 - 17 - 6 = 1 to 24 + 17 + 6 = 47 of 48.
  // A larger scale needs a larger canvas.
  set.Add({"icon_check", "Green check mark (option popup, consent boxes)", 48, 40,
           [](cairo_t* cr) { DrawCheck(cr, 24, 20, 1.0, kGreen); }});
  set.Add(
      {"badge_new", "Red badge with an exclamation mark: something new to collect", 40, 40, [](cairo_t* cr) {
         Badge(cr, 20, 19, 17, kRed);
         DrawText(cr, TextStyle{"Noto Sans Display Bold", 26, kWhite, kWhite}, "!", 20, 19);
       }});
  set.Add({"badge_dot", "Small red dot marker", 28, 28, [](cairo_t* cr) { Badge(cr, 14, 13.5, 10, kRed); }});
  set.Add({"marker_can_open", "Marker on a closed mode that enough stars can open: a gold arrow badge", 48,
           48, [](cairo_t* cr) {
             Badge(cr, 24, 23, 21, kGreen);
             // The arrow is white on the green badge and symmetric about x = 24, the badge centre,
             // with a shaft 10 wide.
             PolygonPath(cr, {{24, 9}, {36, 23}, {29, 23}, {29, 36}, {19, 36}, {19, 23}, {12, 23}});
             SetColor(cr, kWhite);
             cairo_fill(cr);
           }});
  set.Add({"marker_cleared", "Round green check: a cleared theme, mission or achievement", 56, 56,
           [](cairo_t* cr) {
             Badge(cr, 28, 27, 25, kGreen);
             // The tick's points reach from -13 to 11, so its middle lies above its origin.
             // Placing it 1 below the badge centre makes up for that: 28 - 0.8 is about 27.
             DrawCheck(cr, 28, 28, 0.8, kWhite);
           }});
  set.Add({"stamp_cleared", "Tilted CLEAR stamp over a cleared list row", 150, 70, [](cairo_t* cr) {
             cairo_translate(cr, 75, 35);
             // With y pointing down, a negative angle lifts the right end, here by about 8
             // degrees. The tilted frame reaches about 35 above and below the centre, stroke
             // included, which just fits the height of 70; a steeper tilt needs a taller canvas.
             cairo_rotate(cr, -0.14);
             const Rgba ink = Hex("#E23B4E");
             RoundRectPath(cr, -64, -24, 128, 48, 10);
             SetColor(cr, Alpha(kWhite, 0.7));
             cairo_fill_preserve(cr);
             SetColor(cr, ink);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             RoundRectPath(cr, -58, -18, 116, 36, 6);
             // The source is still the ink colour from the outer frame, so only the width changes
             // for the thin inner one.
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 30, ink, ink, {}, 0, {}, 0, 2}, "CLEAR", 0, 0);
           }});
}

}  // namespace bake

// The daily bonus die: the face before the cast, faces 1 to 6, its shadow, the tumbling frames and the glow.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

namespace {

// Draws the die in its resting, rolling and landed pictures. Die works in a space of 100 units
// that it scales to the wanted size, painting the body, then the shading, then pips or a question
// mark. AddDiceSprites registers callbacks that call it with a face, a turn and a squash, and adds
// the shadow and the glow, which do not use it. Face 0 gets the question mark; a face outside 0 to
// 6 would stay blank.
void Die(cairo_t* cr, double cx, double cy, double size, int face, double turn, double squash) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  // Points are scaled first and turned afterwards, so the squash works along the die's own height,
  // whatever its angle.
  cairo_scale(cr, size / 100, size / 100 * squash);
  BevelRoundRect(cr, -46, -48, 92, 90, 22, Bevel{Hex("#FFFFFF"), 8, 5, 0.45, 0.3});
  // Soft cool shading keeps the white die from glaring.
  RoundRectPath(cr, -46, -48, 92, 90, 22);
  FillVertical(cr, -48, 42, Alpha(Hex("#FFFFFF"), 0), Alpha(Hex("#B9C6E8"), 0.45));
  // FillVertical keeps the path, as the stroke in bg_deco_hex relies on. Without this the body's
  // outline would be filled again with the first pip.
  cairo_new_path(cr);
  const double p = 24;
  std::vector<std::pair<double, double>> pips;
  switch (face) {
    case 1:
      pips = {{0, 0}};
      break;
    case 2:
      pips = {{-p, -p}, {p, p}};
      break;
    case 3:
      pips = {{-p, -p}, {0, 0}, {p, p}};
      break;
    case 4:
      pips = {{-p, -p}, {p, -p}, {-p, p}, {p, p}};
      break;
    case 5:
      pips = {{-p, -p}, {p, -p}, {0, 0}, {-p, p}, {p, p}};
      break;
    case 6:
      pips = {{-p, -p}, {p, -p}, {-p, 0}, {p, 0}, {-p, p}, {p, p}};
      break;
    default:
      break;
  }
  for (auto [x, y] : pips) {
    const double r = face == 1 ? 15 : 9.5;
    cairo_new_sub_path(cr);
    // The body runs from -48 to 42, so its middle is at -3. Pips are moved up by 3 to match, and
    // so is the question mark.
    cairo_arc(cr, x, y - 3, r, 0, 2 * M_PI);
    // The gradient covers just this pip, from its top to its bottom, so the pips shade alike
    // wherever they sit.
    FillVertical(cr, y - 3 - r, y - 3 + r, face == 1 ? Hex("#C01F33") : Hex("#0F1634"),
                 face == 1 ? Hex("#F23B4C") : Hex("#33407A"));
    cairo_new_path(cr);
  }
  if (face == 0) {
    const TextStyle q{"Noto Sans Display Bold", 70, Lighten(kGold, 0.4), kGoldDeep, Hex("#5A2A0C"), 8, {}, 0};
    DrawText(cr, q, "?", 0, -3);
  }
  cairo_restore(cr);
}

}  // namespace

void AddDiceSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Daily bonus die");
  set.Add({"dice_face_0", "Die face shown before the cast", 120, 120,
           [](cairo_t* cr) { Die(cr, 60, 58, 104, 0, 0, 1); }});
  for (int f = 1; f <= 6; ++f)
    set.Add({"dice_face_" + std::to_string(f), "Die face " + std::to_string(f) + " (that many hints)", 120,
             120, [f](cairo_t* cr) { Die(cr, 60, 58, 104, f, 0, 1); }});
  set.Add({"dice_shadow", "Soft shadow under the die", 130, 44, [](cairo_t* cr) {
             Glow(
                 cr,
                 [](cairo_t* c) {
                   // The flattening applies only while the arc is added. The result is an ellipse
                   // 100 wide and 30 high, and the restore gives the context back unscaled.
                   cairo_save(c);
                   cairo_translate(c, 65, 22);
                   cairo_scale(c, 1, 0.3);
                   cairo_arc(c, 0, 0, 50, 0, 2 * M_PI);
                   cairo_restore(c);
                 },
                 8, Alpha(kShadow, 0.6));
           }});
  // Eight tumbling frames: a quarter turn with a squash that sells the roll, cycling through faces.
  const int faces[] = {3, 5, 2, 6, 1, 4, 5, 2};
  for (int k = 0; k < 8; ++k)
    set.Add({"dice_roll_" + std::to_string(k), "Rolling die, frame " + std::to_string(k) + " of 8", 140, 140,
             [k, faces](cairo_t* cr) {
               // Steps of 11.25 degrees: frame 7 stands at 78.75, and the next step would complete
               // the quarter turn, where the body's outline nearly matches frame 0.
               const double turn = k * M_PI / 16;
               // Motion streaks behind the die.
               cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
               for (int i = 0; i < 3; ++i) {
                 // Keeps the three arcs, at radii 56, 60 and 64, from being joined by lines.
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 70, 70, 56 + i * 4, turn + M_PI * 0.9, turn + M_PI * 1.25);
               }
               SetColor(cr, Alpha(kWhite, 0.45));
               cairo_set_line_width(cr, 3);
               cairo_stroke(cr);
               // The height factor goes from 1 at frame 0 through 0.88 at frame 2 to 0.76 at frame
               // 4 and back, one full cycle in eight frames.
               Die(cr, 70, 70, 96, faces[k], turn, 0.88 + 0.12 * std::cos(k * M_PI / 4));
             }});
  set.Add({"dice_glow", "Glow behind the landed die", 240, 240, [](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_radial(120, 120, 10, 120, 120, 118);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.95);
             cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.8, 0.25, 0.45);
             cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
             cairo_set_source(cr, g);
             cairo_paint(cr);
             // The context holds its own reference to the pattern, so this only gives up ours.
             cairo_pattern_destroy(g);
           }});
}

}  // namespace bake

// The tutorial: the how-to-play picture and the two hand pointers.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

// The origin moves to the fingertip at (cx, cy), so scaling and rotation pivot on the point being
// touched, and the rest of the hand hangs below it. Ripples go first so that the hand covers them.
// The fill rule, line settings and transform end with the closing restore.
void DrawHand(cairo_t* cr, double cx, double cy, double scale, bool pressed) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  if (pressed) {
    // Ripples where the finger touches.
    for (int i = 0; i < 2; ++i) {
      // Without a new sub-path, cairo would join the end of the first circle to the start of the
      // second with a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 12 + i * 10, 0, 2 * M_PI);
    }
    SetColor(cr, Alpha(kWhite, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A negative angle turns the hand anticlockwise on the y-down canvas: the fingertip stays put
  // while the wrist swings to the right.
  cairo_rotate(cr, -0.35);
  // The value is added to the finger's top and taken from its height, so its lower end stays at 64
  // in both poses.
  const double f = pressed ? 6 : 0;  // a pressed finger bends a little shorter
  auto hand = [f](cairo_t* c) {
    // Index finger, then the fist below it with three folded fingers and the thumb.
    RoundRectPath(c, -9, 2 + f, 18, 62 - f, 9);
    RoundRectPath(c, -12, 44, 48, 54, 16);
    RoundRectPath(c, 8, 40, 16, 26, 8);
    RoundRectPath(c, 22, 44, 16, 24, 8);
    RoundRectPath(c, -26, 56, 22, 16, 8);
  };
  SoftShadow(cr, hand, 4, 5, 5, Alpha(kShadow, 0.45));
  hand(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline runs around each of the overlapping rectangles. The fill that follows hides the
  // lines inside the hand and half the stroke width, leaving about 3 units of ink around the
  // joined shape.
  cairo_stroke_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillVertical(cr, 0, 98, kWhite, Hex("#DDE3F2"));
  cairo_new_path(cr);
  // Cuff.
  RoundRectPath(cr, -14, 92, 52, 16, 6);
  SetColor(cr, kInk);
  cairo_fill_preserve(cr);
  SetColor(cr, kBlue);
  cairo_set_line_width(cr, 0);
  cairo_new_path(cr);
  // This is the cuff shape inset by 3 on each side, which leaves an ink rim as wide as the hand's
  // visible outline.
  RoundRectPath(cr, -11, 95, 46, 10, 4);
  SetColor(cr, kBlue);
  cairo_fill(cr);
  // Nail highlight.
  RoundRectPath(cr, -4, 6 + f, 8, 10, 4);
  SetColor(cr, Alpha(Hex("#C9D2EA"), 1));
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddTutorialSprites(SpriteSet& set, const ArtSources& src) {
  set.Group("Tutorial");
  set.Add({"hand_point", "Tutorial hand pointer (fingertip at 34, 30 from the top left)", 112, 150,
           [](cairo_t* cr) { DrawHand(cr, 34, 30, 1.0, false); }});
  set.Add({"hand_press", "Tutorial hand pressing (ripples under the fingertip at 34, 30)", 112, 150,
           [](cairo_t* cr) { DrawHand(cr, 34, 30, 1.0, true); }});
  std::vector<BlockLook> looks;
  // The first four looks dress the tiles already on the board; the fifth, looks[4], is kept for
  // the block being dragged.
  for (size_t k : {0u, 2u, 5u, 7u, 3u}) looks.push_back(BlockAt(src, k));
  set.Add({"howto_play", "How-to-play picture: drag a block from below onto the free cells", 560, 360,
           [looks](cairo_t* cr) {
             BevelRoundRect(cr, 8, 8, 544, 336, 36, Bevel{Hex("#243266"), 6, 8, 0.5, 0.12});
             // A small board: five columns by two rows, three cells free for the block below.
             const double s = 0.8, step_x = 69 * s, step_y = 81 * s;
             const double ox = 200, oy = 170;
             // The rims get a pass of their own because a 100 x 90 hexagon is larger than the 69 x
             // 81 step; drawn together with the tiles, later rims would overlap earlier tiles.
             for (int x = 0; x < 5; ++x)
               for (int y = 0; y < 2; ++y) {
                 const double px = ox + x * step_x, py = oy - y * step_y - (x % 2 ? step_y / 2 : 0);
                 cairo_save(cr);
                 cairo_translate(cr, px, py);
                 cairo_scale(cr, s, s);
                 HexPath(cr, 0, 0, 100, 90, 10);
                 SetColor(cr, kBoardRim);
                 cairo_fill(cr);
                 cairo_restore(cr);
               }
             int k = 0;
             for (int x = 0; x < 5; ++x)
               for (int y = 0; y < 2; ++y) {
                 const double px = ox + x * step_x, py = oy - y * step_y - (x % 2 ? step_y / 2 : 0);
                 // These three cells have the same layout as the waiting block: two in one column
                 // and one to the right, half a step higher.
                 const bool free_cell = (x == 2) || (x == 3 && y == 0);
                 if (free_cell) {
                   cairo_save(cr);
                   cairo_translate(cr, px, py);
                   cairo_scale(cr, s, s);
                   HexPath(cr, 0, 0, 84, 74, 8);
                   SetColor(cr, Alpha(kCell, 0.9));
                   cairo_fill_preserve(cr);
                   SetColor(cr, Alpha(kGold, 0.9));
                   cairo_set_line_width(cr, 4);
                   cairo_set_dash(cr, std::array<double, 2>{10, 6}.data(), 2, 0);
                   cairo_stroke(cr);
                   cairo_restore(cr);
                 } else {
                   DrawBlockTile(cr, Hex(looks[k % 4].colour), looks[k % 4].mark, px, py, s);
                   ++k;
                 }
               }
             // The block waiting below (three green tiles) and the path it takes.
             const Rgba green = Hex(looks[4].colour);
             const double bx = 80, by = 300;
             DrawBlockTile(cr, green, looks[4].mark, bx, by, s);
             DrawBlockTile(cr, green, looks[4].mark, bx, by - step_y, s);
             DrawBlockTile(cr, green, looks[4].mark, bx + step_x, by - step_y / 2, s);
             cairo_move_to(cr, bx + 90, by - 30);
             cairo_curve_to(cr, 230, 320, 330, 300, 332, 222);
             SetColor(cr, kWhite);
             cairo_set_line_width(cr, 6);
             // Round caps turn the 2-unit dashes of this 6-wide line into near-dots.
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             const double dash[] = {2, 14};
             cairo_set_dash(cr, dash, 2, 0);
             cairo_stroke(cr);
             // DrawHand sets its own line width and join but no dash, so a dash left on would
             // break up the hand's outline.
             cairo_set_dash(cr, nullptr, 0, 0);
             PolygonPath(cr, {{318, 226}, {332, 200}, {346, 226}});
             SetColor(cr, kWhite);
             cairo_fill(cr);
             DrawHand(cr, 104, 268, 0.7, true);
           }});
}

}  // namespace bake

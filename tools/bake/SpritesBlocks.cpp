// Block tiles in ten colours, each with its own engraved mark, plus the sparkle overlay, the back
// highlight and the hint item that flies to its cell.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

namespace {

// Registers the block tile pictures and the overlays that go with them. AddBlockSprites reads the
// tile entries from the art sources and gives the set a drawing callback per entry, which ends in
// DrawBlockTile. That function sets up tile-centred coordinates, draws the bevelled hexagon and
// then has MarkPath build the mark twice, for a light and a dark fill. MarkPath only adds to the
// current path and leaves colour and filling to its caller; a mark name it does not know adds
// nothing. The sparkle, back highlight and hint pictures are drawn by their own callbacks.
void MarkPath(cairo_t* cr, const std::string& mark, double cx, double cy, double s) {
  if (mark == "dot") {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, s * 0.42, 0, 2 * M_PI);
  } else if (mark == "triangle") {
    PolygonPath(cr, {{cx, cy - s * 0.55}, {cx + s * 0.55, cy + s * 0.42}, {cx - s * 0.55, cy + s * 0.42}});
  } else if (mark == "star") {
    StarPath(cr, cx, cy + s * 0.04, s * 0.6, s * 0.26, 5);
  } else if (mark == "diamond") {
    PolygonPath(cr, {{cx, cy - s * 0.6}, {cx + s * 0.45, cy}, {cx, cy + s * 0.6}, {cx - s * 0.45, cy}});
  } else if (mark == "ring") {
    // The inner circle runs against the outer one, so the windings cancel and the default fill
    // rule leaves a hole. At s = 26 the radii are 13 and 7.28.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.28, 2 * M_PI, 0);
  } else if (mark == "plus") {
    // Here a is the reach of an arm and b is half its thickness: at s = 26 an arm reaches 14.3
    // units and is 9.36 thick.
    const double a = s * 0.55, b = s * 0.18;
    PolygonPath(cr, {{cx - b, cy - a},
                     {cx + b, cy - a},
                     {cx + b, cy - b},
                     {cx + a, cy - b},
                     {cx + a, cy + b},
                     {cx + b, cy + b},
                     {cx + b, cy + a},
                     {cx - b, cy + a},
                     {cx - b, cy + b},
                     {cx - a, cy + b},
                     {cx - a, cy - b},
                     {cx - b, cy - b}});
  } else if (mark == "square") {
    RoundRectPath(cr, cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8, s * 0.1);
  } else if (mark == "heart") {
    HeartPath(cr, cx, cy + s * 0.08, s * 1.05);
  } else if (mark == "cross") {
    // A plus outline turned by 45 degrees. Cairo transforms points as they are added, so the path
    // stays turned after the restore, when the caller fills it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    const double a = s * 0.58, b = s * 0.17;
    PolygonPath(cr, {{-b, -a},
                     {b, -a},
                     {b, -b},
                     {a, -b},
                     {a, b},
                     {b, b},
                     {b, a},
                     {-b, a},
                     {-b, b},
                     {-a, b},
                     {-a, -b},
                     {-b, -b}});
    cairo_restore(cr);
  } else if (mark == "bars") {
    // The bars cover -0.4s to -0.12s and 0.12s to 0.4s, which keeps the pair centred on cy.
    RoundRectPath(cr, cx - s * 0.5, cy - s * 0.4, s, s * 0.28, s * 0.1);
    RoundRectPath(cr, cx - s * 0.5, cy + s * 0.12, s, s * 0.28, s * 0.1);
  }
}

}  // namespace

using namespace palette;

// Shared with the tutorial picture and the mode buttons, which show small blocks.
void DrawBlockTile(cairo_t* cr, Rgba base, const std::string& mark, double cx, double cy, double scale) {
  cairo_save(cr);
  // Translating before scaling makes the tile grow around (cx, cy), and the numbers below stay the
  // same at any scale.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  BevelHex(cr, 0, -4.5, 82, 68, 9, Bevel{base, 5, 2, 0.22, 0.4});
  // The mark is engraved: a dark cut with a light lower edge.
  MarkPath(cr, mark, 0, -3 + 1.2, 26);
  // The light copy sits 1.2 units lower and must be filled first. In the other order it would lie
  // over the dark cut instead of showing along its lower edge.
  SetColor(cr, Alpha(kWhite, 0.45));
  cairo_fill(cr);
  MarkPath(cr, mark, 0, -3, 26);
  SetColor(cr, Alpha(Darken(base, 0.5), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddBlockSprites(SpriteSet& set, const ArtSources& src) {
  using namespace palette;
  set.Group("Blocks");
  // A missing key makes at() throw, so an entry needs name, label, colour and mark.
  for (const auto& t : src.blocks.at("tiles")) {
    const Rgba base = Hex(t.at("colour").get<std::string>());
    const std::string mark = t.at("mark").get<std::string>();
    // The callback holds its own copies of base and mark, because the loop's variables end with
    // each pass. The centre (44, 39.5) is half of 88 x 79.
    set.Add({t.at("name").get<std::string>(), "Block tile, " + t.at("label").get<std::string>(), 88, 79,
             [base, mark](cairo_t* cr) { DrawBlockTile(cr, base, mark, 44, 39.5, 1.0); }});
  }
  set.Add({"block_tile_sparkle", "Sparkle overlay on a block tile (the twinkle)", 88, 79, [](cairo_t* cr) {
             auto glint = [&](double x, double y, double s, double a) {
               // The shape goes to the context that Glow hands in, not to cr. The glow's star is
               // slightly fatter than the solid one drawn over it.
               Glow(
                   cr, [&](cairo_t* c) { StarPath(c, x, y, s, s * 0.18, 4); }, 3, Alpha(kWhite, a * 0.7));
               StarPath(cr, x, y, s, s * 0.16, 4);
               SetColor(cr, Alpha(kWhite, a));
               cairo_fill(cr);
             };
             glint(28, 22, 15, 1.0);
             glint(60, 50, 9, 0.9);
             glint(64, 20, 5, 0.8);
           }});
  set.Add({"block_tile_back", "Highlight behind a block tile (the lit back of a selected or hinted tile)",
           104, 94, [](cairo_t* cr) {
             // The hexagon leaves 6 units to the picture's edge; the 4-unit outline takes 2 of
             // them, so 4 remain for the glow.
             Glow(
                 cr, [](cairo_t* c) { HexPath(c, 52, 47, 92, 82, 10); }, 8, Alpha(kGold, 0.9));
             HexPath(cr, 52, 47, 92, 82, 10);
             SetColor(cr, Alpha(Lighten(kGold, 0.5), 0.95));
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
           }});
  set.Add({"hint_item", "The hint that flies to a block's cell: a glowing bulb orb", 72, 72, [](cairo_t* cr) {
             Glow(
                 cr, [](cairo_t* c) { cairo_arc(c, 36, 36, 26, 0, 2 * M_PI); }, 10, Alpha(kGold, 0.85));
             DrawBulb(cr, 36, 36, 1.0);
           }});
}

}  // namespace bake

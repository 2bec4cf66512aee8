// Buttons: sliced text buttons, round icon buttons of the title and the popups, back and close.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

namespace {

// Draws the sliced text buttons and the round icon buttons. The path helpers (gear, house, arrow)
// only build outlines; IconFill and IconStroke paint an outline twice, first as a dark drop and
// then in white. AddButtonSprites registers the sliced buttons through AddSliced and then walks a
// table of round ones, where RoundButton paints the disc and the entry's icon callback paints over
// it. Both steps share one cairo context, so a fill rule, cap or join set by an icon stays in
// force for whatever is drawn next in that picture.
void RoundButton(cairo_t* cr, double cx, double cy, double r, Rgba base) {
  BevelShape(
      cr,
      [&](cairo_t* c, double, double dy) {
        // BevelShape can ask for the same disc shifted by dy. The unnamed argument is ignored, so
        // the radius stays r whatever is passed there.
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy + dy, r, 0, 2 * M_PI);
      },
      cy - r, cy + r, Bevel{base, 5, 4, 0.4, 0.4});
}

// White icon with a soft darker drop so it sits on any button colour.
void IconFill(cairo_t* cr, const PathFn& path, Rgba base) {
  // The path callback runs twice because cairo_fill uses up the path. The first run happens under
  // the 2-unit shift, and state it sets is undone by the restore; state set in the second run
  // remains on cr.
  cairo_save(cr);
  cairo_translate(cr, 0, 2);
  path(cr);
  SetColor(cr, Alpha(Darken(base, 0.5), 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  path(cr);
  SetColor(cr, kWhite);
  cairo_fill(cr);
}

void IconStroke(cairo_t* cr, const PathFn& path, Rgba base, double width) {
  // Cap and join are set before the save, so both passes share them and they stay set on cr after
  // the return.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 0, 2);
  path(cr);
  SetColor(cr, Alpha(Darken(base, 0.5), 0.6));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
  path(cr);
  SetColor(cr, kWhite);
  // The restore brought back the earlier line width, so it has to be set again for the white pass.
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Walks 32 points, 11.25 degrees apart, clockwise from the top. In each group of four, two lie on
// r and two on 0.76r, giving eight teeth. For r = 23 the valleys lie at 17.48.
void GearPath(cairo_t* c, double cx, double cy, double r) {
  cairo_new_sub_path(c);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * M_PI / (teeth * 4) - M_PI / 2;
    const double rad = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.76;
    const double x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad;
    if (i == 0)
      cairo_move_to(c, x, y);
    else
      cairo_line_to(c, x, y);
  }
  cairo_close_path(c);
  // The hub circle is a separate subpath running against the teeth, so it becomes a hole under
  // either fill rule.
  cairo_new_sub_path(c);
  cairo_arc_negative(c, cx, cy, r * 0.34, 2 * M_PI, 0);
}

// One outline, clockwise from the roof's tip. The doorway is a notch in the bottom edge rather
// than a second shape, so it needs no particular fill rule.
void HousePath(cairo_t* c, double cx, double cy, double s) {
  PolygonPath(c, {{cx, cy - s * 0.6},
                  {cx + s * 0.62, cy - s * 0.02},
                  {cx + s * 0.42, cy - s * 0.02},
                  {cx + s * 0.42, cy + s * 0.55},
                  {cx + s * 0.12, cy + s * 0.55},
                  {cx + s * 0.12, cy + s * 0.18},
                  {cx - s * 0.12, cy + s * 0.18},
                  {cx - s * 0.12, cy + s * 0.55},
                  {cx - s * 0.42, cy + s * 0.55},
                  {cx - s * 0.42, cy - s * 0.02},
                  {cx - s * 0.62, cy - s * 0.02}});
}

// The sign d mirrors the x offsets. With cx = 52 and s = 44 a left arrow has its tip at 27.8 and
// its tail at 74. The tip reaches further than the tail, so the shape is not exactly centred on
// cx.
void ArrowPath(cairo_t* c, double cx, double cy, double s, bool left) {
  const double d = left ? -1 : 1;
  PolygonPath(c, {{cx + d * s * 0.55, cy},
                  {cx + d * s * 0.02, cy - s * 0.5},
                  {cx + d * s * 0.02, cy - s * 0.2},
                  {cx - d * s * 0.5, cy - s * 0.2},
                  {cx - d * s * 0.5, cy + s * 0.2},
                  {cx + d * s * 0.02, cy + s * 0.2},
                  {cx + d * s * 0.02, cy + s * 0.5}});
}

void AddSliced(SpriteSet& set, const std::string& name, const std::string& purpose, Rgba base) {
  // 9-slice: the corners and bevel stay crisp however wide the button is stretched.
  set.Add({name,
           purpose,
           120,
           80,
           [base](cairo_t* cr) {
             // The 24-unit corners end 30 units in from the sides, 29 from the top and 37 from the
             // bottom of the 120 x 80 picture. Check the four slice borders below again if the
             // rectangle or the radius changes.
             BevelRoundRect(cr, 6, 5, 108, 62, 24, Bevel{base, 6, 4, 0.4, 0.45});
           },
           {32, 38, 32, 30}});
}

}  // namespace

void AddButtonSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Buttons");
  AddSliced(set, "btn_green", "Sliced green text button (confirm, OK)", kGreen);
  AddSliced(set, "btn_blue", "Sliced blue text button (neutral actions)", kBlue);
  AddSliced(set, "btn_orange", "Sliced orange text button (retry, secondary)", kOrange);
  AddSliced(set, "btn_red", "Sliced red text button (quit, cancel)", kRed);
  AddSliced(set, "btn_grey", "Sliced grey text button (disabled)", kGrey);
  AddSliced(set, "btn_purple", "Sliced purple text button (video, special offers)", kPurple);

  // One row of the round button table. The icon callback receives the button's colour so that its
  // drop can be a darker shade of it; icons that bring their own colours leave that argument
  // unnamed.
  struct Round {
    const char* name;
    const char* purpose;
    Rgba base;
    std::function<void(cairo_t*, Rgba)> icon;
  };
  const std::vector<Round> rounds = {
      {"btn_title_daily", "Title: daily missions (calendar)", kOrange,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr,
             [](cairo_t* c) {
               RoundRectPath(c, 32, 36, 40, 36, 6);
               // Under the even-odd rule the second rectangle cuts a window out of the calendar
               // page, and the button's colour shows through it.
               cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
               RoundRectPath(c, 37, 48, 30, 19, 3);
             },
             b);
         // The white pass of IconFill left the even-odd rule on cr, so it is put back before the
         // rings and the number are drawn.
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         IconStroke(
             cr,
             [](cairo_t* c) {
               // The two rings run from y 31 to 40 and so cross the page's top edge at 36. They
               // stand 10 units either side of the centre, x = 52.
               cairo_move_to(c, 42, 31);
               cairo_line_to(c, 42, 40);
               cairo_move_to(c, 62, 31);
               cairo_line_to(c, 62, 40);
             },
             b, 5);
         DrawText(cr, TextStyle{"Noto Sans Display Bold", 17, kWhite, kWhite}, "1", 52, 58);
       }},
      {"btn_title_option", "Title: options (gear)", kBlue,
       [](cairo_t* cr, Rgba b) {
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
         IconFill(
             cr, [](cairo_t* c) { GearPath(c, 52, 50, 23); }, b);
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
       }},
      {"btn_title_share", "Title: share (three linked dots)", kGreen,
       [](cairo_t* cr, Rgba b) {
         // The links go first so that the larger dots cover their ends and the bend.
         IconStroke(
             cr,
             [](cairo_t* c) {
               cairo_move_to(c, 64, 34);
               cairo_line_to(c, 40, 50);
               cairo_line_to(c, 64, 66);
             },
             b, 5);
         IconFill(
             cr,
             [](cairo_t* c) {
               for (auto [x, y] : {std::pair{64.0, 34.0}, {40.0, 50.0}, {64.0, 66.0}}) {
                 // Without a new subpath, cairo would join one dot to the next with a line and
                 // fill the area between them.
                 cairo_new_sub_path(c);
                 cairo_arc(c, x, y, 8.5, 0, 2 * M_PI);
               }
             },
             b);
       }},
      {"btn_title_quest", "Title: achievement list (trophy)", kPurple,
       [](cairo_t* cr, Rgba b) {
         IconStroke(
             cr,
             [](cairo_t* c) {
               cairo_new_sub_path(c);
               // The handles are open half circles bulging outwards: the left one runs through 180
               // degrees, the right one backwards through 0.
               cairo_arc(c, 35, 42, 7, M_PI * 0.5, M_PI * 1.5);
               cairo_new_sub_path(c);
               cairo_arc_negative(c, 69, 42, 7, M_PI * 0.5, -M_PI * 0.5);
             },
             b, 4);
         IconFill(
             cr,
             [](cairo_t* c) {
               // The cup, stem and foot are one closed outline, mirrored about x = 52: 68 pairs
               // with 36, 55 with 49 and 63 with 41. Move points in pairs to keep it even.
               cairo_move_to(c, 36, 32);
               cairo_line_to(c, 68, 32);
               cairo_curve_to(c, 68, 52, 60, 58, 55, 59);
               cairo_line_to(c, 55, 65);
               cairo_line_to(c, 63, 70);
               cairo_line_to(c, 41, 70);
               cairo_line_to(c, 49, 65);
               cairo_line_to(c, 49, 59);
               cairo_curve_to(c, 44, 58, 36, 52, 36, 32);
               cairo_close_path(c);
             },
             b);
       }},
      {"btn_title_more", "Title: more games by us (four hexes)", Hex("#2FB8C8"),
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr,
             [](cairo_t* c) {
               HexPath(c, 40, 40, 22, 19, 3);
               HexPath(c, 60, 32, 22, 19, 3);
               HexPath(c, 40, 62, 22, 19, 3);
               HexPath(c, 60, 54, 22, 19, 3);
             },
             b);
       }},
      {"btn_title_hint_video", "Title: watch a video for hints (play badge on a bulb)", kPurple,
       [](cairo_t* cr, Rgba) {
         DrawBulb(cr, 48, 52, 0.8);
         cairo_arc(cr, 66, 66, 13, 0, 2 * M_PI);
         SetColor(cr, kRed);
         // The circle's path is kept after the red fill so that the white outline can follow it.
         // White then stays the source colour and also fills the play triangle.
         cairo_fill_preserve(cr);
         SetColor(cr, kWhite);
         cairo_set_line_width(cr, 2.5);
         cairo_stroke(cr);
         PolygonPath(cr, {{62, 59}, {73, 66}, {62, 73}});
         cairo_fill(cr);
       }},
      {"btn_title_achievement", "Title: the game service's achievements (medal)", kGoldDeep,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr,
             [](cairo_t* c) {
               PolygonPath(c, {{40, 28}, {50, 28}, {56, 46}, {48, 50}});
               PolygonPath(c, {{64, 28}, {54, 28}, {48, 46}, {56, 50}});
             },
             b);
         IconFill(
             cr,
             [](cairo_t* c) {
               cairo_new_sub_path(c);
               cairo_arc(c, 52, 58, 15, 0, 2 * M_PI);
             },
             b);
         // The star has the same colour as this button's base, so it looks cut out of the white
         // disc.
         StarPath(cr, 52, 58.5, 9, 4, 5);
         SetColor(cr, kGoldDeep);
         cairo_fill(cr);
       }},
      {"btn_back", "Back to the previous screen (left arrow)", kBlue,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr, [](cairo_t* c) { ArrowPath(c, 52, 50, 44, true); }, b);
       }},
      {"btn_close", "Close a popup (cross)", kRed,
       [](cairo_t* cr, Rgba b) {
         IconStroke(
             cr,
             [](cairo_t* c) {
               // The second move_to starts a new line, so the two diagonals are not joined. They
               // cross at (52, 50), the button's centre.
               cairo_move_to(c, 38, 36);
               cairo_line_to(c, 66, 64);
               cairo_move_to(c, 66, 36);
               cairo_line_to(c, 38, 64);
             },
             b, 9);
       }},
      {"btn_popup_ok", "Popup OK (check)", kGreen,
       [](cairo_t* cr, Rgba) { DrawCheck(cr, 52, 51, 1.05, kWhite); }},
      {"btn_popup_next", "Popup: next stage (right arrow)", kBlue,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr, [](cairo_t* c) { ArrowPath(c, 53, 50, 44, false); }, b);
       }},
      {"btn_popup_restart", "Popup: play again (circular arrow)", kOrange,
       [](cairo_t* cr, Rgba b) {
         IconStroke(
             cr,
             [](cairo_t* c) {
               cairo_new_sub_path(c);
               // The arc runs from -63 to 243 degrees, a sweep of 306, and leaves a 54-degree gap
               // centred at the top. The arrowhead below covers the end on the gap's right.
               cairo_arc(c, 52, 51, 17, -M_PI * 0.35, M_PI * 1.35);
             },
             b, 7);
         IconFill(
             cr,
             [](cairo_t* c) {
               PolygonPath(c, {{58, 26}, {75, 38}, {58, 46}});
             },
             b);
       }},
      {"btn_popup_home", "Popup: back to the title (house)", kPurple,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr, [](cairo_t* c) { HousePath(c, 52, 50, 44); }, b);
       }},
      {"btn_game_reset", "In game: put every block back (circular arrow, small)", kOrange,
       [](cairo_t* cr, Rgba b) {
         IconStroke(
             cr,
             [](cairo_t* c) {
               cairo_new_sub_path(c);
               // This traces the same arc as btn_popup_restart, only backwards, which does not
               // change the stroke. The arrowhead, mirrored about x = 52, is what turns the sign
               // round.
               cairo_arc_negative(c, 52, 51, 17, M_PI * 1.35, -M_PI * 0.35);
             },
             b, 7);
         IconFill(
             cr,
             [](cairo_t* c) {
               PolygonPath(c, {{46, 26}, {29, 38}, {46, 46}});
             },
             b);
       }},
      {"btn_game_hint", "In game: use a hint (bulb)", kGreen,
       [](cairo_t* cr, Rgba) { DrawBulb(cr, 52, 50, 0.95); }},
      {"btn_game_pause", "In game: pause (two bars)", kBlue,
       [](cairo_t* cr, Rgba b) {
         IconFill(
             cr,
             [](cairo_t* c) {
               // The bars cover x 38 to 48 and 56 to 66, even about the centre, with a gap of 8.
               RoundRectPath(c, 38, 32, 10, 36, 3);
               RoundRectPath(c, 56, 32, 10, 36, 3);
             },
             b);
       }},
  };
  for (const auto& r : rounds) {
    // The table is local to this function, so the callback takes copies of the icon and colour
    // rather than a reference to the row.
    auto icon = r.icon;
    const Rgba base = r.base;
    set.Add({r.name, r.purpose, 104, 108, [icon, base](cairo_t* cr) {
               // The disc must come first or it would cover the icon. It covers x 8 to 96 and y 6
               // to 94, leaving 14 units below against 6 above. Icons are placed by hand around
               // (52, 50), so moving the disc means moving them too.
               RoundButton(cr, 52, 50, 44, base);
               icon(cr, base);
             }});
  }
}

}  // namespace bake

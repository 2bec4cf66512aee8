// Screens and popups: panels, list rows, stage buttons, mode buttons, backgrounds, option and consent
// pictures.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

namespace {

// Paints from back to front: shadow, rim, face, inner shadow. The rim is a full rounded rectangle
// that the face covers except for a 6-unit border, so w and h must be above 12 and r above 6.
void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgba rim, Rgba face_top,
           Rgba face_bottom) {
  SoftShadow(
      cr, [&](cairo_t* c) { RoundRectPath(c, x, y + 2, w, h, r); }, 0, 5, 10, Alpha(kShadow, 0.5));
  RoundRectPath(cr, x, y, w, h, r);
  FillVertical(cr, y, y + h, Lighten(rim, 0.25), Darken(rim, 0.1));
  cairo_new_path(cr);
  // The radius shrinks by the same 6 as the inset, which keeps the corners concentric and the rim
  // equally wide around them. For the popup panel, 180 x 180 with radius 34 becomes 168 x 168 with
  // radius 28.
  RoundRectPath(cr, x + 6, y + 6, w - 12, h - 12, r - 6);
  FillVertical(cr, y + 6, y + h - 6, face_top, face_bottom);
  cairo_new_path(cr);
  // This path repeats the face rectangle above; if the inset changes in one place, change it in
  // both, or the shading leaves the edge of the face.
  InnerShadow(
      cr, [&](cairo_t* c) { RoundRectPath(c, x + 6, y + 6, w - 12, h - 12, r - 6); }, 2, 4,
      Alpha(kBrown, 0.3));
}

// The stage states differ only in the base colour passed in, so swapping one picture for another
// does not move the button or its ring.
void StageHex(cairo_t* cr, Rgba base) {
  BevelHex(cr, 66, 56, 124, 104, 14, Bevel{base, 7, 5, 0.4, 0.45});
  // An inner ring gives the button a pressed-in face for the number.
  HexPath(cr, 66, 56, 100, 82, 10);
  SetColor(cr, Alpha(kWhite, 0.25));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Speaker or note icons of the option popup's sound buttons; off adds a slash.
void SoundToggle(cairo_t* cr, bool music, bool on) {
  const Rgba base = on ? kGreen : kGrey;
  // The circle is supplied as a function that takes a vertical offset, so the bevel can place it
  // at different heights. The 6 and 94 are its top and bottom, 50 - 44 and 50 + 44, and must
  // follow a change of centre or radius.
  BevelShape(
      cr,
      [&](cairo_t* c, double, double dy) {
        cairo_new_sub_path(c);
        cairo_arc(c, 52, 50 + dy, 44, 0, 2 * M_PI);
      },
      6, 94, Bevel{base, 5, 4, 0.4, 0.4});
  // The saved state lets the dark copy of the icon be drawn 2 lower as a drop shadow; the restore
  // below brings the white copy back to its proper place.
  cairo_save(cr);
  // Each piece is filled on its own so overlaps never cancel out.
  auto icon = [music](cairo_t* c, Rgba colour) {
    SetColor(c, colour);
    if (music) {
      for (auto [x, y] : {std::pair{40.0, 64.0}, {66.0, 58.0}}) {
        cairo_save(c);
        cairo_translate(c, x, y);
        // The uneven scale turns the circle into a note head about 19.6 wide and 15.3 high. Cairo
        // stores path points already transformed, so the ellipse survives the restore before the
        // fill.
        cairo_scale(c, 1.15, 0.9);
        cairo_arc(c, 0, 0, 8.5, 0, 2 * M_PI);
        cairo_restore(c);
        cairo_fill(c);
      }
      // The stem ends at x = 49.5, just inside the right edge of its head at 40 + 9.775. The
      // second stem sits the same way at 75.5 against 75.775, so moving a head means moving its
      // stem.
      cairo_rectangle(c, 45, 34, 4.5, 31);
      cairo_fill(c);
      cairo_rectangle(c, 71, 28, 4.5, 31);
      cairo_fill(c);
      // The slanted beam is 8 thick and covers the tops of both stems.
      PolygonPath(c, {{45, 34}, {75.5, 27}, {75.5, 35}, {45, 42}});
      cairo_fill(c);
    } else {
      PolygonPath(c, {{30, 42}, {42, 42}, {58, 28}, {58, 72}, {42, 58}, {30, 58}});
      cairo_fill(c);
    }
  };
  cairo_translate(cr, 0, 2);
  icon(cr, Alpha(Darken(base, 0.5), 0.6));
  cairo_restore(cr);
  icon(cr, kWhite);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Only the speaker gets waves. The music icon has the same note in both states and shows them by
  // disc colour and slash.
  if (!music) {
    // Sound waves when on.
    if (on) {
      for (int i = 0; i < 2; ++i) {
        // Without a new subpath cairo would join the end of the first arc to the start of the
        // second with a line.
        cairo_new_sub_path(cr);
        // The radii are 10 and 19 around the speaker's mouth, and each arc opens about 46 degrees
        // above and below the horizontal, facing right.
        cairo_arc(cr, 58, 50, 10 + i * 9, -0.8, 0.8);
      }
      SetColor(cr, kWhite);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke(cr);
    }
  }
  // The slash comes last so that it lies over the icon. Its ends average to (52, 50), the centre
  // of the disc, and it keeps the round caps set above.
  if (!on) {
    cairo_move_to(cr, 28, 26);
    cairo_line_to(cr, 76, 74);
    SetColor(cr, Hex("#D8364A"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }
}

void CheckBox(cairo_t* cr, bool checked) {
  BevelRoundRect(cr, 6, 6, 52, 50, 10, Bevel{kWhite, 3, 3, 0.35, 0.2});
  InnerShadow(
      cr, [](cairo_t* c) { RoundRectPath(c, 12, 12, 40, 38, 6); }, 2, 3, Alpha(kShadow, 0.35));
  // The same rectangle as the inner shadow, so the thin line follows the edge of the recess.
  RoundRectPath(cr, 12, 12, 40, 38, 6);
  SetColor(cr, Alpha(kInk, 0.25));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The tick is drawn last because it is meant to overlap: at scale 0.95 its dark edge reaches x =
  // 33 + 16.15 + 5.7 = 54.85, past the recess at 52 but inside the frame at 58.
  if (checked) DrawCheck(cr, 33, 30, 0.95, kGreen);
}

// Mode card: colour band with a tile cluster, the mode word, lock when closed.
void ModeCard(cairo_t* cr, Rgba colour, const std::string& word, const char* mark, bool open) {
  // A closed card is mixed mostly towards grey rather than replaced by it, so a trace of the
  // mode's colour remains. The tiles get the same treatment below.
  const Rgba base = open ? colour : Mix(colour, kGrey, 0.8);
  BevelRoundRect(cr, 8, 8, 584, 142, 36, Bevel{base, 8, 7, 0.45, 0.4});
  // Inner cream window for the word and counters.
  RoundRectPath(cr, 170, 22, 406, 114, 26);
  // The lower opacity of a closed card lets more of the greyed band show through the window.
  FillVertical(cr, 22, 136, Alpha(kWhite, open ? 0.95 : 0.7), Alpha(kCream, open ? 0.95 : 0.7));
  cairo_new_path(cr);
  InnerShadow(
      cr, [](cairo_t* c) { RoundRectPath(c, 170, 22, 406, 114, 26); }, 2.5, 4, Alpha(kShadow, 0.3));
  // Small tile cluster on the band.
  const Rgba tiles[] = {Hex("#FFD426"), Hex("#F23B4C"), Hex("#2FD0E8")};
  // Only the middle mark comes from the caller; star and plus are common to the cards.
  const char* marks[] = {"star", mark, "plus"};
  // Tile centres before the lift of 6 applied in the loop, so the first tile is drawn at (60, 52).
  // The tiles are painted in this order, and a later one covers an earlier one where they meet.
  const double pos[][2] = {{60, 58}, {112, 82}, {60, 106}};
  for (int i = 0; i < 3; ++i)
    DrawBlockTile(cr, open ? tiles[i] : Mix(tiles[i], kGrey, 0.8), marks[i], pos[i][0], pos[i][1] - 6, 0.5);
  const TextStyle style{"Noto Sans Display Bold",
                        58,
                        open ? Lighten(colour, 0.2) : Hex("#A0A6B8"),
                        open ? Darken(colour, 0.25) : Hex("#7D8499"),
                        kWhite,
                        8,
                        Alpha(kShadow, 0.3),
                        3,
                        2};
  // The window spans 170 to 576, so 373 centres the open word. A closed card moves the word left
  // to 350 and gives it less room, because the lock body takes x = 521 to 559. The y of 64 is
  // above the window's middle at 79, which leaves space below for the counters.
  DrawText(cr, style, word, open ? 373 : 350, 64, open ? 360 : 300);
  if (!open) DrawLock(cr, 540, 78, 1.0);
}

}  // namespace

void AddScreenSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Panels, rows and backdrops");
  // The four numbers after the painter are the slice borders. They must enclose the rounded
  // corners, or stretching would distort them: here the margin of 10 plus the radius of 34 ends at
  // 44, inside 56.
  set.Add({"panel_popup",
           "Sliced popup panel: cream card with a gold rim and soft shadow",
           200,
           200,
           [](cairo_t* cr) { Panel(cr, 10, 8, 180, 180, 34, kGold, kCream, Mix(kCream, kCreamRim, 0.5)); },
           {56, 56, 56, 56}});
  set.Add({"panel_inner",
           "Sliced inset box inside a panel (text or counters)",
           120,
           100,
           [](cairo_t* cr) {
             RoundRectPath(cr, 4, 4, 112, 92, 20);
             SetColor(cr, Mix(kCreamRim, kCream, 0.35));
             cairo_fill(cr);
             InnerShadow(
                 cr, [](cairo_t* c) { RoundRectPath(c, 4, 4, 112, 92, 20); }, 3, 5, Alpha(kBrown, 0.35));
           },
           {30, 30, 30, 30}});
  set.Add({"panel_ribbon",
           "Sliced ribbon banner behind popup headings",
           240,
           96,
           [](cairo_t* cr) {
             const Rgba red = Hex("#E8475A");
             for (int side = 0; side < 2; ++side) {
               // Both tails come from one polygon: x is the outer edge and d the direction
               // inwards. The left one runs from 6 to 46 with its notch at 20, the right one from
               // 234 to 194 with its notch at 220.
               const double x = side == 0 ? 6 : 234;
               const double d = side == 0 ? 1 : -1;
               PolygonPath(cr, {{x, 30}, {x + d * 40, 30}, {x + d * 40, 82}, {x, 82}, {x + d * 14, 56}});
               SetColor(cr, Darken(red, 0.25));
               cairo_fill(cr);
             }
             // The band spans 26 to 214 and is drawn after the tails, so it hides their inner ends
             // and they seem to pass behind it.
             BevelRoundRect(cr, 26, 12, 188, 60, 12, Bevel{red, 6, 5, 0.4, 0.35});
           },
           {60, 40, 60, 40}});
  set.Add({"counter_pill",
           "Sliced dark pill behind star and hint counters",
           120,
           56,
           [](cairo_t* cr) {
             // A radius of 24 is half the height of 48, which makes the ends full half circles.
             // The left one ends at x = 27, within the border of 28, so widening the pill keeps it
             // round.
             RoundRectPath(cr, 3, 4, 114, 48, 24);
             SetColor(cr, Alpha(kInk, 0.65));
             cairo_fill_preserve(cr);
             SetColor(cr, Alpha(kWhite, 0.25));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
           },
           {28, 26, 28, 26}});
  set.Add({"header_bar",
           "Sliced top bar of the list screens",
           160,
           128,
           [](cairo_t* cr) {
             // The bar fills the full width and ends at 112, which leaves 16 below for the shadow.
             SoftShadow(
                 cr, [](cairo_t* c) { cairo_rectangle(c, 0, 0, 160, 112); }, 0, 4, 8, Alpha(kShadow, 0.5));
             cairo_rectangle(cr, 0, 0, 160, 112);
             FillVertical(cr, 0, 112, Lighten(kBoardPlate, 0.2), kBoardPlate);
             cairo_new_path(cr);
             // The gold line takes the last 4 units of the bar. It lies inside the bottom border
             // of 40, so stretching does not thicken it.
             cairo_rectangle(cr, 0, 108, 160, 4);
             SetColor(cr, Alpha(kGold, 0.9));
             cairo_fill(cr);
           },
           {40, 40, 40, 40}});
  // The three row pictures share size, panel geometry and borders and differ only in colours, so a
  // row can change state without its contents shifting. Keep them in step.
  set.Add({"row_back",
           "Sliced list row: open theme, mission or achievement",
           200,
           170,
           [](cairo_t* cr) { Panel(cr, 8, 6, 184, 152, 30, kCreamRim, kCream, Mix(kCream, kCreamRim, 0.3)); },
           {50, 50, 50, 50}});
  set.Add({"row_back_locked",
           "Sliced list row: still locked",
           200,
           170,
           [](cairo_t* cr) { Panel(cr, 8, 6, 184, 152, 30, Hex("#8D93A8"), Hex("#CDD2DE"), Hex("#B7BDCC")); },
           {50, 50, 50, 50}});
  set.Add({"row_back_cleared",
           "Sliced list row: cleared (gold rim)",
           200,
           170,
           [](cairo_t* cr) { Panel(cr, 8, 6, 184, 152, 30, kGold, Hex("#FFFBEA"), Hex("#FFEFC2")); },
           {50, 50, 50, 50}});
  // The 0.65 opacity is part of this picture, unlike the fade below, which is opaque and gets its
  // transparency at run time.
  set.Add({"dim_backdrop", "Dim backdrop behind popups; stretch over the screen", 16, 16, [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 16, 16);
             SetColor(cr, Alpha(Hex("#070A1C"), 0.65));
             cairo_fill(cr);
           }});
  set.Add(
      {"fade", "Opaque black for screen fades; stretch, the fade drives its alpha", 16, 16, [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, 16, 16);
         cairo_set_source_rgb(cr, 0, 0, 0);
         cairo_fill(cr);
       }});
  set.Add({"white", "Plain white for tinted fills (flashes, bars)", 16, 16, [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 16, 16);
             cairo_set_source_rgb(cr, 1, 1, 1);
             cairo_fill(cr);
           }});

  set.Group("Backgrounds (smooth by design: stretch 4x to fill 720 x 1280)");
  auto background = [](Rgba top, Rgba bottom, Rgba glow) {
    // The colours are captured by value because the returned painter outlives the parameters of
    // this call.
    return [top, bottom, glow](cairo_t* cr) {
      // Drawn at a quarter of the screen; the screen stretches it.
      cairo_scale(cr, 0.5, 0.5);
      // At half scale, 360 x 640 units fill the 180 x 320 picture exactly.
      cairo_rectangle(cr, 0, 0, 360, 640);
      FillVertical(cr, 0, 640, top, bottom);
      cairo_new_path(cr);
      // Big soft hexagons drifting in the dark: texture without detail that stretching could blur.
      const double spots[][3] = {{60, 120, 150}, {310, 260, 190}, {90, 470, 170}, {300, 600, 130}};
      // The factor 0.87 is close to the height-to-width ratio of a regular hexagon, so 150 wide
      // gives 130.5 high. Some spots reach past the edge and are cut off there.
      for (const auto& s : spots)
        Glow(
            cr, [&](cairo_t* c) { HexPath(c, s[0], s[1], s[2], s[2] * 0.87, 20); }, 30, Alpha(glow, 0.16));
      // A vignette: clear inside the radius of 80, then darkening towards 35% black at 420. The
      // corners are only about 370 from the centre, so they end near 30%.
      cairo_pattern_t* v = cairo_pattern_create_radial(180, 300, 80, 180, 320, 420);
      cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
      cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
      cairo_set_source(cr, v);
      cairo_paint(cr);
      // The context holds its own reference to the pattern, so this only drops the one created
      // here.
      cairo_pattern_destroy(v);
    };
  };
  set.Add(
      {"bg_title", "Title screen background", 180, 320, background(kNightTop, kNightBottom, Hex("#7FA8FF"))});
  set.Add({"bg_mode", "Mode, list and in-game background", 180, 320,
           background(Hex("#2B5A8A"), Hex("#12213F"), Hex("#6FE0FF"))});

  set.Group("Mode buttons");
  set.Add({"btn_mode_classic", "Title: the Classic mode button", 600, 172,
           [](cairo_t* cr) { ModeCard(cr, Hex("#2F6BE8"), "CLASSIC", "dot", true); }});
  // The closed and open cards of a mode pass the same colour, word and mark; ModeCard derives the
  // grey look from the flag. Change such a pair together.
  set.Add({"btn_mode_double_closed", "Title: the Double mode button, closed", 600, 172,
           [](cairo_t* cr) { ModeCard(cr, Hex("#E8760F"), "DOUBLE", "ring", false); }});
  set.Add({"btn_mode_double_open", "Title: the Double mode button, open", 600, 172,
           [](cairo_t* cr) { ModeCard(cr, Hex("#E8760F"), "DOUBLE", "ring", true); }});
  set.Add({"btn_mode_trick_closed", "Title: the Trick mode button, closed", 600, 172,
           [](cairo_t* cr) { ModeCard(cr, Hex("#7B45E0"), "TRICK", "heart", false); }});
  set.Add({"btn_mode_trick_open", "Title: the Trick mode button, open", 600, 172,
           [](cairo_t* cr) { ModeCard(cr, Hex("#7B45E0"), "TRICK", "heart", true); }});

  set.Group("Stage buttons");
  set.Add({"stage_back_closed", "Stage button background: closed", 132, 126,
           [](cairo_t* cr) { StageHex(cr, Hex("#8A91A8")); }});
  set.Add({"stage_back_open", "Stage button background: open, not cleared", 132, 126,
           [](cairo_t* cr) { StageHex(cr, kBlue); }});
  set.Add({"stage_back_cleared", "Stage button background: cleared", 132, 126,
           [](cairo_t* cr) { StageHex(cr, Hex("#F5A623")); }});
  set.Add({"stage_next_highlight", "Glowing ring around the next stage to play", 160, 148, [](cairo_t* cr) {
             Glow(
                 cr,
                 [](cairo_t* c) {
                   // Both hexagons belong to one path, and the even-odd rule leaves the inner one
                   // empty, giving a band 9 wide. The hole of 126 x 106 is just larger than the
                   // 124 x 104 stage hexagon, so the glow frames the button.
                   cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
                   HexPath(c, 80, 72, 144, 124, 18);
                   HexPath(c, 80, 72, 126, 106, 14);
                 },
                 8, Alpha(Hex("#FFF3A0"), 1));
             // The sharp line runs near the middle of the glowing band, whose widths are 126 and
             // 144.
             HexPath(cr, 80, 72, 136, 116, 16);
             SetColor(cr, Hex("#FFF6C8"));
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
           }});

  set.Group("Option and consent pictures");
  set.Add({"toggle_bgm_on", "Option: music on", 104, 108, [](cairo_t* cr) { SoundToggle(cr, true, true); }});
  set.Add(
      {"toggle_bgm_off", "Option: music off", 104, 108, [](cairo_t* cr) { SoundToggle(cr, true, false); }});
  set.Add({"toggle_sfx_on", "Option: sound effects on", 104, 108,
           [](cairo_t* cr) { SoundToggle(cr, false, true); }});
  set.Add({"toggle_sfx_off", "Option: sound effects off", 104, 108,
           [](cairo_t* cr) { SoundToggle(cr, false, false); }});
  set.Add({"checkbox_off", "Empty check box (option rows, consent screens)", 64, 64,
           [](cairo_t* cr) { CheckBox(cr, false); }});
  set.Add({"checkbox_on", "Ticked check box (option rows, consent screens)", 64, 64,
           [](cairo_t* cr) { CheckBox(cr, true); }});
}

}  // namespace bake

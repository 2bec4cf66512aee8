// In-house advert rows for our two sibling games and the hint video, and the stand-ins the ad facade
// shows where a network's banner, interstitial and video would appear.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

namespace {

// Draws back to front: glow, cord, body, ribs, caps. The sizes follow s, but both pen widths stay
// at 1.5 units.
void Lantern(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  Glow(
      cr, [&](cairo_t* g) { cairo_arc(g, cx, cy, 30 * s, 0, 2 * M_PI); }, 14 * s, Alpha(c, 0.8));
  // At s = 1 and cy = 86 the cord runs from y 46 up to y 6, the top edge of the card.
  cairo_move_to(cr, cx, cy - 40 * s);
  cairo_line_to(cr, cx, cy - 80 * s);
  SetColor(cr, Alpha(kWhite, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The scale applies only while the arc is added: the circle becomes an ellipse 24 * s by 28.8 *
  // s, and after the restore the gradient is measured in plain units, where 30 * s either way
  // covers it.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 1.2);
  cairo_arc(cr, 0, 0, 24 * s, 0, 2 * M_PI);
  cairo_restore(cr);
  FillVertical(cr, cy - 30 * s, cy + 30 * s, Lighten(c, 0.55), c);
  // FillVertical keeps its path, so without this the rib stroke would outline the body too.
  cairo_new_path(cr);
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The middle rib is drawn at 0.6 of its width and the outer two at 0.15. The scale shrinks
    // their offset as well: 30 * s becomes 4.5 * s from the centre.
    cairo_scale(cr, 0.15 + 0.45 * (1 - std::abs(i)), 1.2);
    cairo_arc(cr, i * 30 * s, 0, 24 * s, M_PI * 0.15, M_PI * 0.85);
    cairo_restore(cr);
  }
  SetColor(cr, Alpha(Darken(c, 0.4), 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The caps overlap the ends of the body: at s = 1 the upper one spans 33 to 27 units above the
  // centre, and the body ends at 28.8.
  for (double dy : {-30.0, 28.0}) {
    RoundRectPath(cr, cx - 10 * s, cy + dy * s - 3 * s, 20 * s, 6 * s, 2 * s);
    SetColor(cr, Hex("#3A2A1A"));
    cairo_fill(cr);
  }
}

// base is the y of the trunk's foot, and everything grows upwards from it by negative offsets. The
// trunk comes first so that the crown hides its top end.
void Tree(cairo_t* cr, double cx, double base, double s) {
  RoundRectPath(cr, cx - 5 * s, base - 40 * s, 10 * s, 40 * s, 3 * s);
  SetColor(cr, Hex("#7A4A26"));
  cairo_fill(cr);
  for (auto [dx, dy, r] : {std::tuple{0.0, -58.0, 28.0}, {-18.0, -46.0, 20.0}, {18.0, -46.0, 20.0}}) {
    // Keeps cairo from joining the circles with lines, so the three fill as one crown under a
    // single gradient.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + dx * s, base + dy * s, r * s, 0, 2 * M_PI);
  }
  // The range is the crown's own extent: the top circle reaches 58 + 28 = 86 above the base, the
  // side ones come down to 46 - 20 = 26.
  FillVertical(cr, base - 86 * s, base - 26 * s, Hex("#6BD64A"), Hex("#2E9A3A"));
  // Drops the crown that FillVertical kept, or the first fruit's fill would paint it red.
  cairo_new_path(cr);
  for (auto [dx, dy] :
       {std::pair{-14.0, -60.0}, {10.0, -70.0}, {16.0, -44.0}, {-20.0, -40.0}, {2.0, -50.0}}) {
    cairo_arc(cr, cx + dx * s, base + dy * s, 5.5 * s, 0, 2 * M_PI);
    SetColor(cr, Hex("#F23B4C"));
    cairo_fill(cr);
    cairo_arc(cr, cx + dx * s - 1.8 * s, base + dy * s - 1.8 * s, 1.8 * s, 0, 2 * M_PI);
    SetColor(cr, Alpha(kWhite, 0.8));
    cairo_fill(cr);
  }
}

// (x, y) is the top-left corner. The radius of 25 is half the height, which makes the ends full
// half circles.
void PlayPill(cairo_t* cr, double x, double y, Rgba base) {
  BevelRoundRect(cr, x, y, 120, 50, 25, Bevel{base, 4, 3, 0.4, 0.4});
  DrawText(cr, TextStyle{"Noto Sans Display Bold", 26, kWhite, kWhite, Darken(base, 0.4), 4, {}, 0, 1},
           "PLAY", x + 60, y + 24);
}

// The body covers x 8 to 632 and y 6 to 142, leaving room in the 156-unit sprite for the shadow.
// The adverts repeat this rectangle as their clip, so a change here must be made there too.
void Card(cairo_t* cr, Rgba top, Rgba bottom) {
  SoftShadow(
      cr, [](cairo_t* c) { RoundRectPath(c, 8, 8, 624, 136, 28); }, 0, 4, 8, Alpha(kShadow, 0.5));
  RoundRectPath(cr, 8, 6, 624, 136, 28);
  FillVertical(cr, 6, 142, top, bottom);
  cairo_new_path(cr);
}

// Called last, so the rim lies over artwork that the clip cut at the card's edge.
void CardRim(cairo_t* cr) {
  RoundRectPath(cr, 9, 7, 622, 134, 27);
  SetColor(cr, Alpha(kWhite, 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

void AddAdSprites(SpriteSet& set, const ArtSources&) {
  // Must come before the Add calls: the group starts at the number of sprites present at this
  // moment.
  set.Group("In-house adverts (IN_HOUSE_ADS_TYPE order) and ad stand-ins");
  set.Add({"ad_lantern", "Stage-list advert row for our game LANTERN (guide light through a night garden)",
           640, 156, [](cairo_t* cr) {
             Card(cr, Hex("#1C1E5A"), Hex("#3A1F5E"));
             cairo_save(cr);
             RoundRectPath(cr, 8, 6, 624, 136, 28);
             cairo_clip(cr);
             // Fixed steps wrapped by fmod scatter the stars the same way on every bake. Star 7
             // lands at x = 681.1 - 620 + 10 = 71.1 and y = 291.9 - 240 + 12 = 63.9, with radius
             // 1.4.
             for (int i = 0; i < 30; ++i) {
               const double x = std::fmod(i * 97.3, 620) + 10, y = std::fmod(i * 41.7, 120) + 12;
               cairo_arc(cr, x, y, (i % 3) * 0.6 + 0.8, 0, 2 * M_PI);
               SetColor(cr, Alpha(kWhite, 0.6));
               cairo_fill(cr);
             }
             Lantern(cr, 70, 86, 1.0, Hex("#FF8C1A"));
             // This cord would reach y 66 - 64 = 2, above the card; the clip trims it at 6.
             Lantern(cr, 140, 66, 0.8, Hex("#F23B4C"));
             Lantern(cr, 200, 92, 0.7, Hex("#FFD426"));
             cairo_restore(cr);
             DrawText(cr,
                      TextStyle{"Noto Sans Display Bold", 58, Hex("#FFF3B0"), Hex("#FFB43C"), Hex("#2A1240"),
                                8, Alpha(kShadow, 0.5), 4, 3},
                      "LANTERN", 390, 60);
             // No max_w is given, so the text is not shrunk to fit. Centred on 390, a line wider
             // than 220 units would run under the pill that starts at x 500.
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 20, Hex("#E6DAFF"), Hex("#E6DAFF")},
                      "Light the way home", 390, 112);
             PlayPill(cr, 500, 84, kOrange);
             CardRim(cr);
           }});
  set.Add({"ad_orchard", "Stage-list advert row for our game ORCHARD (grow and pick fruit)", 640, 156,
           [](cairo_t* cr) {
             Card(cr, Hex("#8FE3FF"), Hex("#D8F7C8"));
             cairo_save(cr);
             RoundRectPath(cr, 8, 6, 624, 136, 28);
             cairo_clip(cr);
             // The hill closes along y 150, below the card's lower edge at 142, so the clip gives
             // it the card's rounded bottom corners.
             cairo_move_to(cr, 0, 150);
             cairo_curve_to(cr, 120, 90, 260, 100, 360, 130);
             cairo_curve_to(cr, 460, 110, 560, 100, 640, 120);
             cairo_line_to(cr, 640, 150);
             cairo_close_path(cr);
             SetColor(cr, Hex("#58C24A"));
             cairo_fill(cr);
             Tree(cr, 70, 140, 1.0);
             Tree(cr, 150, 136, 0.8);
             Tree(cr, 220, 142, 0.65);
             cairo_restore(cr);
             DrawText(cr,
                      TextStyle{"Noto Sans Display Bold", 58, Hex("#FFFFFF"), Hex("#FFE3E3"), Hex("#B3242F"),
                                8, Alpha(kShadow, 0.35), 4, 3},
                      "ORCHARD", 390, 60);
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 20, Hex("#2E6A2A"), Hex("#2E6A2A")},
                      "Grow, pick and share", 390, 112);
             PlayPill(cr, 500, 84, kGreen);
             CardRim(cr);
           }});
  set.Add({"ad_hint", "Stage-list advert row for the hint video", 640, 156, [](cairo_t* cr) {
             Card(cr, Hex("#7B45E0"), Hex("#4A27A8"));
             cairo_save(cr);
             RoundRectPath(cr, 8, 6, 624, 136, 28);
             cairo_clip(cr);
             // Only the glow needs the clip; the bulb is drawn after the restore, on top of it.
             Glow(
                 cr, [](cairo_t* c) { cairo_arc(c, 100, 76, 50, 0, 2 * M_PI); }, 20, Alpha(kGold, 0.6));
             cairo_restore(cr);
             DrawBulb(cr, 100, 76, 1.5);
             DrawText(cr,
                      TextStyle{"Noto Sans Display Bold", 50, Hex("#FFF27A"), Hex("#FFB21C"), Hex("#2A1240"),
                                8, Alpha(kShadow, 0.5), 4, 2},
                      "FREE HINTS", 340, 60);
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 20, Hex("#E6DAFF"), Hex("#E6DAFF")},
                      "Watch a short video", 300, 112);
             // Play badge.
             cairo_arc(cr, 560, 74, 34, 0, 2 * M_PI);
             SetColor(cr, kRed);
             // Keeps the circle for the white ring. White then stays the current colour and also
             // fills the triangle.
             cairo_fill_preserve(cr);
             SetColor(cr, kWhite);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             // The corners average to x 559.3, close to the badge's centre at 560, although the
             // triangle's box is centred on 564.
             PolygonPath(cr, {{550, 56}, {578, 74}, {550, 92}});
             cairo_fill(cr);
             CardRim(cr);
           }});
  set.Add({"ad_banner", "Banner stand-in where a network banner would show (bottom of the screen)", 640, 100,
           [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 640, 100);
             FillVertical(cr, 0, 100, Hex("#F4F6FA"), Hex("#DCE1EC"));
             cairo_new_path(cr);
             // Inset by half the pen width, so the 2-unit stroke lies wholly inside the sprite
             // instead of losing its outer half.
             cairo_rectangle(cr, 1, 1, 638, 98);
             SetColor(cr, Hex("#B4BCCD"));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             RoundRectPath(cr, 16, 34, 52, 32, 6);
             SetColor(cr, Hex("#F5A623"));
             cairo_fill(cr);
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 22, kWhite, kWhite}, "AD", 42, 50);
             DrawText(cr, TextStyle{"Noto Sans Display Bold", 30, Hex("#6F7690"), Hex("#6F7690")},
                      "Advertisement", 340, 50);
           }});
  auto frame = [](bool video) {
    // Captures video by value because the set stores this function and runs it after AddAdSprites
    // has returned.
    return [video](cairo_t* cr) {
      RoundRectPath(cr, 4, 4, 112, 112, 24);
      SetColor(cr, video ? Hex("#10142C") : Hex("#F4F6FA"));
      cairo_fill_preserve(cr);
      SetColor(cr, video ? Hex("#3D4670") : Hex("#B4BCCD"));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      // The badge stays inside the top-left corner: the slices stretch everything between the corners.
      RoundRectPath(cr, 12, 12, 42, 28, 6);
      SetColor(cr, Hex("#F5A623"));
      cairo_fill(cr);
      DrawText(cr, TextStyle{"Noto Sans Display Bold", 20, kWhite, kWhite}, "AD", 33, 26);
    };
  };
  // Insets of 56 leave a middle of 8 units to stretch. The badge ends at x 54 and y 40, just
  // within its corner; a wider one would be distorted when the frame is resized.
  set.Add({"ad_interstitial",
           "Sliced frame of the interstitial stand-in (fills the screen)",
           120,
           120,
           frame(false),
           {56, 56, 56, 56}});
  set.Add({"ad_video",
           "Sliced dark frame of the rewarded-video stand-in",
           120,
           120,
           frame(true),
           {56, 56, 56, 56}});
  set.Add({"ad_video_play", "Play mark centred in the video stand-in", 120, 120, [](cairo_t* cr) {
             cairo_arc(cr, 60, 60, 54, 0, 2 * M_PI);
             SetColor(cr, Alpha(kWhite, 0.15));
             cairo_fill_preserve(cr);
             SetColor(cr, Alpha(kWhite, 0.85));
             cairo_set_line_width(cr, 5);
             cairo_stroke(cr);
             // Shifted right so that the corners average to (60, 60), the centre of the disc.
             PolygonPath(cr, {{46, 34}, {88, 60}, {46, 86}});
             SetColor(cr, kWhite);
             cairo_fill(cr);
           }});
}

}  // namespace bake

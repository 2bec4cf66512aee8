// Three digit sets drawn in equal-width cells, as the number images lay digits on a fixed grid.
#include <algorithm>
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "SpriteSet.h"

namespace bake {

namespace {

void AddDigitSet(SpriteSet& set, const std::string& prefix, const std::string& purpose, double min_w,
                 double min_h, TextStyle style) {
  // One cell for all ten digits, large enough for the widest and tallest, and one baseline.
  style.steady = true;
  style.steady_ref = "0123456789";
  double w = min_w;
  double h = min_h;
  for (int d = 0; d <= 9; ++d) {
    const TextSize size = MeasureText(style, std::to_string(d));
    w = std::max(w, std::ceil(size.w + 1));
    h = std::max(h, std::ceil(size.h + 1));
  }
  for (int d = 0; d <= 9; ++d) {
    const std::string digit = std::to_string(d);
    set.Add({prefix + digit, purpose + " " + digit, w, h,
             [style, digit, w, h](cairo_t* cr) { DrawText(cr, style, digit, w / 2, h / 2); }});
  }
}

}  // namespace

void AddDigitSprites(SpriteSet& set, const ArtSources&) {
  using namespace palette;
  set.Group("Digits");
  // Counters on the dark headers and HUD: white with an ink outline.
  TextStyle small{"Noto Sans Display Bold", 34, kWhite, Hex("#DDE6FF"), kInk, 6, Alpha(kShadow, 0.5), 2.5};
  AddDigitSet(set, "digit_small_", "Counter digit", 23, 36, small);
  // Rewards: big gold digits with a deep brown outline.
  TextStyle large{"Noto Sans Display Bold", 80, Lighten(kGold, 0.55), kGoldDeep,
                  Hex("#5A2A0C"),           10, Alpha(kShadow, 0.55), 5};
  AddDigitSet(set, "digit_large_", "Reward digit", 54, 84, large);
  // Stage buttons: white on the button's colour with a soft dark edge.
  TextStyle stage{"Noto Sans Display Bold", 44, kWhite, Hex("#F2F5FF"), Alpha(kInk, 0.75), 6,
                  Alpha(kShadow, 0.35),     3};
  AddDigitSet(set, "digit_stage_", "Stage button digit", 29, 46, stage);
}

}  // namespace bake

// Screens and popups: panels, list rows, stage buttons, mode buttons, backgrounds, option and consent
// pictures, the in-house adverts and the ad stand-ins.
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

void AddScreenSprites(SpriteSet& set, const ArtSources&) {
  set.Group("Panels");
  set.Add({"panel_popup",
           "Sliced popup panel: cream card with a gold rim and soft shadow",
           200,
           200,
           [](cairo_t* cr) {
             SoftShadow(
                 cr, [](cairo_t* c) { RoundRectPath(c, 10, 10, 180, 178, 34); }, 0, 5, 10,
                 Alpha(kShadow, 0.5));
             RoundRectPath(cr, 10, 8, 180, 180, 34);
             FillVertical(cr, 8, 188, Lighten(kGold, 0.2), kGoldDeep);
             cairo_new_path(cr);
             RoundRectPath(cr, 16, 14, 168, 166, 28);
             FillVertical(cr, 14, 180, kCream, Mix(kCream, kCreamRim, 0.5));
             cairo_new_path(cr);
             InnerShadow(
                 cr, [](cairo_t* c) { RoundRectPath(c, 16, 14, 168, 166, 28); }, 2, 4, Alpha(kBrown, 0.3));
           },
           {56, 56, 56, 56}});
}

}  // namespace bake

// The board: two back layers that merge into one plate under the cells, the free cell and the blocked one.
#include "Paint.h"
#include "Palette.h"
#include "SpriteSet.h"

namespace bake {

namespace {
// A cell image is 88 x 79 units; cells stand 69 apart, so the back layers are larger and overlap into a
// continuous plate with a rim.
constexpr double kCellW = 88, kCellH = 79;
}  // namespace

void AddBoardSprites(SpriteSet& set, const ArtSources&) {
  using namespace palette;
  set.Group("Board");
  set.Add({"map_tile_back_low", "Lower board back layer under every used cell: the dark rim of the board",
           108, 98, [](cairo_t* cr) {
             HexPath(cr, 54, 49, 106, 96, 10);
             FillVertical(cr, 1, 97, Lighten(kBoardRim, 0.08), kBoardRim);
             cairo_new_path(cr);
           }});
  set.Add(
      {"map_tile_back_high", "Upper board back layer: the plate the cells sit in", 98, 88, [](cairo_t* cr) {
         HexPath(cr, 49, 44, 96, 86, 9);
         FillVertical(cr, 1, 87, Lighten(kBoardPlate, 0.12), Darken(kBoardPlate, 0.08));
         cairo_new_path(cr);
       }});
  set.Add({"map_tile_cell", "A free playable cell: a soft recessed well", kCellW, kCellH, [](cairo_t* cr) {
             auto well = [](cairo_t* c) { HexPath(c, 44, 39.5, 84, 74, 8); };
             well(cr);
             FillVertical(cr, 2, 77, Darken(kCell, 0.1), kCell);
             cairo_new_path(cr);
             InnerShadow(cr, well, 3.5, 6, Alpha(kShadow, 0.45));
             // A bright lower lip catches the light.
             cairo_save(cr);
             well(cr);
             cairo_clip(cr);
             HexPath(cr, 44, 38.5, 84, 74, 8);
             SetColor(cr, Alpha(kWhite, 0.8));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             cairo_restore(cr);
           }});
  set.Add(
      {"map_tile_obstacle", "A blocked cell: a riveted stone plate that no block may cover", kCellW, kCellH,
       [](cairo_t* cr) {
         BevelHex(cr, 44, 36.5, 82, 68, 8, Bevel{kObstacle, 4, 2.5, 0.3, 0.22});
         // Engraved cross-hatch: reads as "closed" in any colour vision.
         cairo_save(cr);
         HexPath(cr, 44, 37, 70, 58, 6);
         cairo_clip(cr);
         cairo_set_line_width(cr, 3);
         for (int i = -6; i <= 6; ++i) {
           cairo_move_to(cr, 44 + i * 12 - 40, 77);
           cairo_line_to(cr, 44 + i * 12 + 40, -3);
         }
         SetColor(cr, Alpha(Darken(kObstacle, 0.35), 0.55));
         cairo_stroke(cr);
         cairo_restore(cr);
         for (auto [x, y] :
              {std::pair{24.0, 37.0}, {64.0, 37.0}, {34.0, 17.0}, {54.0, 17.0}, {34.0, 57.0}, {54.0, 57.0}}) {
           cairo_arc(cr, x, y + 0.8, 3.2, 0, 2 * M_PI);
           SetColor(cr, Alpha(Darken(kObstacle, 0.5), 0.8));
           cairo_fill(cr);
           cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
           SetColor(cr, Lighten(kObstacle, 0.45));
           cairo_fill(cr);
         }
       }});
}

}  // namespace bake

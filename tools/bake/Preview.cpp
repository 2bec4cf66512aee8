/*
 * Assembles two 720 x 1280 screens from sprites that are already rendered. A helper indexes the
 * atlas by name and draws sprites centred, stretched, 9-sliced or as rows of digits. Both screens
 * paint back to front, so the order of the calls is the layering. Layout units equal pixels here,
 * but the sprite surfaces hold two pixels per unit, hence the factors of 2. A name absent from the
 * atlas ends the drawing with an exception.
 */
#include "Preview.h"

#include "Paint.h"

#include <map>
#include <stdexcept>
#include <string>

namespace bake {

namespace {

// Holds plain pointers into the atlas and a borrowed context, so both must outlive it.
class Painter {
 public:
  Painter(cairo_t* cr, const Atlas& atlas) : m_cr(cr) {
    for (const auto& s : atlas.Sprites()) m_by_name[s.def->name] = &s;
  }

  // Draws a sprite centred on (cx, cy) at its native size times k (layout units = pixels here).
  void At(const std::string& name, double cx, double cy, double k = 1, double alpha = 1) {
    const RenderedSprite& s = Get(name);
    // Half of s.w is the width in units and a quarter is the distance from centre to edge: a
    // 128-pixel surface at k = 1 covers 64 units from cx - 32.
    Stretch(name, cx - s.w / 4.0 * k, cy - s.h / 4.0 * k, s.w / 2.0 * k, s.h / 2.0 * k, alpha);
  }

  void Stretch(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    const RenderedSprite& s = Get(name);
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    // Must come before the source is set, because cairo ties a pattern to the transform in force
    // at that moment.
    cairo_scale(m_cr, w / s.w, h / s.h);
    cairo_set_source_surface(m_cr, s.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
  }

  // 9-slice: corners at native size, edges stretched one way, the middle both ways.
  void Slice(const std::string& name, double x, double y, double w, double h) {
    const RenderedSprite& s = Get(name);
    const auto& b = s.def->border;  // left, bottom, right, top in layout units
    // Source cuts are in pixels, target cuts in units. As y runs down, the top cut uses b[3] and
    // the bottom one b[1]. A 120-unit sprite with insets of 56 is cut at 0, 112, 128 and 240;
    // drawn 400 wide, its middle 8 units stretch to 288.
    const double sx[4] = {0, b[0] * 2, s.w - b[2] * 2, static_cast<double>(s.w)};
    const double sy[4] = {0, b[3] * 2, s.h - b[1] * 2, static_cast<double>(s.h)};
    const double dx[4] = {x, x + b[0], x + w - b[2], x + w};
    const double dy[4] = {y, y + b[3], y + h - b[1], y + h};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
        const double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
        // Zero insets give empty strips, and a target smaller than its two insets gives a negative
        // middle. A zero scale would put the context into an error state.
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
        cairo_save(m_cr);
        cairo_rectangle(m_cr, dx[i], dy[j], dw, dh);
        cairo_clip(m_cr);
        cairo_translate(m_cr, dx[i], dy[j]);
        cairo_scale(m_cr, dw / sw, dh / sh);
        cairo_set_source_surface(m_cr, s.surface, -sx[i], -sy[j]);
        // Repeats the edge pixels, so filtering at the sprite's outer edges does not blend in
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
      }
  }

  // Right-aligned digits of a set, as the number images lay them out.
  void Number(const std::string& set, long value, double right_x, double cy, double k = 1) {
    const std::string digits = std::to_string(value);
    const RenderedSprite& d = Get(set + "0");
    // The width of 0 is the pitch for every digit. right_x is the centre of the last digit, not
    // its right edge: for 128 the 8 sits at right_x and the 1 two steps to its left.
    const double step = d.w / 2.0 * k;
    for (size_t i = 0; i < digits.size(); ++i)
      At(set + digits[i], right_x - step * static_cast<double>(digits.size() - 1 - i), cy, k);
  }

  double Width(const std::string& name) { return Get(name).w / 2.0; }

 private:
  const RenderedSprite& Get(const std::string& name) {
    auto it = m_by_name.find(name);
    if (it == m_by_name.end()) throw std::runtime_error("preview asks for a missing sprite " + name);
    return *it->second;
  }
  cairo_t* m_cr;
  std::map<std::string, const RenderedSprite*> m_by_name;
};

}  // namespace

void DrawPreview(cairo_t* cr, const Atlas& atlas) {
  Painter p(cr, atlas);
  p.Stretch("bg_mode", 0, 0, 720, 1280);
  p.At("bg_deco_hex", 600, 330, 1, 0.8);
  p.At("bg_deco_bubble", 110, 1040, 1, 0.8);
  p.At("bg_deco_hex_small", 640, 980);
  // Header.
  p.Stretch("header_bar", 0, 0, 720, 128);
  p.At("btn_game_pause", 62, 56, 0.8);
  p.Stretch("counter_pill", 470, 30, 220, 56);
  p.At("icon_star_small", 500, 58);
  p.Number("digit_small_", 128, 672, 58);
  p.At("theme_yellow_05", 300, 180);
  p.Number("digit_stage_", 12, 300 + p.Width("theme_yellow_05") / 2 + 40, 182);
  // The board: 9 x 6 cells with a few empty corners and three blocked cells.
  const double ox = 40 + 44, base = 700;
  auto cell_x = [&](int c) { return ox + c * 69.0; };
  // Rows count upwards while y grows downwards: cell (1, 0) lies at x = 153, y = 659.5.
  auto cell_y = [&](int c, int r) { return base - r * 81.0 - (c % 2 ? 40.5 : 0); };
  auto used = [](int c, int r) { return !((c == 0 || c == 8) && (r == 0 || r == 5)) && !(c == 4 && r == 5); };
  auto blocked = [](int c, int r) { return (c == 2 && r == 3) || (c == 6 && r == 1) || (c == 4 && r == 0); };
  // The whole lower layer goes down first, so no rim tile can cover a neighbour's plate.
  for (const char* layer : {"map_tile_back_low", "map_tile_back_high"})
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 6; ++r)
        if (used(c, r)) p.At(layer, cell_x(c), cell_y(c, r));
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 6; ++r)
      if (used(c, r)) p.At(blocked(c, r) ? "map_tile_obstacle" : "map_tile_cell", cell_x(c), cell_y(c, r));
  // Some placed blocks, one selected (lit back), one sparkling, and a hinted ghost.
  struct Placed {
    int c, r;
    const char* tile;
  };
  // Nothing checks these against used or blocked, so a new entry must name a free cell.
  const Placed placed[] = {{0, 1, "block_tile_01"}, {0, 2, "block_tile_01"}, {1, 1, "block_tile_01"},
                           {1, 0, "block_tile_03"}, {2, 0, "block_tile_03"}, {3, 0, "block_tile_03"},
                           {5, 3, "block_tile_08"}, {5, 4, "block_tile_08"}, {6, 4, "block_tile_08"},
                           {7, 2, "block_tile_06"}, {7, 3, "block_tile_06"}, {8, 2, "block_tile_06"},
                           {3, 4, "block_tile_10"}, {2, 4, "block_tile_10"}, {3, 3, "block_tile_10"}};
  for (const auto& t : placed) p.At(t.tile, cell_x(t.c), cell_y(t.c, t.r));
  p.At("block_tile_sparkle", cell_x(7), cell_y(7, 3));
  for (auto [c, r] : {std::pair{5, 0}, {5, 1}, {6, 0}})
    p.At("block_tile_05", cell_x(c), cell_y(c, r), 1, 0.35);
  p.At("hint_item", cell_x(6) + 30, cell_y(6, 0) - 40);
  // Waiting blocks below the board, one lifted with its back highlight.
  const double wy = 930;
  // Offsets are at board scale and shrink by the same 0.7 as the tiles, so a row step of 81
  // becomes 56.7. The first tuple fixes the element type: its zeros must stay 0.0, or 40.5 would
  // lose its fraction.
  for (auto [dx, dy, tile] :
       {std::tuple{0.0, 0.0, "block_tile_05"}, {0.0, -81.0, "block_tile_05"}, {69.0, -40.5, "block_tile_05"}})
    p.At(tile, 130 + dx * 0.7, wy + dy * 0.7, 0.7);
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {69.0, 40.5}, {138.0, 0.0}}) {
    p.At("block_tile_back", 330 + dx * 0.7, wy + dy * 0.7 - 20, 0.7);
    p.At("block_tile_07", 330 + dx * 0.7, wy + dy * 0.7 - 20, 0.7);
  }
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {0.0, -81.0}})
    p.At("block_tile_09", 560 + dx * 0.7, wy + dy * 0.7, 0.7);
  // Controls.
  p.At("btn_game_reset", 200, 1110);
  p.At("btn_game_hint", 520, 1110);
  p.At("badge_new", 552, 1076);
  p.Stretch("ad_banner", 40, 1180, 640, 100);
}

void DrawPopupPreview(cairo_t* cr, const Atlas& atlas) {
  Painter p(cr, atlas);
  p.Stretch("bg_title", 0, 0, 720, 1280);
  p.At("logo_hexfit", 360, 200, 0.9);
  // Dims only what is drawn so far, so the popup that follows keeps its full brightness.
  p.Stretch("dim_backdrop", 0, 0, 720, 1280);
  p.At("glow_rays", 360, 330, 1.4, 0.8);
  p.Slice("panel_popup", 70, 300, 580, 660);
  p.Slice("panel_ribbon", 130, 260, 460, 96);
  p.At("title_stage_clear", 360, 300, 0.9);
  p.At("icon_star", 250, 450, 1.3);
  p.At("icon_star", 360, 430, 1.6);
  p.At("icon_star_empty", 470, 450, 1.3);
  p.At("exclaim_02", 360, 560);
  p.Slice("panel_inner", 140, 620, 440, 120);
  p.At("icon_hint", 250, 680);
  p.Number("digit_large_", 5, 400, 680, 0.9);
  p.At("btn_popup_home", 190, 850);
  p.At("btn_popup_restart", 300, 850);
  p.At("btn_popup_next", 410, 850);
  p.At("btn_popup_ok", 520, 850);
  p.At("btn_close", 624, 330, 0.8);
  // A sliced text button stretched wide, with a label as the game's fonts would draw it.
  p.Slice("btn_green", 160, 1010, 400, 96);
  // The style is filled by position and so depends on the field order of TextStyle.
  DrawText(cr, TextStyle{"Noto Sans Bold", 34, Hex("#FFFFFF"), Hex("#FFFFFF"), Hex("#2E8A48"), 4, {}, 0},
           "Next stage", 360, 1050);
}

}  // namespace bake

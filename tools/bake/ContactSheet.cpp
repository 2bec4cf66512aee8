/*
 * Lays the rendered sprites out on one tall PNG. The sheet's height is added up first, because the
 * cairo surface needs its size before any drawing; the drawing then moves y down through the
 * title, the block colour strip, the two mock screens and the groups. The sums in the first half
 * and the steps of y in the second therefore have to agree. Label, Checker and Place draw the
 * text, the backdrop and the sprite of each cell.
 */
#include "ContactSheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Paint.h"
#include "Preview.h"

namespace bake {

namespace {

constexpr int kSheetW = 1840;
// 1840 / 230 gives 8 columns. The image takes 180 of the cell's height and leaves 50 for the
// caption and the gap.
constexpr int kCellW = 230, kCellH = 230, kImgH = 180;

// x and y are the top left of a box w wide, in which the text is centred; long text wraps between
// characters, since sprite names have few spaces.
void Label(cairo_t* cr, const std::string& text, double x, double y, double w, double size, Rgba color) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string("Noto Sans");
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  SetColor(cr, color);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

// Squares of 10 units; the clip trims the last column and row where w or h is no multiple of 10,
// as with 176.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * 10 < h; ++j)
    for (int i = 0; i * 10 < w; ++i) {
      cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
      cairo_set_source_rgb(cr, (i + j) % 2 ? 0.42 : 0.5, (i + j) % 2 ? 0.44 : 0.52, (i + j) % 2 ? 0.5 : 0.58);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Draws the sprite fitted into the box, never enlarged, centred.
void Place(cairo_t* cr, cairo_surface_t* s, int w, int h, double x, double y, double bw, double bh,
           bool grey = false) {
  // A 440x200 sprite in a 220x180 box gets min(1, 0.5, 0.9) = 0.5; the leading 1 keeps small
  // sprites at their own size.
  const double k = std::min({1.0, bw / w, bh / h});
  cairo_surface_t* src = s;
  if (grey) {
    src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo gives the stride in bytes; dividing by 4 turns it into pixels, and it may be wider
    // than w.
    const int stride_in = cairo_image_surface_get_stride(s) / 4,
              stride_out = cairo_image_surface_get_stride(src) / 4;
    const auto* in = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(src));
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const uint32_t p = in[j * stride_in + i];
        const double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        // The channels are premultiplied and the weights add up to 1, so the grey stays within
        // alpha and the pixel remains valid without unpremultiplying.
        const auto l = static_cast<uint32_t>(std::lround(0.2126 * r + 0.7152 * g + 0.0722 * b));
        out[j * stride_out + i] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
      }
    // The pixels were written directly, so cairo has to be told before it uses the surface as a
    // source.
    cairo_surface_mark_dirty(src);
  }
  cairo_save(cr);
  cairo_translate(cr, x + (bw - w * k) / 2, y + (bh - h * k) / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  if (grey) cairo_surface_destroy(src);
}

}  // namespace

void WriteContactSheet(const Atlas& atlas, const std::string& path, const std::string& only_group) {
  const auto& sprites = atlas.Sprites();
  const auto& groups = atlas.Set().Groups();
  const int cols = kSheetW / kCellW;
  // Indices of the strip's sprites: names that start with block_tile_ and end in a digit, so
  // variants with a worded ending stay out.
  std::vector<size_t> tiles;
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i].def->name.rfind("block_tile_", 0) == 0 && std::isdigit(sprites[i].def->name.back()))
      tiles.push_back(i);
  // Height first: the strip, then each group's header and rows.
  const int strip_h = tiles.empty() ? 0 : 2 * 180 + 60;
  // The mock screen, at half size, beside a note; only on the full sheet.
  const int preview_h = only_group.empty() ? 640 + 50 : 0;
  // The strip's 420 matches the steps below: 36 for its header, two rows of 180, and 24 of space.
  // Change both together.
  int height = 60 + strip_h + preview_h;
  auto in_filter = [&](size_t g) {
    return only_group.empty() || groups[g].title.find(only_group) != std::string::npos;
  };
  for (size_t g = 0; g < groups.size(); ++g) {
    if (!in_filter(g)) continue;
    // A group stores just its first index; it ends where the next one starts, or at the last
    // sprite.
    const size_t end = g + 1 < groups.size() ? groups[g + 1].first : sprites.size();
    const int n = static_cast<int>(end - groups[g].first);
    // Rounds up to whole rows: 9 sprites in 8 columns make (9 + 7) / 8 = 2 rows, so 50 + 460
    // pixels.
    height += 50 + (n + cols - 1) / cols * kCellH;
  }
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetW, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  Label(cr, "Hexfit sprites: " + std::to_string(sprites.size()) + " at 2x, checkerboard shows transparency",
        0, 14, kSheetW, 24, Hex("#1B2340"));
  int y = 60;
  if (!tiles.empty()) {
    Label(cr, "Block colours, and the same in greyscale", 0, y, kSheetW, 20, Hex("#1B2340"));
    y += 36;
    for (int row = 0; row < 2; ++row) {
      for (size_t k = 0; k < tiles.size(); ++k) {
        const RenderedSprite& r = sprites[tiles[k]];
        // Ten tiles fit: the tenth spans 1648 to 1824 of the 1840 pixels.
        const double x = 10 + static_cast<double>(k) * 182;
        Checker(cr, x, y, 176, 176);
        Place(cr, r.surface, r.w, r.h, x, y, 176, 176, row == 1);
      }
      y += 180;
    }
    y += 24;
  }
  if (preview_h > 0) {
    cairo_rectangle(cr, 0, y, kSheetW, 40);
    cairo_set_source_rgb(cr, 0.11, 0.14, 0.25);
    cairo_fill(cr);
    Label(cr,
          "In use, half size: an in-game screen at the board's real geometry, and a result popup built from "
          "9-slices",
          0, y + 6, kSheetW, 22, Hex("#FFFFFF"));
    y += 50;
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      // Two screens 360 wide with a gap of 40 make 760, hence the start 380 left of the centre.
      cairo_translate(cr, kSheetW / 2.0 - 380 + k * 400, y);
      cairo_scale(cr, 0.5, 0.5);
      cairo_rectangle(cr, 0, 0, 720, 1280);
      cairo_clip(cr);
      if (k == 0)
        DrawPreview(cr, atlas);
      else
        DrawPopupPreview(cr, atlas);
      cairo_restore(cr);
    }
    y += 640;
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    if (!in_filter(g)) continue;
    const size_t end = g + 1 < groups.size() ? groups[g + 1].first : sprites.size();
    cairo_rectangle(cr, 0, y, kSheetW, 40);
    cairo_set_source_rgb(cr, 0.11, 0.14, 0.25);
    cairo_fill(cr);
    Label(cr, groups[g].title, 0, y + 6, kSheetW, 22, Hex("#FFFFFF"));
    y += 50;
    for (size_t i = groups[g].first; i < end; ++i) {
      const int k = static_cast<int>(i - groups[g].first);
      const double x = (k % cols) * kCellW + 5, cy = y + (k / cols) * kCellH;
      const RenderedSprite& r = sprites[i];
      Checker(cr, x, cy, kCellW - 10, kImgH);
      Place(cr, r.surface, r.w, r.h, x, cy, kCellW - 10, kImgH);
      Label(cr,
            r.def->name + "  " + std::to_string(r.w / kAtlasScale) + "x" + std::to_string(r.h / kAtlasScale),
            x, cy + kImgH + 4, kCellW - 10, 12, Hex("#1B2340"));
    }
    y += static_cast<int>((end - groups[g].first + cols - 1) / cols) * kCellH;
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
  cairo_surface_destroy(sheet);
}

}  // namespace bake

/*
 * Draws the shapes, shading and text that sprites are made of. The path functions add an outline
 * to the context, and the fill functions paint it and leave it in place, so callers clear it
 * before the next shape. Soft and inner shadows render a path into a mask the size of the target,
 * blur it and paint it in one colour; the bevel functions stack such a shadow, an underside, a
 * face and its rims. Text takes the same route: Pango lays it out, and the glyph outlines are
 * replayed as a path for shadow, outline and fill.
 */
#include "Paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

// A hexagon with points at the left and right: w runs from point to point, h between the flat
// edges, which reach w / 4 to either side of cx. The r is the length cut from the edges at each
// corner, not a true radius.
void HexPath(cairo_t* cr, double cx, double cy, double w, double h, double r) {
  const double hw = w / 2, hh = h / 2, q = w / 4;
  const std::pair<double, double> pts[6] = {{cx - hw, cy}, {cx - q, cy - hh}, {cx + q, cy - hh},
                                            {cx + hw, cy}, {cx + q, cy + hh}, {cx - q, cy + hh}};
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    auto [px, py] = pts[i];
    auto [ax, ay] = pts[(i + 5) % 6];
    auto [bx, by] = pts[(i + 1) % 6];
    // Cut each corner by r along both edges and round it with a quadratic-like curve.
    const double la = std::hypot(ax - px, ay - py), lb = std::hypot(bx - px, by - py);
    // At most half an edge is cut at each end, so neighbouring corners meet in the middle at worst
    // and do not cross.
    const double ta = std::min(r / la, 0.5), tb = std::min(r / lb, 0.5);
    const double x0 = px + (ax - px) * ta, y0 = py + (ay - py) * ta;
    const double x1 = px + (bx - px) * tb, y1 = py + (by - py) * tb;
    if (i == 0)
      cairo_move_to(cr, x0, y0);
    else
      cairo_line_to(cr, x0, y0);
    // These control points are the exact cubic form of a quadratic curve from x0,y0 to x1,y1 with
    // the corner as its control point.
    cairo_curve_to(cr, (x0 + 2 * px) / 3, (y0 + 2 * py) / 3, (x1 + 2 * px) / 3, (y1 + 2 * py) / 3, x1, y1);
  }
  cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius too large for the box becomes a pill: 40x20 with r = 30 uses 10.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the one before with a straight line, which draws the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// With turn 0 the first tip points straight up; turn is in radians. Even steps use outer and odd
// ones inner, so 5 points make 10 corners 36 degrees apart.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + turn + i * M_PI / points;
    const double rad = (i % 2 == 0) ? outer : inner;
    const double x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, pts[i].first, pts[i].second);
    else
      cairo_line_to(cr, pts[i].first, pts[i].second);
  }
  cairo_close_path(cr);
}

// Starts at the bottom tip, runs up the left lobe to the notch at cy - 0.3 s, and mirrors that
// curve back down the right side.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
}

// The colours run from y0 to y1 and stay constant beyond. The path survives the fill.
void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillVertical3(cairo_t* cr, double y0, double y1, Rgba top, Rgba mid, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, mid.r, mid.g, mid.b, mid.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

namespace {

// Three box-blur passes approximate a Gaussian; runs on an A8 mask in place.
void BlurA8(cairo_surface_t* s, int radius) {
  if (radius < 1) return;
  // Direct pixel access needs the flush before it and the dirty mark after it, or cairo may work
  // with stale contents.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Holds one blurred line, so a pass reads unchanged pixels until the whole line is done.
  std::vector<int> line(static_cast<size_t>(std::max(w, h)));
  auto pass = [&](int count, int len, auto at) {
    for (int k = 0; k < count; ++k) {
      int sum = 0;
      // The first window is centred on pixel 0; positions outside the line repeat its edge pixel.
      for (int i = -radius; i <= radius; ++i) sum += at(k, std::clamp(i, 0, len - 1));
      for (int i = 0; i < len; ++i) {
        line[static_cast<size_t>(i)] = sum / (2 * radius + 1);
        // Slides the window by one: with radius 2 at i = 10 it adds pixel 13 and drops pixel 8.
        // The cost per pixel thus does not grow with the radius.
        sum += at(k, std::min(i + radius + 1, len - 1)) - at(k, std::max(i - radius, 0));
      }
      for (int i = 0; i < len; ++i) at(k, i) = static_cast<unsigned char>(line[static_cast<size_t>(i)]);
    }
  };
  auto row = [&](int y, int x) -> unsigned char& { return data[y * stride + x]; };
  auto col = [&](int x, int y) -> unsigned char& { return data[y * stride + x]; };
  for (int n = 0; n < 3; ++n) {
    pass(h, w, row);
    pass(w, h, col);
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

// The target has to be an image surface, as its size is read for the mask. The path is built on
// the mask's own context, so the clip of cr does not cut the shape before the blur; it applies
// when the shadow is painted, which InnerShadow relies on.
void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, Rgba color) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t mat;
  cairo_get_matrix(cr, &mat);
  // With the same matrix the path lands on the same pixels as it would on cr, and the offset is in
  // layout units as well.
  cairo_set_matrix(m, &mat);
  cairo_translate(m, dx, dy);
  path(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_destroy(m);
  // Turns blur into pixels and shares it among the three passes: 12 at scale 2 gives radius 8,
  // which spreads 3 * 8 = 24 pixels. Using xx alone assumes a uniform scale without rotation.
  BlurA8(mask, static_cast<int>(std::lround(blur * mat.xx / 3)));
  cairo_save(cr);
  // The mask is already in device pixels; the old matrix would scale it a second time.
  cairo_identity_matrix(cr);
  SetColor(cr, color);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// Paints from back to front: shadow, underside, face, gloss, rims, contours. The shape callback
// has to add its path at the given inset and vertical offset without painting; top and bottom are
// the face's edges and steer the gradients.
void BevelShape(cairo_t* cr, const std::function<void(cairo_t*, double, double)>& shape, double top,
                double bottom, const Bevel& b) {
  // The shadow falls from the underside, lower still: a depth of 8 puts it 8 + 5 = 13 below the
  // face.
  if (b.shadow_blur > 0)
    SoftShadow(
        cr, [&](cairo_t* c) { shape(c, 0, b.depth); }, 0, b.depth * 0.5 + 1, b.shadow_blur,
        Alpha(Hex("#0A0F2A"), b.shadow_alpha));
  // Underside: the face's colour in shade, peeking out below.
  cairo_new_path(cr);
  shape(cr, 0, b.depth);
  FillVertical(cr, top + b.depth, bottom + b.depth, Darken(b.base, 0.3), Darken(b.base, 0.45));
  // The fill kept the underside's path; left in, it would be filled again with the face.
  cairo_new_path(cr);
  // Face.
  shape(cr, 0, 0);
  FillVertical3(cr, top, bottom, Lighten(b.base, 0.28), b.base, Darken(b.base, 0.1));
  // Keeps gloss and rims on the face, off the underside. The clip uses up the path, so the rim has
  // to build the shape again.
  cairo_save(cr);
  cairo_clip(cr);
  // Gloss over the upper part of the face.
  if (b.gloss > 0) {
    // Fades to nothing at 55 percent of the face's height.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + (bottom - top) * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, b.gloss);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // Lit rim just inside the top edge, shaded rim inside the bottom edge.
  cairo_new_path(cr);
  shape(cr, 0, 0);
  // The stroke is centred on the edge and the clip hides its outer half, so 1.5 units show.
  cairo_set_line_width(cr, 3);
  // One stroke serves both rims: white fades out by 45 percent of the height, and black sets in
  // from 70 percent.
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(rim, 0.45, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(rim, 0.7, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.22);
  cairo_set_source(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
  // A thin dark contour keeps the edge crisp on any ground.
  cairo_new_path(cr);
  // The underside's contour comes first so that the face's own lies over it where they cross.
  shape(cr, 0, b.depth);
  SetColor(cr, Alpha(Darken(b.base, 0.55), 0.55));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  shape(cr, 0, 0);
  SetColor(cr, Alpha(Darken(b.base, 0.5), 0.5));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Leaves no path behind for the caller's next shape.
  cairo_new_path(cr);
}

// cy is the centre of the face; the underside reaches b.depth below cy + h / 2, so the sprite
// needs that room plus the shadow's.
void BevelHex(cairo_t* cr, double cx, double cy, double w, double h, double r, const Bevel& b) {
  BevelShape(
      cr,
      [&](cairo_t* c, double inset, double dy) { HexPath(c, cx, cy + dy, w - 2 * inset, h - 2 * inset, r); },
      cy - h / 2, cy + h / 2, b);
}

// The box is the face alone, as in BevelHex; inset moves all four sides inwards.
void BevelRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Bevel& b) {
  BevelShape(
      cr,
      [&](cairo_t* c, double inset, double dy) {
        RoundRectPath(c, x + inset, y + inset + dy, w - 2 * inset, h - 2 * inset, r);
      },
      y, y + h, b);
}

// Clips to the shape and then casts the shadow of everything around it, so the dark edge falls
// inwards. A positive dy darkens the top inner edge.
void InnerShadow(cairo_t* cr, const PathFn& path, double dy, double blur, Rgba color) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  SoftShadow(
      cr,
      [&](cairo_t* c) {
        // Under the even-odd rule the shape inside the big rectangle becomes a hole. The rectangle
        // has to reach well past the canvas, or its own edges would cast a shadow too.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(c, -4000, -4000, 8000, 8000);
        path(c);
      },
      0, dy, blur, color);
  cairo_restore(cr);
}

namespace {

// Shared by measuring and drawing, so both see the same metrics. The caller owns the layout and
// must unref it.
PangoLayout* MakeLayout(cairo_t* cr, const TextStyle& style, const std::string& text) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* opts = cairo_font_options_create();
  // Without hinting, glyph shapes and advances scale evenly and do not snap to whole pixels.
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
  // A layout caches its context's settings and must be told that they changed.
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(opts);
  PangoFontDescription* desc = pango_font_description_from_string(style.font.c_str());
  // An absolute size is in device units, not points, so the result does not depend on a resolution
  // setting.
  pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (style.letter_spacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(
        attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letter_spacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

struct Ink {
  double x, y, w, h;
};

// Ink is the box of the visible marks, relative to the layout's origin; centring by it ignores
// side bearings and line height.
Ink InkBox(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const double s = 1.0 / PANGO_SCALE;
  return Ink{ink.x * s, ink.y * s, ink.width * s, ink.height * s};
}

// The vertical ink span a steady style uses: capitals, ascenders and descenders of the font.
Ink ReferenceInk(cairo_t* cr, const TextStyle& style) {
  PangoLayout* layout = MakeLayout(cr, style, style.steady_ref);
  const Ink ink = InkBox(layout);
  g_object_unref(layout);
  return ink;
}

}  // namespace

// Pango quietly substitutes a missing font, so the family that really loads is returned for
// comparison. The result is empty when no font loads.
std::string ResolvedFamily(const std::string& font) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
  std::string family;
  if (PangoFont* loaded = pango_context_load_font(context, desc)) {
    PangoFontDescription* got = pango_font_describe(loaded);
    if (const char* f = pango_font_description_get_family(got)) family = f;
    pango_font_description_free(got);
    g_object_unref(loaded);
  }
  pango_font_description_free(desc);
  g_object_unref(context);
  return family;
}

TextSize MeasureText(const TextStyle& style, const std::string& text) {
  // The surface is never drawn on; Pango just needs a context to lay out text.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  PangoLayout* layout = MakeLayout(cr, style, text);
  Ink ink = InkBox(layout);
  // The width is the text's own, but the vertical span comes from the reference, so changing the
  // text does not change the height.
  if (style.steady) {
    const Ink ref = ReferenceInk(cr, style);
    ink.y = ref.y;
    ink.h = ref.h;
  }
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  // Half the outline sticks out on each side, hence one full width per axis. Ink of 100x40 with
  // outline 6 and shadow offset 4 measures 106x50.
  return TextSize{ink.w + style.outline_width, ink.h + style.outline_width + std::abs(style.shadow_dy)};
}

// Centres the text on cx, cy and shrinks it to max_w if needed; a max_w of 0 or less means no
// limit.
void DrawText(cairo_t* cr, const TextStyle& style, const std::string& text, double cx, double cy,
              double max_w) {
  cairo_save(cr);
  PangoLayout* layout = MakeLayout(cr, style, text);
  Ink ink = InkBox(layout);
  if (style.steady) {
    const Ink ref = ReferenceInk(cr, style);
    ink.y = ref.y;
    ink.h = ref.h;
  }
  const double full_w = ink.w + style.outline_width;
  // Moves up by half the shadow's offset so that text and shadow together are centred.
  cairo_translate(cr, cx, cy - style.shadow_dy / 2);
  // Text 200 wide with max_w 150 is scaled by 0.75 in both directions, outline included.
  if (max_w > 0 && full_w > max_w) cairo_scale(cr, max_w / full_w, max_w / full_w);
  // Brings the ink's centre to the origin. Being the last transform, it makes the scaling work
  // around that centre.
  cairo_translate(cr, -ink.x - ink.w / 2, -ink.y - ink.h / 2);
  pango_cairo_layout_path(cr, layout);
  // The outlines are copied once because each layer below uses up its path.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  // The offset is fixed when the points are appended; the path outlives the restore, which resets
  // just the matrix.
  auto replay = [&](double dy) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
  };
  // Round joins stop thick outlines from growing spikes at sharp glyph corners.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow.a > 0) {
    replay(style.shadow_dy);
    SetColor(cr, style.shadow);
    // The shadow is widened like the outline, so it has the silhouette of the outlined text.
    if (style.outline_width > 0) {
      cairo_set_line_width(cr, style.outline_width);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  // Stroked before the fill, which covers the inner half and leaves the letters their full weight.
  if (style.outline_width > 0 && style.outline.a > 0) {
    replay(0);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outline_width);
    cairo_stroke(cr);
  }
  replay(0);
  // In a steady style the gradient spans the reference height, so a given height has the same
  // colour in any text.
  FillVertical(cr, ink.y, ink.y + ink.h, style.top, style.bottom);
  cairo_new_path(cr);
  cairo_path_destroy(path);
  g_object_unref(layout);
  cairo_restore(cr);
}

}  // namespace bake

/*
 * Turns a label's string into a texture and draws it aligned inside the node's rectangle. Draw
 * compares the stored key with the label's present state and calls Render only when they differ.
 * Render builds a new key, lets FitToBox choose a pixel size and wrap width, and has BuildLayout
 * split the text into lines of segments, each with one colour run and one font face. The measuring
 * methods start from the same key and fit but leave the texture alone. Layout works in whole
 * pixels; dividing by Canvas::Scale() brings results back to layout units.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a translator can be set during static
// initialisation of another unit.
std::function<std::string(std::string_view)>& Translator() {
  static std::function<std::string(std::string_view)> t;
  return t;
}

// Byte length of the UTF-8 sequence starting with `c`.
size_t Utf8Length(unsigned char c) {
  // A stray continuation byte or an invalid lead byte counts as one byte, so the scanning loops
  // always move forward. Callers cap the result at the bytes left, for a sequence cut off at the
  // end of the string.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

uint32_t DecodeUtf8(std::string_view s, size_t i, size_t len) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (len == 1) return c;
  // The mask keeps the payload bits of the lead byte: for a length of 3 it is 0xFF >> 4 = 0x0F.
  // The bytes E3 81 82 give 3, then 0xC1, then 0x3042.
  uint32_t cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(uint32_t cp) {
  // Hangul syllables (from 0xAC00) lie outside these ranges, so Korean text wraps at its spaces
  // like Latin text.
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x3000 && cp <= 0x30FF);
}

// Closing marks that may not begin a line: each stays with the character before it, as Japanese and
// Chinese typesetting has it (so a wrapped heading never starts its second line with a lone "！").
bool StaysWithPrevious(uint32_t cp) {
  switch (cp) {
    case '!':
    case '?':
    case ')':
    case ']':
    case '}':
    case ',':
    case '.':
    case ':':
    case ';':
    case 0x3001:
    case 0x3002:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3015:
    case 0x3009:
    case 0x300B:
    case 0x30FC:
    case 0x30FB:
    case 0x309D:
    case 0x309E:
    case 0x30FD:
    case 0x30FE:
    case 0x3005:
    case 0xFF01:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0xFF3D:
    case 0xFF5D:
    case 0x2019:
    case 0x201D:
    case 0x2026:
      return true;
    default:  // the small kana
      // In the two vowel ranges the small letter has the odd code and the full-sized one the even
      // code after it: 0x3041 may not begin a line, 0x3042 may.
      return (cp >= 0x3041 && cp <= 0x3049 && cp % 2 == 1) || cp == 0x3063 || cp == 0x3083 || cp == 0x3085 ||
             cp == 0x3087 || cp == 0x308E || (cp >= 0x30A1 && cp <= 0x30A9 && cp % 2 == 1) || cp == 0x30C3 ||
             cp == 0x30E3 || cp == 0x30E5 || cp == 0x30E7 || cp == 0x30EE || cp == 0x30F5 || cp == 0x30F6;
  }
}

int Measure(TTF_Font* font, const std::string& text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

Uint8 ToByte(float v) {
  // Clamps before scaling, since a value outside 0 to 1 would wrap around in a byte; 0.5 gives
  // 127.5, rounded to 128.
  return Uint8(std::lround(std::fmax(0.0f, std::fmin(1.0f, v)) * 255.0f));
}

}  // namespace

Text::~Text() {
  if (m_texture) SDL_DestroyTexture(m_texture);
}

void Text::SetTranslator(std::function<std::string(std::string_view)> translator) {
  Translator() = std::move(translator);
}

std::string Text::Translate(std::string_view key) {
  // With no translator set the key itself is shown.
  if (Translator()) return Translator()(key);
  return std::string(key);
}

Text::Key Text::CurrentKey() const {
  Key k;
  k.text = m_text;
  k.pixel_size = std::max(1, int(std::lround(float(font_size) * Canvas::Scale())));
  // Zero means "no wrapping" here, so a wrapping label with a zero-width rectangle is held at 1
  // pixel instead.
  k.wrap_px = wrap ? std::max(1, int(std::lround(size.x * Canvas::Scale()))) : 0;
  k.box_h_px = min_size > 0 ? std::max(1, int(std::lround(size.y * Canvas::Scale()))) : 0;
  k.min_px = min_size > 0 ? std::max(1, int(std::lround(float(min_size) * Canvas::Scale()))) : 0;
  // A negative width means "do not wrap, but best fit must stay within this many pixels": 200
  // units at scale 1.5 give -300. FitToBox reads the sign and the magnitude separately.
  if (min_size > 0 && !wrap) k.wrap_px = -std::max(1, int(std::lround(size.x * Canvas::Scale())));
  k.font_generation = Fonts::Generation();
  k.language = language.empty() ? Fonts::Language() : language;
  k.style = font_style;
  // The label colour enters the key only when the text holds a '<', because only then is it
  // rendered into the texture. Otherwise the field stays at its default and recolouring the label
  // keeps the texture.
  k.tag_base = m_text.find('<') != std::string::npos ? color : Color{};
  k.alignment = alignment;
  k.line_spacing = line_spacing;
  return k;
}

// Must mirror CurrentKey field by field. A field computed differently here would make Draw render
// again every frame, and one left out would leave an outdated texture on screen. A default key
// never matches, since its pixel size is 0 and the computed one is at least 1.
bool Text::Matches(const Key& k) const {
  const std::string& lang = language.empty() ? Fonts::Language() : language;
  const bool tags = m_text.find('<') != std::string::npos;
  const float scale = Canvas::Scale();
  int wrap_px = wrap ? std::max(1, int(std::lround(size.x * scale))) : 0;
  if (min_size > 0 && !wrap) wrap_px = -std::max(1, int(std::lround(size.x * scale)));
  const int box_h_px = min_size > 0 ? std::max(1, int(std::lround(size.y * scale))) : 0;
  const int min_px = min_size > 0 ? std::max(1, int(std::lround(float(min_size) * scale))) : 0;
  return k.text == m_text && k.pixel_size == std::max(1, int(std::lround(float(font_size) * scale))) &&
         k.wrap_px == wrap_px && k.box_h_px == box_h_px && k.min_px == min_px &&
         k.font_generation == Fonts::Generation() && k.language == lang && k.style == font_style &&
         k.tag_base == (tags ? color : Color{}) && k.alignment == alignment && k.line_spacing == line_spacing;
}

// Best fit: the largest size from the label's own down to its minimum at which the text fits its
// rectangle, on one line first, then wrapped; at the minimum it wraps whatever happens. Without a
// minimum the label's size and wrapping stand.
Text::Fit Text::FitToBox(const Key& k) const {
  // A negative wrap width serves only as the limit for best fit, so it becomes 0, no wrapping, in
  // the fit.
  Fit fit{k.pixel_size, std::max(0, k.wrap_px)};
  if (k.min_px <= 0 || k.min_px >= k.pixel_size) return fit;
  const int box_w = std::abs(k.wrap_px);
  const bool may_wrap = k.wrap_px > 0;
  Layout layout;
  // The width is checked even when wrapping, because a single word wider than the box stays whole
  // on its line and overflows.
  auto fits = [&](int px, int wrap_px) {
    return BuildLayout(k, Fit{px, wrap_px}, layout) && layout.width <= box_w && layout.height <= k.box_h_px;
  };
  // Every size is tried on one line before any is tried wrapped, so a label of 40 pixels with a
  // minimum of 20 that fits on one line at 22 takes 22, even if two lines would fit at 40. Each
  // try is a full layout, so a wide range of sizes costs time on each render or measurement.
  for (int px = k.pixel_size; px >= k.min_px; --px)
    if (fits(px, 0)) return Fit{px, 0};
  if (may_wrap)
    for (int px = k.pixel_size; px >= k.min_px; --px)
      if (fits(px, box_w)) return Fit{px, box_w};
  return Fit{k.min_px, may_wrap ? box_w : 0};
}

namespace {

// Faces tried, in order, for a character the label's own face lacks.
constexpr std::string_view kFallbackColumns[] = {"EN", "JA", "KO", "ZH", "HI"};

// Face 0 is the label's own language; face n is entry n - 1 of the fallback list. Segments store
// this number, so it must keep the same meaning from layout to rendering.
TTF_Font* FaceFont(const std::string& style, const std::string& language, int face, int px) {
  if (face <= 0) return Fonts::Get(style, language, px);
  return Fonts::Get(style, kFallbackColumns[size_t(face - 1)], px);
}

// The face that draws `cp`: the label's own when it has the glyph, else the first fallback that has it.
int FaceFor(uint32_t cp, TTF_Font* primary, const std::string& style, int px) {
  // Spaces and control characters stay with the label's own face, so they never cause a fallback
  // font to be looked up.
  if (cp <= ' ' || !primary || TTF_GlyphIsProvided32(primary, cp)) return 0;
  for (size_t i = 0; i < std::size(kFallbackColumns); ++i) {
    TTF_Font* f = Fonts::Get(style, kFallbackColumns[i], px);
    if (f && f != primary && TTF_GlyphIsProvided32(f, cp)) return int(i) + 1;
  }
  // No face has the glyph: the label's own face is named all the same, and MissingGlyphs relies on
  // that to count the character.
  return 0;
}

}  // namespace

bool Text::BuildLayout(const Key& params, const Fit& fit, Layout& out) const {
  out = Layout{};
  TTF_Font* font = Fonts::Get(params.style, params.language, fit.pixel_size);
  if (!font) return false;
  std::vector<TextRun> runs;
  ParseColorRuns(params.text, runs);
  out.lines.emplace_back();
  int ascent = TTF_FontAscent(font), descent = TTF_FontDescent(font), skip = TTF_FontLineSkip(font);
  // Marks the faces whose metrics are already counted; entry 0 is the label's own font, read just
  // above.
  bool used[std::size(kFallbackColumns) + 1] = {true};

  auto measure = [&](int face, const std::string& text) {
    return Measure(face == 0 ? font : FaceFont(params.style, params.language, face, fit.pixel_size), text);
  };
  auto line_width = [&](const Line& line) {
    int w = 0;
    for (const auto& s : line.segments) w += s.w;
    return w;
  };
  // Appends `unit` to the last line, opening a new line first when it would pass the wrap width.
  auto place = [&](int run, int face, const std::string& unit, bool is_space) {
    Line& line = out.lines.back();
    // Taken before the unit is added. A unit that is too wide for an empty line stays there, since
    // moving it down would only leave a blank line above it.
    const bool had_content = line_width(line) > 0 || !line.segments.empty();
    if (line.segments.empty() || line.segments.back().run != run || line.segments.back().face != face)
      line.segments.push_back(Segment{std::string(), run, face, 0, 0});
    Segment& seg = line.segments.back();
    const size_t before = seg.text.size();
    seg.text += unit;
    // The whole segment is measured again instead of adding the unit's width, because kerning can
    // make the joined text narrower or wider than its parts.
    seg.w = measure(face, seg.text);
    // Spaces never open a new line; they may hang past the wrap width and are trimmed at the end.
    // With a wrap width of 100, a line of 80 and a word of 30 make 110, so the word moves down.
    if (fit.wrap_px <= 0 || is_space || !had_content || line_width(line) <= fit.wrap_px) return;
    // Too wide: take the unit back and carry it to a fresh line.
    seg.text.resize(before);
    seg.w = measure(face, seg.text);
    if (seg.text.empty()) line.segments.pop_back();
    // Growing the vector may move its lines, so the references line and seg must not be used after
    // this.
    out.lines.emplace_back();
    out.lines.back().segments.push_back(Segment{unit, run, face, 0, measure(face, unit)});
  };

  for (int r = 0; r < int(runs.size()); ++r) {
    const std::string& t = runs[size_t(r)].text;
    size_t i = 0;
    std::string word;
    int word_face = 0;
    auto flush_word = [&] {
      if (!word.empty()) place(r, word_face, word, false);
      word.clear();
    };
    while (i < t.size()) {
      size_t len = std::min(Utf8Length(static_cast<unsigned char>(t[i])), t.size() - i);
      const uint32_t cp = DecodeUtf8(t, i, len);
      if (cp == '\n') {
        flush_word();
        // The new line is kept even if nothing follows, so two newlines in a row leave a blank
        // line that counts in the height.
        out.lines.emplace_back();
      } else if (cp == ' ') {
        flush_word();
        place(r, 0, " ", true);
      } else {
        const int face = FaceFor(cp, font, params.style, fit.pixel_size);
        if (!used[face]) {
          used[face] = true;
          if (TTF_Font* f = FaceFont(params.style, params.language, face, fit.pixel_size)) {
            // The line box grows to hold the tallest face in use. SDL_ttf gives the descent as a
            // negative number, so the deepest one is the minimum.
            ascent = std::max(ascent, TTF_FontAscent(f));
            descent = std::min(descent, TTF_FontDescent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
          }
        }
        if (BreaksAnywhere(cp)) {
          flush_word();
          // The character goes together with the closing marks that follow it in the same face.
          size_t end = i + len;
          while (end < t.size()) {
            const size_t next_len = std::min(Utf8Length(static_cast<unsigned char>(t[end])), t.size() - end);
            const uint32_t next = DecodeUtf8(t, end, next_len);
            if (!StaysWithPrevious(next) || FaceFor(next, font, params.style, fit.pixel_size) != face) break;
            end += next_len;
          }
          place(r, face, t.substr(i, end - i), false);
          // Widens the step so that the closing marks just placed are skipped by the advance at
          // the end of the loop.
          len = end - i;
        } else {
          // A segment has a single face, so a word is cut where the face changes, and the line may
          // wrap at that point.
          if (!word.empty() && face != word_face) flush_word();
          word_face = face;
          word.append(t, i, len);
        }
      }
      i += len;
    }
    // A word also ends with its colour run, as a segment belongs to one run; a tag in the middle
    // of a word therefore allows a wrap there.
    flush_word();
  }

  // Trailing spaces do not count for alignment; then each line is measured and placed.
  for (auto& line : out.lines) {
    // Works backwards across segments, since the trailing spaces may be a segment of their own in
    // another face or colour than the word before.
    while (!line.segments.empty()) {
      Segment& last = line.segments.back();
      while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
      if (!last.text.empty()) break;
      line.segments.pop_back();
    }
    int x = 0;
    for (auto& s : line.segments) {
      s.w = measure(s.face, s.text);
      s.x = x;
      x += s.w;
    }
    line.width = x;
    out.width = std::max(out.width, x);
  }
  out.ascent = ascent;
  out.line_skip = int(std::lround(float(skip) * params.line_spacing));
  const int font_height = ascent - descent;
  // Line spacing applies between baselines only, and the last line adds its full font height:
  // three lines with a skip of 40, ascent 30 and descent -8 take 2 * 40 + 38 = 118 pixels.
  out.height = out.lines.empty() ? 0 : out.line_skip * int(out.lines.size() - 1) + font_height;
  return true;
}

float Text::PreferredHeight() {
  const Key k = CurrentKey();
  Layout layout;
  // Empty text still has one line in the layout, so the result is the height of one line and not
  // 0. With best fit on, this is the height after shrinking.
  if (!BuildLayout(k, FitToBox(k), layout)) return 0;
  return float(layout.height) / Canvas::Scale();
}

float Text::PreferredWidth() {
  Key k = CurrentKey();
  Fit fit = FitToBox(k);
  // The size comes from the fit in the current rectangle, but the width is then measured
  // unwrapped, so it can exceed the rectangle. Newlines in the text still separate lines.
  fit.wrap_px = 0;
  Layout layout;
  if (!BuildLayout(k, fit, layout)) return 0;
  return float(layout.width) / Canvas::Scale();
}

float Text::DrawnFontSize() {
  // Rounding to whole pixels shows here: a size of 32 at scale 1.3 is drawn at 42 pixels, which
  // reads back as about 32.3.
  return float(FitToBox(CurrentKey()).pixel_size) / Canvas::Scale();
}

Vec2 Text::DrawnSize() {
  const Key k = CurrentKey();
  Layout layout;
  if (m_text.empty() || !BuildLayout(k, FitToBox(k), layout)) return {0, 0};
  return {float(layout.width) / Canvas::Scale(), float(layout.height) / Canvas::Scale()};
}

std::vector<std::string> Text::DrawnLines() {
  const Key k = CurrentKey();
  Layout layout;
  std::vector<std::string> lines;
  if (m_text.empty() || !BuildLayout(k, FitToBox(k), layout)) return lines;
  for (const auto& line : layout.lines) {
    std::string text;
    for (const auto& seg : line.segments) text += seg.text;
    lines.push_back(std::move(text));
  }
  return lines;
}

Rect Text::InkRect() {
  const Key k = CurrentKey();
  const Fit fit = FitToBox(k);
  Layout layout;
  if (m_text.empty() || !BuildLayout(k, fit, layout) || layout.width <= 0) return {};
  // Ink above and below each line's baseline, from the glyphs' own boxes, in texture pixels from the top.
  int top = layout.height, bottom = 0;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const int baseline = int(li) * layout.line_skip + layout.ascent;
    for (const auto& seg : layout.lines[li].segments) {
      TTF_Font* font = FaceFont(k.style, k.language, seg.face, fit.pixel_size);
      if (!font) continue;
      for (size_t i = 0; i < seg.text.size();) {
        const size_t len = std::min(Utf8Length(static_cast<unsigned char>(seg.text[i])), seg.text.size() - i);
        const uint32_t cp = DecodeUtf8(seg.text, i, len);
        i += len;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (cp <= ' ' || TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        // Glyph boxes are measured upward from the baseline while texture rows run downward, hence
        // the subtraction: baseline 30, maxy 22 and miny -6 give rows 8 to 36.
        top = std::min(top, baseline - maxy);
        bottom = std::max(bottom, baseline - miny);
      }
    }
  }
  if (bottom <= top) return {};
  const float scale = Canvas::Scale();
  const float w = float(layout.width) / scale, h = float(layout.height) / scale;
  const Rect r = LocalRect();
  // The anchor's number is read as three rows of three: 5 is column 2 (right) and row 1 (middle).
  // Reordering the enum would break this here, in Render and in Draw.
  const int h_align = int(alignment) % 3, v_align = int(alignment) / 3;
  const float x = h_align == 0 ? r.x : h_align == 1 ? r.x + (r.w - w) * 0.5f : r.xMax() - w;
  const float y = v_align == 0 ? r.yMax() - h : v_align == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  // The texture's top edge is y + h (y grows upward).
  return {x, y + h - float(bottom) / scale, w, float(bottom - top) / scale};
}

int Text::MissingGlyphs(std::string* which) {
  const Key k = CurrentKey();
  const Fit fit = FitToBox(k);
  TTF_Font* font = Fonts::Get(k.style, k.language, fit.pixel_size);
  const std::string visible = StripColorTags(m_text);
  int missing = 0;
  for (size_t i = 0; i < visible.size();) {
    const size_t len = std::min(Utf8Length(static_cast<unsigned char>(visible[i])), visible.size() - i);
    const uint32_t cp = DecodeUtf8(visible, i, len);
    i += len;
    if (cp <= ' ') continue;
    TTF_Font* f =
        font ? FaceFont(k.style, k.language, FaceFor(cp, font, k.style, fit.pixel_size), fit.pixel_size)
             : nullptr;
    if (f && TTF_GlyphIsProvided32(f, cp)) continue;
    // Counts each occurrence, not each distinct character. When the label's own font does not
    // open, every visible character counts. The code points are appended, so `which` keeps what it
    // held before.
    ++missing;
    if (which) *which += fmt::format(" U+{:04X}", cp);
  }
  return missing;
}

void Text::Render(DrawContext& ctx) {
  Renderer::MarkContentChanged();
  if (m_texture) SDL_DestroyTexture(m_texture);
  m_texture = nullptr;
  m_tex_w = m_tex_h = 0;
  // The key is stored before the early returns, so a label whose font or surface fails is not
  // tried again each frame, only once something in the key changes.
  m_key = CurrentKey();
  m_fit = FitToBox(m_key);
  m_has_tags = m_text.find('<') != std::string::npos;
  Layout layout;
  if (m_text.empty() || !BuildLayout(m_key, m_fit, layout) || layout.width <= 0 || layout.height <= 0) return;
  std::vector<TextRun> runs;
  // Segments refer to runs by index, which holds because the layout parsed the same string.
  ParseColorRuns(m_text, runs);

  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return;
  SDL_FillRect(target, nullptr, 0);
  const int h_align = int(alignment) % 3;  // 0 left, 1 centre, 2 right
  int y = 0;
  for (const auto& line : layout.lines) {
    const int offset = h_align == 0   ? 0
                       : h_align == 1 ? (layout.width - line.width) / 2
                                      : layout.width - line.width;
    for (const auto& seg : line.segments) {
      if (seg.text.empty()) continue;
      TTF_Font* font = FaceFont(m_key.style, m_key.language, seg.face, m_fit.pixel_size);
      if (!font) continue;
      const TextRun& run = runs[size_t(seg.run)];
      // Untagged runs render white and take the label colour at draw time (a colour change costs nothing);
      // with tags every run carries its own colour.
      Color c = Color::White();
      // The label's alpha is left out here because Draw applies it through the tint; baked in as
      // well, 0.5 would end up as 0.25.
      if (m_has_tags) c = run.has_color ? run.color : color.WithAlpha(1);
      const SDL_Color fg{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
      SDL_Surface* piece = TTF_RenderUTF8_Blended(font, seg.text.c_str(), fg);
      if (!piece) continue;
      // Copies the glyph's pixels with their alpha. Blending onto the transparent target would
      // darken the soft edges, because the alpha would be applied here and again when the texture
      // is drawn.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      // Faces of other scripts share the line's baseline.
      SDL_Rect dst{offset + seg.x, y + layout.ascent - TTF_FontAscent(font), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, target, &dst);
      SDL_FreeSurface(piece);
    }
    y += layout.line_skip;
  }
  m_texture = SDL_CreateTextureFromSurface(ctx.renderer(), target);
  SDL_FreeSurface(target);
  if (m_texture) {
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    m_tex_w = layout.width;
    m_tex_h = layout.height;
  }
}

void Text::Draw(DrawContext& ctx) {
  // An emptied label returns before Render, so its last texture is kept and can be reused if the
  // same text comes back.
  if (!node() || m_text.empty()) return;
  if (!Matches(m_key)) Render(ctx);
  if (!m_texture) return;
  const float scale = Canvas::Scale();
  const float w = float(m_tex_w) / scale, h = float(m_tex_h) / scale;
  const Rect r = LocalRect();
  const int h_align = int(alignment) % 3, v_align = int(alignment) / 3;  // v: 0 upper, 1 middle, 2 lower
  const float x = h_align == 0 ? r.x : h_align == 1 ? r.x + (r.w - w) * 0.5f : r.xMax() - w;
  const float y = v_align == 0 ? r.yMax() - h : v_align == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  const Vec2 a = node()->LocalToWorld({x, y});
  const Vec2 b = node()->LocalToWorld({x + w, y + h});
  // A mirrored node swaps the corners, so the rectangle is rebuilt with a positive size and the
  // mirroring is passed on as flip flags: a.x = 10 and b.x = -90 give x = -90, width 100, flipped
  // horizontally.
  const Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  // Tagged text already has its colours in the texture, so only the label's alpha is applied;
  // untagged text was rendered white and takes the full colour.
  const Color tint = m_has_tags ? Color::White().WithAlpha(color.a) : color;
  ctx.DrawTexture(m_texture, 0, 0, m_tex_w, m_tex_h, world, tint, b.x < a.x, b.y < a.y);
}

}  // namespace engine

/*
 * Turns a label's string into one cached texture and draws it aligned inside the widget's
 * rectangle. Draw compares m_key, the inputs behind the current texture, with the label's present
 * state and calls Render when they differ. Render has BuildLayout split the coloured runs into
 * wrapped lines of measured segments, then paints those onto a surface that becomes the texture.
 * Layout works in pixels, that is layout units times Canvas::Scale(); the preferred sizes and Draw
 * divide by the same scale to get back to layout units.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

// Function-local, so it is built on first use and SetTranslator may be called as early as static
// initialisation.
std::function<std::string(std::string_view)>& Translator() {
  static std::function<std::string(std::string_view)> t;
  return t;
}

// Byte length of the UTF-8 sequence starting with `c`.
size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  // A stray continuation byte counts as one byte, so the scan in BuildLayout moves on past
  // malformed input.
  return 1;
}

uint32_t DecodeUtf8(std::string_view s, size_t i, size_t len) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (len == 1) return c;
  // The mask keeps the payload bits of the lead byte: for len 2 it is 0xFF >> 3 = 0x1F, so C3 A9
  // gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x3000 && cp <= 0x30FF);
}

int Measure(TTF_Font* font, const std::string& text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

// Clamps before scaling, so out-of-range channels cannot wrap around in the byte; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 ToByte(float v) {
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
  if (Translator()) return Translator()(key);
  return std::string(key);
}

Text::Key Text::CurrentKey() const {
  Key k;
  k.text = m_text;
  k.pixel_size = std::max(1, int(std::lround(float(font_size) * Canvas::Scale())));
  // Zero is reserved for "no wrapping", so a wrapping label of zero width gets 1 pixel and still
  // wraps.
  k.wrap_px = wrap ? std::max(1, int(std::lround(size.x * Canvas::Scale()))) : 0;
  k.font_generation = Fonts::Generation();
  k.language = language.empty() ? Fonts::Language() : language;
  k.style = font_style;
  k.tag_base = m_text.find('<') != std::string::npos ? color : Color{};
  k.alignment = alignment;
  k.line_spacing = line_spacing;
  return k;
}

// Repeats the formulas of CurrentKey. An input changed in only one of the two would leave a stale
// texture or force a Render on each Draw.
bool Text::Matches(const Key& k) const {
  const std::string& lang = language.empty() ? Fonts::Language() : language;
  const bool tags = m_text.find('<') != std::string::npos;
  return k.text == m_text &&
         k.pixel_size == std::max(1, int(std::lround(float(font_size) * Canvas::Scale()))) &&
         k.wrap_px == (wrap ? std::max(1, int(std::lround(size.x * Canvas::Scale()))) : 0) &&
         k.font_generation == Fonts::Generation() && k.language == lang && k.style == font_style &&
         k.tag_base == (tags ? color : Color{}) && k.alignment == alignment && k.line_spacing == line_spacing;
}

// Wraps greedily: the text is cut into units (a word, a space, or one character that may break
// anywhere) and `place` adds them to the last line while they fit. Returns false with an empty
// layout when no font opens; an empty text still yields one blank line.
bool Text::BuildLayout(const Key& params, Layout& out) const {
  out = Layout{};
  TTF_Font* font = Fonts::Get(params.style, params.language, params.pixel_size);
  if (!font) return false;
  std::vector<TextRun> runs;
  ParseColorRuns(params.text, runs);
  out.line_skip = int(std::lround(float(TTF_FontLineSkip(font)) * params.line_spacing));
  out.lines.emplace_back();

  auto line_width = [&](const Line& line) {
    int w = 0;
    for (const auto& s : line.segments) w += s.w;
    return w;
  };
  // Appends `unit` to the last line, opening a new line first when it would pass the wrap width.
  auto place = [&](int run, const std::string& unit, bool is_space) {
    Line& line = out.lines.back();
    // Taken before a segment is added. The first unit of a line stays there even when wider than
    // wrap_px, since a fresh line would give it no more room.
    const bool had_content = line_width(line) > 0 || !line.segments.empty();
    if (line.segments.empty() || line.segments.back().run != run)
      line.segments.push_back(Segment{std::string(), run, 0, 0});
    Segment& seg = line.segments.back();
    const size_t before = seg.text.size();
    seg.text += unit;
    // Measures the joined text rather than adding the unit's own width, because kerning can make
    // the two differ.
    seg.w = Measure(font, seg.text);
    // A space may pass the edge, since the trim below removes it if it ends the line. With wrap_px
    // 200, a line at 180 and a word of 50, the 230 is too wide and the word moves on.
    if (params.wrap_px <= 0 || is_space || !had_content || line_width(line) <= params.wrap_px) return;
    // Too wide: take the unit back and carry it to a fresh line.
    seg.text.resize(before);
    seg.w = Measure(font, seg.text);
    // Here the segment was opened just for this unit, so it goes as well.
    if (seg.text.empty()) line.segments.pop_back();
    // Growing the vector can move its elements, so `line` and `seg` must not be used from here on.
    out.lines.emplace_back();
    out.lines.back().segments.push_back(Segment{unit, run, 0, Measure(font, unit)});
  };

  for (int r = 0; r < int(runs.size()); ++r) {
    const std::string& t = runs[size_t(r)].text;
    size_t i = 0;
    std::string word;
    auto flush_word = [&] {
      if (!word.empty()) place(r, word, false);
      word.clear();
    };
    while (i < t.size()) {
      const size_t len = std::min(Utf8Length(static_cast<unsigned char>(t[i])), t.size() - i);
      const uint32_t cp = DecodeUtf8(t, i, len);
      if (cp == '\n') {
        flush_word();
        // A newline at the very end opens a line too, which adds to the height.
        out.lines.emplace_back();
      } else if (cp == ' ') {
        flush_word();
        place(r, " ", true);
      } else if (BreaksAnywhere(cp)) {
        // The pending word is placed first, so a line may also break between it and this
        // character.
        flush_word();
        place(r, t.substr(i, len), false);
      } else {
        word.append(t, i, len);
      }
      i += len;
    }
    flush_word();
  }

  // Trailing spaces do not count for alignment; then each line is measured and placed.
  for (auto& line : out.lines) {
    // A segment left empty is dropped and the trim goes on in the one before it, which may belong
    // to another run.
    while (!line.segments.empty()) {
      Segment& last = line.segments.back();
      while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
      if (!last.text.empty()) break;
      line.segments.pop_back();
    }
    int x = 0;
    for (auto& s : line.segments) {
      s.w = Measure(font, s.text);
      s.x = x;
      x += s.w;
    }
    line.width = x;
    out.width = std::max(out.width, x);
  }
  const int font_height = TTF_FontHeight(font);
  // The last line counts with the font height instead of the skip: three lines with skip 40 and
  // height 36 need 40 * 2 + 36 = 116.
  out.height = out.lines.empty() ? 0 : out.line_skip * int(out.lines.size() - 1) + font_height;
  return true;
}

// Lays the text out afresh on each call and leaves the cached texture alone. An empty text gives
// the height of one line.
float Text::PreferredHeight() {
  Layout layout;
  if (!BuildLayout(CurrentKey(), layout)) return 0;
  return float(layout.height) / Canvas::Scale();
}

float Text::PreferredWidth() {
  Key k = CurrentKey();
  // Only newlines in the text split it now.
  k.wrap_px = 0;
  Layout layout;
  if (!BuildLayout(k, layout)) return 0;
  return float(layout.width) / Canvas::Scale();
}

void Text::Render(DrawContext& ctx) {
  Renderer::MarkContentChanged();
  if (m_texture) SDL_DestroyTexture(m_texture);
  m_texture = nullptr;
  m_tex_w = m_tex_h = 0;
  // Stored before the early returns, so a text with nothing to show or a font that does not open
  // is not tried again until an input changes.
  m_key = CurrentKey();
  m_has_tags = m_text.find('<') != std::string::npos;
  Layout layout;
  if (m_text.empty() || !BuildLayout(m_key, layout) || layout.width <= 0 || layout.height <= 0) return;
  TTF_Font* font = Fonts::Get(m_key.style, m_key.language, m_key.pixel_size);
  std::vector<TextRun> runs;
  // BuildLayout parsed the same text, so the run indices kept in the segments fit this list.
  ParseColorRuns(m_text, runs);

  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return;
  SDL_FillRect(target, nullptr, 0);
  // TextAnchor counts in rows of three: MiddleRight is 5, so 5 % 3 = 2 means right, and in Draw 5
  // / 3 = 1 means middle.
  const int h_align = int(alignment) % 3;  // 0 left, 1 centre, 2 right
  int y = 0;
  for (const auto& line : layout.lines) {
    const int offset = h_align == 0   ? 0
                       : h_align == 1 ? (layout.width - line.width) / 2
                                      : layout.width - line.width;
    for (const auto& seg : line.segments) {
      if (seg.text.empty()) continue;
      const TextRun& run = runs[size_t(seg.run)];
      // Untagged runs render white and take the label colour at draw time (a colour change costs nothing);
      // with tags every run carries its own colour.
      Color c = Color::White();
      // The label's alpha is left out because Draw applies it as the tint; baked in as well, it
      // would count twice.
      if (m_has_tags) c = run.has_color ? run.color : color.WithAlpha(1);
      const SDL_Color fg{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
      SDL_Surface* piece = TTF_RenderUTF8_Blended(font, seg.text.c_str(), fg);
      if (!piece) continue;
      // Copies the pixels with their alpha. Blending onto the transparent target would darken the
      // soft glyph edges.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_Rect dst{offset + seg.x, y, piece->w, piece->h};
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
  if (!node() || m_text.empty()) return;
  if (!Matches(m_key)) Render(ctx);
  if (!m_texture) return;
  const float scale = Canvas::Scale();
  const float w = float(m_tex_w) / scale, h = float(m_tex_h) / scale;
  const Rect r = LocalRect();
  const int h_align = int(alignment) % 3, v_align = int(alignment) / 3;  // v: 0 upper, 1 middle, 2 lower
  const float x = h_align == 0 ? r.x : h_align == 1 ? r.x + (r.w - w) * 0.5f : r.xMax() - w;
  // y grows upwards, so upper alignment hangs the text from yMax.
  const float y = v_align == 0 ? r.yMax() - h : v_align == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  const Vec2 a = node()->LocalToWorld({x, y});
  const Vec2 b = node()->LocalToWorld({x + w, y + h});
  // A negative scale swaps the corners; the rectangle stays positive and the swap is passed on as
  // the flip flags.
  const Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  const Color tint = m_has_tags ? Color::White().WithAlpha(color.a) : color;
  ctx.DrawTexture(m_texture, 0, 0, m_tex_w, m_tex_h, world, tint, b.x < a.x, b.y < a.y);
}

}  // namespace engine

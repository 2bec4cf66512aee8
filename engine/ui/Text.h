#pragma once
// A text label: font by style and language, size in layout units, colour, alignment inside its rectangle,
// wrapping at the rectangle's width, and the colour tags of translated texts. The rendered texture is kept
// and redrawn only when something that shows changes, so an unchanged label costs no allocation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Widget.h"

struct SDL_Texture;

namespace engine {

class Text : public Widget {
 public:
  Text() = default;
  ~Text() override;

  void SetText(std::string_view text) {
    if (text != m_text) m_text.assign(text.data(), text.size());
  }
  const std::string& text() const { return m_text; }

  int font_size = 32;                  // layout units
  std::string font_style = "regular";  // "regular" or "bold"
  std::string language;                // empty: the game's language (Fonts::Language)
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // wrap at the rectangle's width
  float line_spacing = 1;
  // Best fit: a text too large for its rectangle is drawn smaller, down to this size (layout units), on one
  // line where it can, wrapped otherwise. 0 keeps font_size.
  int min_size = 0;
  std::string key;  // the translation key it was made with (templates)

  // Height the wrapped text needs at the current width, in layout units (0 when no font opens).
  float PreferredHeight();
  // Width of the widest line without wrapping, in layout units.
  float PreferredWidth();
  // The size the text is drawn at (best fit applied) and the size of what it draws, in layout units.
  float DrawnFontSize();
  Vec2 DrawnSize();
  // The lines as they are drawn (best fit and wrapping applied, colour tags left out).
  std::vector<std::string> DrawnLines();
  // Where the drawn letters' ink lies, in the node's local units (as LocalRect), placed by the alignment;
  // empty when nothing draws.
  Rect InkRect();
  // Characters no face has a glyph for (each would show as the missing-glyph box); their code points as
  // "U+XXXX" in `which` when given.
  int MissingGlyphs(std::string* which = nullptr);

  void Draw(DrawContext& context) override;

  // Templates turn a "key" into a text through this (set by the localisation layer).
  static void SetTranslator(std::function<std::string(std::string_view key)> translator);
  static std::string Translate(std::string_view key);

 private:
  struct Segment {
    std::string text;
    int run = 0;
    int face = 0;  // 0: the label's language face; others: a face that covers characters it lacks
    int x = 0, w = 0;
  };
  struct Line {
    std::vector<Segment> segments;
    int width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    int width = 0, height = 0, line_skip = 0, ascent = 0;
  };
  struct Key {
    std::string text;
    int pixel_size = 0;
    int wrap_px = 0;
    int box_h_px = 0;
    int min_px = 0;
    int font_generation = -1;
    std::string language, style;
    Color tag_base;  // the label colour, when tags force colours into the texture
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float line_spacing = 1;
    bool operator==(const Key&) const = default;
  };
  // Where a key ended up: the pixel size and wrap width after best fit.
  struct Fit {
    int pixel_size = 0;
    int wrap_px = 0;
  };

  Key CurrentKey() const;
  bool Matches(const Key& key) const;  // compares without building a key (no allocation)
  Fit FitToBox(const Key& params) const;
  bool BuildLayout(const Key& params, const Fit& fit, Layout& out) const;
  void Render(DrawContext& context);

  std::string m_text;
  Key m_key;  // what m_texture shows
  Fit m_fit;
  SDL_Texture* m_texture = nullptr;
  int m_tex_w = 0, m_tex_h = 0;
  bool m_has_tags = false;
};

}  // namespace engine

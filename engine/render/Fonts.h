#pragma once
// Fonts by style ("regular", "bold") and language column (KO EN ES RU ZH HI DE JA FR ID PT). SDL_ttf has no
// glyph fallback, so each language gets a face that covers its script. The table comes from
// "<asset root>/fonts/fonts.json":
//   {"regular": {"KO": {"file": "NotoSansCJK-Regular.ttc", "index": 1, "script": ""}, ..., "default": {...}},
//    "bold": {...}}
// (files relative to fonts/); without it the system Noto fonts are used.
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
  std::string file;  // absolute path
  int index = 0;
  std::string script;  // HarfBuzz script tag ("Deva"), empty for automatic
};

class Fonts {
 public:
  // The language the game shows; texts without their own language follow it.
  static void SetLanguage(std::string_view language);
  static const std::string& Language();
  // Bumped when the language or the table changes, so cached texts re-render.
  static int Generation();

  // Reads fonts.json from the asset roots (or falls back to the system fonts).
  static void Load();
  static FontFace Face(std::string_view style, std::string_view language);
  // An open font at a pixel size (cached); nullptr (logged once) when the face cannot be opened.
  static TTF_Font* Get(std::string_view style, std::string_view language, int pixel_size);
  static void Clear();
};

}  // namespace engine

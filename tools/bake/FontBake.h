#pragma once
// Fonts for the eleven languages: each language gets the face that covers its script, cut down to the
// characters the game's texts use (plus the common ranges), written with fonts.json and the licences.
#include <string>

namespace bake {

struct FontBakeOptions {
  std::string out_dir;         // <baked>/fonts
  std::string language_table;  // assets/Tables/language.json; may be missing
  std::string samples;         // assets/art/font_samples.json: a sample line per language
};

void BakeFonts(const FontBakeOptions& opt);

}  // namespace bake

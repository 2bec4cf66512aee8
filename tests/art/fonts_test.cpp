// The baked fonts draw every text of every language with no missing glyph, headless, through SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "ArtFiles.h"

namespace {

using art_test::kBaked;
using art_test::kSource;

// These codes are the column names of the language table and the keys of the samples and of the
// font index.
const char* const kLanguages[] = {"KO", "EN", "ES", "RU", "ZH", "HI", "DE", "JA", "FR", "ID", "PT"};

// Decodes each character from its lead byte, whose high bits give the length, then adds six bits
// per following byte. For ED 95 9C: ED >> 4 is 14, so the length is 3 and the mask 0x0F leaves
// 0xD; adding 0x15 gives 0x355, and adding 0x1C gives 0xD55C.
std::vector<uint32_t> Utf8ToCodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    // The size check stops a sequence cut off at the end of the string from being read past its
    // end.
    for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// What a screen actually draws: colour tags removed, format slots filled with a number.
std::string Visible(std::string text) {
  // "<color=red>{0}</color>" becomes "12": tag letters and braces never reach the screen, so the
  // faces need not be tested for them here, while the digits are.
  text = std::regex_replace(text, std::regex("</?color[^>]*>"), "");
  return std::regex_replace(text, std::regex(R"(\{\d+\})"), "12");
}

// Every line each language must draw: its column of the language table and its sample line.
std::map<std::string, std::vector<std::string>> Lines() {
  // The table is optional, but the samples are read with at(), which throws when one is absent.
  // Every language therefore has at least one line, and the render test can look each one up.
  std::map<std::string, std::vector<std::string>> lines;
  const std::string table = kSource + "/Tables/language.json";
  if (std::filesystem::exists(table))
    for (const auto& row : art_test::ReadJson(table))
      for (const char* lang : kLanguages)
        if (row.contains(lang) && row[lang].is_string()) lines[lang].push_back(Visible(row[lang]));
  const auto samples = art_test::ReadJson(kSource + "/art/font_samples.json").at("samples");
  for (const char* lang : kLanguages) lines[lang].push_back(samples.at(lang).get<std::string>());
  // Whole documents drawn with one language's face (the Korean terms), line by line.
  const auto documents =
      art_test::ReadJson(kSource + "/art/font_samples.json").value("documents", nlohmann::json::object());
  // Without a "documents" entry this loop does nothing. Its keys are language codes, and the
  // render test visits only those in kLanguages.
  for (const auto& [lang, files] : documents.items())
    for (const auto& file : files) {
      std::ifstream in(kSource + "/" + file.get<std::string>());
      // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
      // function that returns one.
      EXPECT_TRUE(in.good()) << file;
      // Empty lines are dropped: SDL_ttf makes no surface for text of zero width, and the render
      // test takes a null surface as a failure.
      for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines[lang].push_back(line);
    }
  return lines;
}

// Starts SDL and SDL_ttf afresh for each test. Fonts from Open belong to the test, which closes
// them before TearDown shuts the library down.
class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    index = art_test::ReadJson(kBaked + "/fonts/fonts.json");
  }
  void TearDown() override {
    TTF_Quit();
    SDL_Quit();
  }
  // The index picks one face from a file that may hold several. A null result is left for the
  // caller to check.
  TTF_Font* Open(const nlohmann::json& entry) {
    const std::string path = kBaked + "/fonts/" + entry.at("file").get<std::string>();
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 28, entry.at("index").get<long>());
    if (font && !entry.at("script").get<std::string>().empty())
      TTF_SetFontScriptName(font, entry.at("script").get<std::string>().c_str());
    return font;
  }
  nlohmann::json index;
};

TEST_F(FontsTest, EveryLanguageHasARegularAndABoldFaceWithItsLicence) {
  for (const char* weight : {"regular", "bold"})
    for (const char* lang : kLanguages) {
      // Checked before the [] lookups below, which on a non-const json object would insert a null
      // for a missing key.
      ASSERT_TRUE(index.at(weight).contains(lang)) << weight << " " << lang;
      EXPECT_TRUE(
          std::filesystem::exists(kBaked + "/fonts/" + index[weight][lang]["file"].get<std::string>()));
    }
  EXPECT_TRUE(index.at("regular").contains("default"));
  // The script tag for Devanagari, whose vowel signs and joined consonants need shaping; Open
  // hands it to SDL_ttf.
  EXPECT_EQ(index["regular"]["HI"]["script"], "Deva");
  EXPECT_TRUE(std::filesystem::exists(kBaked + "/fonts/LICENSE-noto-core.txt"));
  EXPECT_TRUE(std::filesystem::exists(kBaked + "/fonts/LICENSE-noto-cjk.txt"));
  EXPECT_TRUE(std::filesystem::exists(kBaked + "/fonts/LICENSE-lohit-devanagari.txt"));
}

// Checks each line twice: by code point, because a face can draw a placeholder for a missing glyph
// and still succeed, and then by rendering it whole. Missing glyphs are gathered over all lines of
// a face, so one failure lists them together.
TEST_F(FontsTest, EveryLineOfEveryLanguageRendersWithNoMissingGlyph) {
  const auto lines = Lines();
  for (const char* weight : {"regular", "bold"}) {
    for (const char* lang : kLanguages) {
      SCOPED_TRACE(std::string(weight) + " " + lang);
      TTF_Font* font = Open(index[weight][lang]);
      ASSERT_NE(font, nullptr) << TTF_GetError();
      int missing = 0;
      std::string missing_list;
      for (const std::string& line : lines.at(lang)) {
        for (uint32_t cp : Utf8ToCodePoints(line)) {
          // A line break needs no glyph of its own.
          if (cp == '\n') continue;
          if (!TTF_GlyphIsProvided32(font, cp)) {
            ++missing;
            missing_list += " U+" + std::to_string(cp);
          }
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        ASSERT_NE(s, nullptr) << line << ": " << TTF_GetError();
        EXPECT_GT(s->w, 0);
        SDL_FreeSurface(s);
      }
      EXPECT_EQ(missing, 0) << "missing glyphs:" << missing_list;
      TTF_CloseFont(font);
    }
  }
}

// The cut really cut: the Latin face carries no Hangul, so the check above would catch a wrong face.
TEST_F(FontsTest, TheCutFacesLeaveOutOtherScripts) {
  TTF_Font* latin = Open(index["regular"]["EN"]);
  ASSERT_NE(latin, nullptr);
  // Shows that the face opened and answers lookups, so the missing Hangul below is not just the
  // sign of an empty font.
  EXPECT_TRUE(TTF_GlyphIsProvided32(latin, 'A'));
  EXPECT_FALSE(TTF_GlyphIsProvided32(latin, 0xD55C));  // Hangul syllable
  TTF_CloseFont(latin);
  TTF_Font* korean = Open(index["regular"]["KO"]);
  ASSERT_NE(korean, nullptr);
  // Shows that the same lookup does find Hangul in a face that keeps it.
  EXPECT_TRUE(TTF_GlyphIsProvided32(korean, 0xBE14));  // the first syllable of the Korean sample line
  TTF_CloseFont(korean);
}

}  // namespace

/*
 * Keeps a table of font faces by style and language column, and opens them at the pixel sizes
 * asked for, caching each result. Load fills the table with system faces and then lays the entries
 * of fonts.json over them; Face and Get load it on first use. The table, the open fonts and the
 * current language share one state object, whose generation grows when texts laid out earlier may
 * be out of date. In the browser a face whose file is absent is downloaded first, and Get gives
 * nullptr until it has arrived.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 11> kLanguages = {"KO", "EN", "ES", "RU", "ZH", "HI",
                                                         "DE", "JA", "FR", "ID", "PT"};
// One past the last language: index 11, which makes 12 columns.
constexpr int kDefault = int(kLanguages.size());  // the "default" column
constexpr int kColumns = kDefault + 1;

// A null font records an open that failed.
struct OpenFont {
  int style, column, size;
  TTF_Font* font;
};

struct FontState {
  bool loaded = false;
  int generation = 0;
  std::string language = "EN";
  FontFace faces[2][kColumns];
  std::vector<OpenFont> open;
  std::vector<std::pair<int, int>> failed;  // (style, column) already reported
  std::vector<std::string> fetching;        // font files on their way (the browser's CJK faces)
};

FontState& F() {
  static FontState f;
  return f;
}

// Every style other than "bold" is drawn as regular.
int StyleIndex(std::string_view style) {
  return style == "bold" ? 1 : 0;
}

// The match is exact, so "en" or an empty language lands in the default column.
int Column(std::string_view language) {
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == language) return int(i);
  return kDefault;
}

void SystemFaces(FontState& f) {
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  const std::string cjk = "/usr/share/fonts/opentype/noto/";
  for (int style = 0; style < 2; ++style) {
    const std::string weight = style ? "Bold" : "Regular";
    // Every column gets the general face first; the lines below then replace those of the
    // languages that need another script, so the order matters.
    for (int c = 0; c < kColumns; ++c) f.faces[style][c] = {noto + "NotoSans-" + weight + ".ttf", 0, ""};
    const std::string ttc = cjk + "NotoSansCJK-" + weight + ".ttc";
    f.faces[style][Column("JA")] = {ttc, 0, ""};
    f.faces[style][Column("KO")] = {ttc, 1, ""};
    f.faces[style][Column("ZH")] = {ttc, 2, ""};
    f.faces[style][Column("HI")] = {noto + "NotoSansDevanagari-" + weight + ".ttf", 0, "Deva"};
  }
}

// Pointers handed out by Get dangle after this, so holders must fetch their fonts again. Clearing
// the failures lets a face that still cannot be opened be reported anew.
void CloseAll(FontState& f) {
  for (auto& o : f.open)
    if (o.font) TTF_CloseFont(o.font);
  f.open.clear();
  f.failed.clear();
}

#ifdef __EMSCRIPTEN__
// The browser's package leaves the large CJK faces out: the first text in such a language fetches its file
// from fonts/ beside the page into the place the table names; its texts draw once it is there.
void FetchDone(const char* file) {
  FontState& f = F();
  std::erase(f.fetching, std::string(file));
  Log::Infof("Fonts: fetched {}", file);
  ++f.generation;  // texts laid out without the face try again
  Renderer::MarkContentChanged();
}

void FetchFailed(const char* file) {
  std::erase(F().fetching, std::string(file));
  Log::Errorf("Fonts: cannot fetch {}", file);
}

// True while the face's file is on its way (its texts wait).
bool Fetching(FontState& f, const std::string& file) {
  if (std::find(f.fetching.begin(), f.fetching.end(), file) != f.fetching.end()) return true;
  if (Files::Exists(file)) return false;
  // Listed before the request starts, so further calls for the same file wait instead of
  // downloading it again.
  f.fetching.push_back(file);
  const std::string url = "fonts/" + file.substr(file.rfind('/') + 1);
  Log::Infof("Fonts: fetching {}", url);
  // Both callbacks receive this same path, which is the key they remove from the list.
  emscripten_async_wget(url.c_str(), file.c_str(), FetchDone, FetchFailed);
  return true;
}
#endif

}  // namespace

void Fonts::SetLanguage(std::string_view language) {
  FontState& f = F();
  if (f.language == language) return;
  f.language = std::string(language);
  ++f.generation;
}

const std::string& Fonts::Language() {
  return F().language;
}
int Fonts::Generation() {
  return F().generation;
}

void Fonts::Load() {
  FontState& f = F();
  // Open fonts are keyed by style and column, not by file, so they would go on serving the old
  // table's faces if they stayed.
  CloseAll(f);
  SystemFaces(f);
  // Set before the file is looked for: a missing or malformed table is not read again on every
  // Get.
  f.loaded = true;
  ++f.generation;
  auto file = Assets::Resolve("fonts/fonts", {".json"});
  if (!file) return;  // the system fonts serve
  auto text = Files::ReadText(*file);
  nlohmann::json doc = text ? ParseJson(*text) : nlohmann::json();
  if (!doc.is_object()) {
    Log::Errorf("Fonts: malformed {}; using the system fonts", *file);
    return;
  }
  const std::string folder = file->substr(0, file->rfind('/'));
  for (int style = 0; style < 2; ++style) {
    const char* style_name = style ? "bold" : "regular";
    if (!doc.contains(style_name) || !doc[style_name].is_object()) continue;
    const auto& table = doc[style_name];
    for (int c = 0; c < kColumns; ++c) {
      const std::string column = c == kDefault ? "default" : std::string(kLanguages[size_t(c)]);
      // A language without its own entry takes the table's default; with neither, the system face
      // set above stays. A "regular" table holding only "default" thus gives all 12 regular
      // columns that file, while an absent "bold" keeps its system faces.
      const nlohmann::json* entry = nullptr;
      if (table.contains(column) && table[column].is_object())
        entry = &table[column];
      else if (table.contains("default") && table["default"].is_object())
        entry = &table["default"];
      if (!entry || !entry->contains("file") || !(*entry)["file"].is_string()) continue;
      FontFace face;
      face.file = Files::Join(folder, (*entry)["file"].get<std::string>());
      face.index = entry->value("index", 0);
      face.script = entry->value("script", std::string());
      f.faces[style][c] = face;
    }
  }
}

FontFace Fonts::Face(std::string_view style, std::string_view language) {
  FontState& f = F();
  if (!f.loaded) Load();
  return f.faces[StyleIndex(style)][Column(language)];
}

TTF_Font* Fonts::Get(std::string_view style, std::string_view language, int pixel_size) {
  FontState& f = F();
  if (!f.loaded) Load();
  // A failed start of SDL_ttf is not remembered, so the next call tries again.
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  const int s = StyleIndex(style), c = Column(language);
  if (pixel_size < 1) pixel_size = 1;
  // May return the null of an earlier failure. Two languages that share a file still open it
  // separately, since the column is part of the key.
  for (const auto& o : f.open)
    if (o.style == s && o.column == c && o.size == pixel_size) return o.font;
  const FontFace& face = f.faces[s][c];
#ifdef __EMSCRIPTEN__
  // Leaves before anything is cached; otherwise the wait would be remembered as a failure and the
  // face would never open.
  if (Fetching(f, face.file)) return nullptr;
#endif
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixel_size, face.index);
  if (!font) {
    // Reported per face, not per size: failing at 20 and then at 24 pixels logs one line but
    // caches two nulls.
    bool reported = false;
    for (auto& p : f.failed) reported |= p.first == s && p.second == c;
    if (!reported) {
      f.failed.emplace_back(s, c);
      Log::Errorf("Fonts: cannot open {} (face {}): {}", face.file, face.index, TTF_GetError());
    }
  } else if (!face.script.empty()) {
    TTF_SetFontScriptName(font, face.script.c_str());
  }
  f.open.push_back({s, c, pixel_size, font});  // a failure is remembered too, so it is tried once
  return font;
}

void Fonts::Clear() {
  FontState& f = F();
  // Once SDL_ttf has shut down its fonts may no longer be closed, so the entries are only dropped.
  if (TTF_WasInit()) CloseAll(f);
  f.open.clear();
  f.loaded = false;
  ++f.generation;
}

}  // namespace engine

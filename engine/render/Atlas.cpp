#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct AtlasState {
  bool use_palette = false;
  bool palette = false;  // the loaded atlas draws its palette pages
  bool loaded = false;
  int generation = 0;
  float scale = 1;
  std::string folder;
  std::vector<std::string> pages;
  std::vector<std::string> half_pages;  // empty, or one per page
  std::vector<SDL_Texture*> textures;
  std::vector<bool> used;  // drawn since KeepUsedTextures
  // Pages decoded ahead for the next scene, and those that were when this scene came: the latter stay
  // through the scene's first second (ReleaseUndrawnArrivedPages) whether or not its first frame draws them.
  std::vector<bool> ahead;
  std::vector<bool> arrived;
  std::vector<bool> failed_pages;
  // Pages decoded ahead (owned, nullptr where none), for the set named by decoded_half.
  std::vector<SDL_Surface*> decoded;
  bool decoded_half = false;
  // The decoder thread fills `decoded` from `decode_work`; nothing else touches either until it is joined.
  SDL_Thread* decoder = nullptr;
  std::atomic<bool> decoder_done{false};  // set by the decoder as its last step
  std::vector<std::pair<size_t, std::string>> decode_work;
  Uint32 decode_format = 0;
  bool textures_half = false;  // which set the textures hold
  bool half_missing = false;   // a half page would not load: the full pages serve
  SDL_Renderer* texture_owner = nullptr;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> reported_missing;
};

AtlasState& A() {
  static AtlasState a;
  return a;
}

void DropTextures() {
  for (SDL_Texture* t : A().textures)
    if (t) SDL_DestroyTexture(t);
  A().textures.clear();
  // With no owner, the next PageTexture starts afresh and also forgets which pages failed.
  A().texture_owner = nullptr;
}

void JoinDecoder() {
  if (!A().decoder) return;
  SDL_WaitThread(A().decoder, nullptr);
  A().decoder = nullptr;
}

void DropDecoded() {
  JoinDecoder();
  for (SDL_Surface* s : A().decoded)
    if (s) SDL_FreeSurface(s);
  A().decoded.clear();
}

bool Flagged(const std::vector<bool>& flags, size_t page) {
  return page < flags.size() && flags[page];
}

// Frees the textures and decoded pages that `may_go` lets go; a page drawn since the scene came stays.
template <typename MayGo>
void ReleaseUndrawn(MayGo may_go) {
  AtlasState& a = A();
  JoinDecoder();
  for (size_t i = 0; i < a.textures.size(); ++i) {
    if (a.textures[i] && !Flagged(a.used, i) && may_go(i)) {
      SDL_DestroyTexture(a.textures[i]);
      a.textures[i] = nullptr;
    }
  }
  for (size_t i = 0; i < a.decoded.size(); ++i) {
    if (a.decoded[i] && may_go(i)) {
      SDL_FreeSurface(a.decoded[i]);
      a.decoded[i] = nullptr;
    }
  }
}

}  // namespace

bool Atlas::Load() {
  auto file = Assets::Resolve("atlas/atlas", {".json"});
  if (!file) {
    Log::Warning("Atlas: no atlas/atlas.json in the asset roots");
    return false;
  }
  return LoadFile(*file);
}

bool Atlas::LoadFile(const std::string& json_path) {
  auto text = Files::ReadText(json_path);
  if (!text) {
    Log::Errorf("Atlas: cannot read {}", json_path);
    return false;
  }
  nlohmann::json doc = ParseJson(*text);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
    Log::Errorf("Atlas: malformed {}", json_path);
    return false;
  }
  Clear();
  AtlasState& a = A();
  a.scale = doc.value("scale", 1.0f);
  if (a.scale <= 0) a.scale = 1;
  const size_t slash = json_path.rfind('/');
  a.folder = slash == std::string::npos ? "." : json_path.substr(0, slash);
  if (doc.contains("pages") && doc["pages"].is_array())
    for (const auto& p : doc["pages"])
      if (p.is_string()) a.pages.push_back(p.get<std::string>());
  if (doc.contains("half_pages") && doc["half_pages"].is_array()) {
    for (const auto& p : doc["half_pages"])
      if (p.is_string()) a.half_pages.push_back(p.get<std::string>());
    if (a.half_pages.size() != a.pages.size()) {
      Log::Errorf("Atlas: {} half pages for {} pages; drawing the full pages only", a.half_pages.size(),
                  a.pages.size());
      a.half_pages.clear();
    }
  }
  std::vector<std::string> palette_pages;
  if (a.use_palette && doc.contains("palette_pages") && doc["palette_pages"].is_array())
    for (const auto& p : doc["palette_pages"])
      if (p.is_string()) palette_pages.push_back(p.get<std::string>());
  a.palette = !palette_pages.empty();
  if (a.palette) {
    a.pages = palette_pages;
    a.half_pages.clear();
  }
  for (auto it = doc["sprites"].begin(); it != doc["sprites"].end(); ++it) {
    const auto& s = it.value();
    if (!s.is_object()) continue;
    Sprite sprite;
    sprite.page = s.value("page", 0);
    sprite.x = s.value("x", 0);
    sprite.y = s.value("y", 0);
    sprite.w = s.value("w", 0);
    sprite.h = s.value("h", 0);
    if (s.contains("border") && s["border"].is_array() && s["border"].size() == 4)
      for (int i = 0; i < 4; ++i)
        sprite.border[i] = s["border"][size_t(i)].is_number() ? s["border"][size_t(i)].get<int>() : 0;
    sprite.opaque = s.value("opaque", false);
    if (a.palette && s.contains("palette") && s["palette"].is_object()) {
      const auto& moved = s["palette"];
      sprite.page = moved.value("page", sprite.page);
      sprite.x = moved.value("x", sprite.x);
      sprite.y = moved.value("y", sprite.y);
    }
    // On the half pages the sprite covers every half pixel it touches; its extruded edge fills the rest.
    auto half_floor = [](int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); };
    sprite.half.x = half_floor(sprite.x);
    sprite.half.y = half_floor(sprite.y);
    sprite.half.w = half_floor(sprite.x + sprite.w + 1) - sprite.half.x;
    sprite.half.h = half_floor(sprite.y + sprite.h + 1) - sprite.half.y;
    for (int i = 0; i < 4; ++i) sprite.half.border[i] = (sprite.border[i] + 1) / 2;
    if (sprite.page < 0 || size_t(sprite.page) >= a.pages.size()) {
      Log::Errorf("Atlas: sprite '{}' names page {} of {}", it.key(), sprite.page, a.pages.size());
      continue;
    }
    a.sprites.emplace(it.key(), sprite);
  }
  a.loaded = true;
  ++a.generation;
  Log::Infof("Atlas: {} sprites on {} {}pages", a.sprites.size(), a.pages.size(),
             a.palette ? "palette " : "");
  return true;
}

bool Atlas::Loaded() {
  return A().loaded;
}

void Atlas::Clear() {
  AtlasState& a = A();
  DropTextures();
  DropDecoded();
  a.pages.clear();
  a.half_pages.clear();
  a.half_missing = false;
  a.palette = false;
  a.failed_pages.clear();
  a.ahead.clear();
  a.arrived.clear();
  a.sprites.clear();
  a.reported_missing.clear();
  a.loaded = false;
  a.scale = 1;
  ++a.generation;
}

void Atlas::SetPalettePages(bool use) {
  A().use_palette = use;
}

bool Atlas::DrawsPalettePages() {
  return A().palette;
}

int Atlas::Generation() {
  return A().generation;
}

const Sprite* Atlas::Find(std::string_view name) {
  AtlasState& a = A();
  auto it = a.sprites.find(name);
  if (it != a.sprites.end()) return &it->second;
  if (a.reported_missing.find(name) == a.reported_missing.end()) {
    a.reported_missing.emplace(name);
    Log::Errorf("Atlas: no sprite '{}'", name);
  }
  return nullptr;
}

bool Atlas::Has(std::string_view name) {
  return A().sprites.find(name) != A().sprites.end();
}

float Atlas::PixelScale() {
  return A().scale;
}

Vec2 Atlas::NativeSize(const Sprite& sprite) {
  return {float(sprite.w) / A().scale, float(sprite.h) / A().scale};
}

bool Atlas::DrawsHalfPages() {
  // The small allowance keeps a scale that rounding pushed just above 1 on the half pages.
  return !A().half_pages.empty() && !A().half_missing && Canvas::Scale() <= 1.0f + 1e-4f;
}

SpritePixels Atlas::PixelsOf(const Sprite& sprite) {
  if (DrawsHalfPages()) return sprite.half;
  SpritePixels full{sprite.x, sprite.y, sprite.w, sprite.h, {}};
  for (int i = 0; i < 4; ++i) full.border[i] = sprite.border[i];
  return full;
}

namespace {

// The format the renderer draws from fastest: the first one it lists with an alpha channel.
Uint32 NativeFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A failed query, or a list without a 32-bit format with alpha, falls through to ARGB8888.
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
        return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

// The page's pixels in the given format; nullptr with `error` set when it will not load. Touches no
// atlas state, so the decoder thread runs it too.
SDL_Surface* DecodePage(const std::string& path, Uint32 format, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = fmt::format("Atlas: cannot load page {}: {}", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* native = SDL_ConvertSurfaceFormat(loaded, format, 0);
  SDL_FreeSurface(loaded);
  if (!native) error = fmt::format("Atlas: cannot convert page {}: {}", path, SDL_GetError());
  return native;
}

// A page that fails here is loaded again at its first draw, which logs why.
int DecodeOnWorker(void*) {
  AtlasState& a = A();
  std::string error;
  for (const auto& [page, path] : a.decode_work) a.decoded[page] = DecodePage(path, a.decode_format, error);
  a.decoder_done.store(true, std::memory_order_release);
  return 0;
}

// The page decoded ahead for this set, handed over; nullptr when there is none.
SDL_Surface* TakeDecoded(int page, bool half) {
  AtlasState& a = A();
  JoinDecoder();
  if (a.decoded_half != half || size_t(page) >= a.decoded.size()) return nullptr;
  return std::exchange(a.decoded[size_t(page)], nullptr);
}

SDL_Texture* LoadPage(SDL_Renderer* renderer, const std::string& path, SDL_Surface* native) {
  if (!native) {
    std::string error;
    native = DecodePage(path, NativeFormat(renderer), error);
    if (!native) {
      Log::Error(error);
      return nullptr;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, native);
  SDL_FreeSurface(native);
  if (!texture) Log::Errorf("Atlas: cannot make a texture of page {}: {}", path, SDL_GetError());
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

SDL_Texture* Atlas::PageTexture(SDL_Renderer* renderer, int page) {
  AtlasState& a = A();
  if (!renderer || page < 0 || size_t(page) >= a.pages.size()) return nullptr;
  const bool half = DrawsHalfPages();
  if (a.texture_owner != renderer || a.textures_half != half) {
    if (a.texture_owner != renderer) DropDecoded();  // in another renderer's format
    DropTextures();
    a.failed_pages.clear();
    a.texture_owner = renderer;
    a.textures_half = half;
  }
  if (a.textures.size() < a.pages.size()) a.textures.resize(a.pages.size(), nullptr);
  if (a.used.size() < a.pages.size()) a.used.resize(a.pages.size(), false);
  if (a.failed_pages.size() < a.pages.size()) a.failed_pages.resize(a.pages.size(), false);
  a.used[size_t(page)] = true;
  if (!a.textures[size_t(page)] && !a.failed_pages[size_t(page)]) {
    const auto& names = half ? a.half_pages : a.pages;
    a.textures[size_t(page)] =
        LoadPage(renderer, Files::Join(a.folder, names[size_t(page)]), TakeDecoded(page, half));
    if (!a.textures[size_t(page)] && half) {
      // A package without the half pages (the browser's) still draws, from the full ones.
      Log::Warning("Atlas: half pages missing; drawing the full pages");
      a.half_missing = true;
      return PageTexture(renderer, page);
    }
    if (!a.textures[size_t(page)]) a.failed_pages[size_t(page)] = true;  // keep the error to one line
  }
  return a.textures[size_t(page)];
}

// Sprites and page names stay, so the generation is unchanged and pointers from Find remain good.
void Atlas::ReleaseTextures() {
  DropTextures();
}

void Atlas::KeepUsedTextures() {
  AtlasState& a = A();
  a.used.assign(a.used.size(), false);
  a.arrived = std::move(a.ahead);
  a.ahead.clear();
}

void Atlas::ReleaseUnusedTextures() {
  const AtlasState& a = A();
  ReleaseUndrawn([&a](size_t page) { return !Flagged(a.arrived, page) && !Flagged(a.ahead, page); });
}

void Atlas::ReleaseUndrawnArrivedPages() {
  AtlasState& a = A();
  ReleaseUndrawn([&a](size_t page) { return Flagged(a.arrived, page); });
  a.arrived.clear();
}

int Atlas::DecodedPageCount() {
  JoinDecoder();
  int n = 0;
  for (SDL_Surface* s : A().decoded) n += s != nullptr;
  return n;
}

void Atlas::DecodeAhead() {
  AtlasState& a = A();
  JoinDecoder();
  if (!a.loaded || !a.texture_owner) return;
  const bool half = DrawsHalfPages();
  if (a.decoded_half != half) DropDecoded();
  a.decoded.resize(a.pages.size(), nullptr);
  a.decoded_half = half;
  const bool textures_match = a.textures_half == half;
  std::vector<std::pair<size_t, std::string>> work;
  for (size_t i = 0; i < a.pages.size(); ++i) {
    const bool has_texture = textures_match && i < a.textures.size() && a.textures[i];
    if (!has_texture && !a.decoded[i])
      work.emplace_back(i, Files::Join(a.folder, (half ? a.half_pages : a.pages)[i]));
  }
  if (work.empty()) return;
  a.ahead.resize(a.pages.size(), false);
  for (const auto& [page, path] : work) a.ahead[page] = true;
  a.decode_work = std::move(work);
  a.decode_format = NativeFormat(a.texture_owner);
  a.decoder_done.store(false, std::memory_order_relaxed);
  // SDL's own thread: it frees SDL's per-thread state (the error text of a failed page) when it ends.
  a.decoder = SDL_CreateThread(DecodeOnWorker, "hexfit-pages", nullptr);
  if (!a.decoder) DecodeOnWorker(nullptr);  // no threads here
}

void Atlas::UploadDecoded() {
  AtlasState& a = A();
  if (a.decoder && !a.decoder_done.load(std::memory_order_acquire)) return;
  JoinDecoder();
  if (!a.texture_owner || a.decoded_half != DrawsHalfPages()) return;
  for (size_t i = 0; i < a.decoded.size(); ++i)
    if (a.decoded[i]) {
      PageTexture(a.texture_owner, int(i));
      return;
    }
}

int Atlas::TextureCount() {
  int n = 0;
  for (SDL_Texture* t : A().textures) n += t != nullptr;
  return n;
}

}  // namespace engine

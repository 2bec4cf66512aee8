#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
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
  std::vector<bool> failed_pages;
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
  A().texture_owner = nullptr;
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
  a.pages.clear();
  a.half_pages.clear();
  a.half_missing = false;
  a.palette = false;
  a.failed_pages.clear();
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
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
        return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* LoadPage(SDL_Renderer* renderer, const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Errorf("Atlas: cannot load page {}: {}", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* native = SDL_ConvertSurfaceFormat(loaded, NativeFormat(renderer), 0);
  SDL_FreeSurface(loaded);
  if (!native) {
    Log::Errorf("Atlas: cannot convert page {}: {}", path, SDL_GetError());
    return nullptr;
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
    DropTextures();
    a.failed_pages.clear();
    a.texture_owner = renderer;
    a.textures_half = half;
  }
  if (a.textures.size() < a.pages.size()) a.textures.resize(a.pages.size(), nullptr);
  if (a.failed_pages.size() < a.pages.size()) a.failed_pages.resize(a.pages.size(), false);
  if (!a.textures[size_t(page)] && !a.failed_pages[size_t(page)]) {
    const auto& names = half ? a.half_pages : a.pages;
    a.textures[size_t(page)] = LoadPage(renderer, Files::Join(a.folder, names[size_t(page)]));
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

void Atlas::ReleaseTextures() {
  DropTextures();
}

int Atlas::TextureCount() {
  int n = 0;
  for (SDL_Texture* t : A().textures) n += t != nullptr;
  return n;
}

}  // namespace engine

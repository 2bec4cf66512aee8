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

namespace engine {
namespace {

struct AtlasState {
  bool loaded = false;
  int generation = 0;
  float scale = 1;
  std::string folder;
  std::vector<std::string> pages;
  std::vector<SDL_Texture*> textures;
  std::vector<bool> failed_pages;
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
    if (sprite.page < 0 || size_t(sprite.page) >= a.pages.size()) {
      Log::Errorf("Atlas: sprite '{}' names page {} of {}", it.key(), sprite.page, a.pages.size());
      continue;
    }
    a.sprites.emplace(it.key(), sprite);
  }
  a.loaded = true;
  ++a.generation;
  Log::Infof("Atlas: {} sprites on {} pages", a.sprites.size(), a.pages.size());
  return true;
}

bool Atlas::Loaded() {
  return A().loaded;
}

void Atlas::Clear() {
  AtlasState& a = A();
  DropTextures();
  a.pages.clear();
  a.failed_pages.clear();
  a.sprites.clear();
  a.reported_missing.clear();
  a.loaded = false;
  a.scale = 1;
  ++a.generation;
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

SDL_Texture* Atlas::PageTexture(SDL_Renderer* renderer, int page) {
  AtlasState& a = A();
  if (!renderer || page < 0 || size_t(page) >= a.pages.size()) return nullptr;
  if (a.texture_owner != renderer) {
    DropTextures();
    a.texture_owner = renderer;
  }
  if (a.textures.size() < a.pages.size()) a.textures.resize(a.pages.size(), nullptr);
  if (a.failed_pages.size() < a.pages.size()) a.failed_pages.resize(a.pages.size(), false);
  if (!a.textures[size_t(page)] && !a.failed_pages[size_t(page)]) {
    const std::string path = Files::Join(a.folder, a.pages[size_t(page)]);
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
      Log::Errorf("Atlas: cannot load page {}: {}", path, IMG_GetError());
      a.failed_pages[size_t(page)] = true;  // keep the error to one line
      return nullptr;
    }
    a.textures[size_t(page)] = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (a.textures[size_t(page)]) SDL_SetTextureBlendMode(a.textures[size_t(page)], SDL_BLENDMODE_BLEND);
  }
  return a.textures[size_t(page)];
}

}  // namespace engine

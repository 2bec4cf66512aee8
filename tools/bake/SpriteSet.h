#pragma once
// The list of sprites the bake draws: each has a stable name, a native size in layout units, an optional
// 9-slice border and a drawing function that paints it in layout units.
#include <cairo.h>

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

struct SpriteDef {
  std::string name;
  std::string purpose;  // one line for the sprite list
  double w = 0, h = 0;  // native size, layout units
  std::function<void(cairo_t*)> draw;
  // 9-slice insets in layout units (left, bottom, right, top); all zero means not sliced.
  std::array<double, 4> border{0, 0, 0, 0};
};

// Parameter tables read from assets/art.
struct ArtSources {
  nlohmann::json blocks;  // blocks.json: the block colours and their marks
  nlohmann::json titles;  // titles.json: the words drawn as title pictures
};

// Tile colour and mark k (0-based) of blocks.json, for pictures that show blocks.
struct BlockLook {
  std::string colour, mark;
};
inline BlockLook BlockAt(const ArtSources& src, size_t k) {
  const auto& t = src.blocks.at("tiles").at(k % src.blocks.at("tiles").size());
  return {t.at("colour").get<std::string>(), t.at("mark").get<std::string>()};
}

class SpriteSet {
 public:
  void Add(SpriteDef def) { m_sprites.push_back(std::move(def)); }
  // Starts a titled group; the sprite list and the contact sheet follow the groups.
  void Group(std::string title) { m_groups.push_back({std::move(title), m_sprites.size()}); }

  const std::vector<SpriteDef>& Sprites() const { return m_sprites; }
  struct GroupStart {
    std::string title;
    size_t first;
  };
  const std::vector<GroupStart>& Groups() const { return m_groups; }

 private:
  std::vector<SpriteDef> m_sprites;
  std::vector<GroupStart> m_groups;
};

// Each family of sprites adds itself; see Sprites*.cpp.
void AddBoardSprites(SpriteSet& set, const ArtSources& src);
void AddBlockSprites(SpriteSet& set, const ArtSources& src);
void AddIconSprites(SpriteSet& set, const ArtSources& src);
void AddDigitSprites(SpriteSet& set, const ArtSources& src);
void AddTitleSprites(SpriteSet& set, const ArtSources& src);
void AddButtonSprites(SpriteSet& set, const ArtSources& src);
void AddScreenSprites(SpriteSet& set, const ArtSources& src);
void AddDiceSprites(SpriteSet& set, const ArtSources& src);
void AddEffectSprites(SpriteSet& set, const ArtSources& src);
void AddTutorialSprites(SpriteSet& set, const ArtSources& src);
void AddAdSprites(SpriteSet& set, const ArtSources& src);

inline void AddAllSprites(SpriteSet& set, const ArtSources& src) {
  AddBoardSprites(set, src);
  AddBlockSprites(set, src);
  AddIconSprites(set, src);
  AddDigitSprites(set, src);
  AddButtonSprites(set, src);
  AddTitleSprites(set, src);
  AddScreenSprites(set, src);
  AddDiceSprites(set, src);
  AddEffectSprites(set, src);
  AddTutorialSprites(set, src);
  AddAdSprites(set, src);
}

}  // namespace bake

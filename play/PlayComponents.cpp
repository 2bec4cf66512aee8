/*
 * Makes the play components known to the component registry, each name paired with a function that
 * checks the JSON properties from a layout and copies them into the new component. Such a function
 * returns false and puts a message in the error string when it rejects the properties. The
 * engine's and the toolkit's registrations run first, then the play types, most of which take no
 * properties.
 */
#include "play/PlayComponents.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "kit/list/KitComponents.h"
#include "play/BackgroundEffect.h"
#include "play/DiceAnimation.h"
#include "play/ExplosionParticles.h"
#include "play/GameBlock.h"
#include "play/GameBlockManager.h"
#include "play/GameBlockTile.h"
#include "play/GameMapManager.h"
#include "play/GameMapTile.h"
#include "play/HintEffect.h"
#include "play/ImageNumber.h"
#include "play/InGameUI.h"
#include "play/PlaySoundAnimation.h"
#include "play/SceneInGame.h"
#include "play/TutorialClassic.h"

namespace {

using engine::ComponentRegistry;
using nlohmann::json;
namespace props = engine::props;

bool NoProps(const json& p, std::string& e) {
  return props::OnlyKeys(p, {}, e);
}

template <class T>
void Plain(const char* name) {
  ComponentRegistry::RegisterType<T>(name, [](T&, const json& p, std::string& e) { return NoProps(p, e); });
}

// Reads an optional list of sprite names. A missing key counts as success and leaves the target
// untouched, so the component keeps the names it had. A list that is present replaces the old one,
// because the target is cleared before the first name is added.
bool ReadNames(const json& p, const char* key, std::vector<std::string>& out, std::string& e) {
  if (!p.contains(key)) return true;
  const json& a = p.at(key);
  if (!a.is_array()) return (e = std::string(key) + " must be a list of sprite names"), false;
  out.clear();
  for (const json& v : a) {
    if (!v.is_string()) return (e = std::string(key) + " must be a list of sprite names"), false;
    out.push_back(v.get<std::string>());
  }
  return true;
}

bool ApplyImageNumber(ImageNumber& n, const json& p, std::string& e) {
  if (!props::OnlyKeys(p, {"alignment", "size", "gap", "sprites"}, e)) return false;
  std::string alignment, sprites;
  if (!props::Read(p, "alignment", alignment, e) || !props::Read(p, "size", n.m_number_size, e) ||
      !props::Read(p, "gap", n.m_number_gap, e) || !props::Read(p, "sprites", sprites, e))
    return false;
  // An empty alignment means CENTER; other words, including lower-case ones such as "left", are
  // rejected.
  if (alignment == "RIGHT")
    n.alignment = ImageNumber::NUMBER_ALIGNMENT::RIGHT;
  else if (alignment == "LEFT")
    n.alignment = ImageNumber::NUMBER_ALIGNMENT::LEFT;
  else if (alignment.empty() || alignment == "CENTER")
    n.alignment = ImageNumber::NUMBER_ALIGNMENT::CENTER;
  else
    return (e = "alignment must be RIGHT, CENTER or LEFT"), false;
  // An empty prefix is not passed on, so the component keeps its own digit sprites.
  if (!sprites.empty()) n.SetSpritePrefix(sprites);
  return true;
}

}  // namespace

void RegisterPlayComponents() {
  engine::ComponentRegistry::RegisterEngineComponents();
  QxBase::RegisterKitComponents();
  // One name stands for the whole set, since all play types are registered in the same pass.
  if (ComponentRegistry::IsRegistered("GameMapManager")) return;
  ComponentRegistry::RegisterType<ImageNumber>("ImageNumber", ApplyImageNumber);
  ComponentRegistry::RegisterType<GameMapTile>(
      "GameMapTile", [](GameMapTile& t, const json& p, std::string& e) {
        if (!props::OnlyKeys(p, {"sprites"}, e)) return false;
        std::vector<std::string> names;
        if (!ReadNames(p, "sprites", names, e)) return false;
        // The list is all or nothing: no names keeps the tile's own sprites, four replace them by
        // position (index 2 is the playable one), and three are an error.
        if (!names.empty() && names.size() != 4)
          return (e = "sprites must name lower back, upper back, playable and obstacle"), false;
        for (size_t i = 0; i < names.size(); ++i) t.m_sprite_map_tiles[i] = names[i];
        return true;
      });
  ComponentRegistry::RegisterType<GameBlockManager>(
      "GameBlockManager", [](GameBlockManager& m, const json& p, std::string& e) {
        // The unknown-key check comes first, so a misspelt key fails before the sprite list is
        // touched.
        return props::OnlyKeys(p, {"block_sprites"}, e) &&
               ReadNames(p, "block_sprites", m.m_sprite_block_tiles, e);
      });
  ComponentRegistry::RegisterType<ExplosionParticles>(
      "ExplosionParticles", [](ExplosionParticles& x, const json& p, std::string& e) {
        return props::OnlyKeys(p, {"play_gap"}, e) && props::Read(p, "play_gap", x.m_play_gap, e);
      });
  Plain<GameMapManager>("GameMapManager");
  Plain<GameBlockTile>("GameBlockTile");
  Plain<GameBlock>("GameBlock");
  Plain<HintEffect>("HintEffect");
  Plain<InGameUI>("InGameUI");
  Plain<SceneInGame>("SceneInGame");
  Plain<TutorialClassic>("TutorialClassic");
  Plain<BackgroundEffect>("BackgroundEffect");
  Plain<DiceAnimation>("DiceAnimation");
  Plain<PlaySoundAnimation>("PlaySoundAnimation");
}

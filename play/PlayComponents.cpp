/*
 * Ties component class names to C++ types and to the code that reads their JSON properties, so a
 * view template can create and configure them by name. Each reader gets the component, its JSON
 * object and an error string, and returns false with the string filled when a property is not
 * accepted. RegisterPlayComponents is the entry: engine components first, then the toolkit ones
 * where still absent, then the play components as one group behind a single check.
 */
#include "play/PlayComponents.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "kit/BezierManager.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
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

// The empty list of allowed keys makes any property an error, so a misspelt or misplaced one in a
// layout is reported instead of ignored.
bool NoProps(const json& p, std::string& e) {
  return props::OnlyKeys(p, {}, e);
}

// For components without settings: the type is registered under the given name with a reader that
// accepts only an empty property set.
template <class T>
void Plain(const char* name) {
  ComponentRegistry::RegisterType<T>(name, [](T&, const json& p, std::string& e) { return NoProps(p, e); });
}

// A missing key is a success and leaves out as it was, so the component's defaults survive. A
// present key replaces the whole list, even with an empty one. The failing returns use a comma
// expression: the message goes into e, then false is the result.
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

// The property supplies x and y only; z is kept from the value out already has. With out at (1, 2,
// 5) and a property read as 3 and 4, the result is (3, 4, 5).
bool ReadVec3(const json& p, const char* key, Vec3& out, std::string& e) {
  engine::Vec2 v = out.xy();
  if (!props::Read(p, key, v, e)) return false;
  out = Vec3(v.x, v.y, out.z);
  return true;
}

// A template because TweenPosition and TweenScale share these member names; ease is left to the
// callers since each tween has its own enum. The && chain stops at the first bad property, so
// fields before it are already set when this fails.
template <class Tween>
bool ReadTweenCommon(Tween& t, const json& p, std::string& e) {
  return props::Read(p, "time", t.m_time, e) && props::Read(p, "loop", t.m_loop, e) &&
         props::Read(p, "pingpong", t.m_pingpong, e) && props::Read(p, "on_awake", t.m_onAwake, e) &&
         ReadVec3(p, "from", t.m_from, e) && ReadVec3(p, "to", t.m_to, e);
}

void RegisterKitComponents() {
  // Each toolkit type has its own check, since another caller may have registered some of them and
  // not the rest.
  if (!ComponentRegistry::IsRegistered("TweenPosition"))
    ComponentRegistry::RegisterType<TweenPosition>(
        "TweenPosition", [](TweenPosition& t, const json& p, std::string& e) {
          if (!props::OnlyKeys(p, {"from", "to", "time", "loop", "pingpong", "on_awake", "ease"}, e))
            return false;
          std::string ease;
          if (!ReadTweenCommon(t, p, e) || !props::Read(p, "ease", ease, e)) return false;
          using E = TweenPosition::TWEEN_EASE_TYPE;
          // An empty ease and "linear" both fall through the chain and keep the m_ease_type the
          // tween already has; other unknown words are an error.
          if (ease == "spring")
            t.m_ease_type = E::Spring;
          else if (ease == "outCubic")
            t.m_ease_type = E::EaseOutCubic;
          else if (ease == "outBack")
            t.m_ease_type = E::EaseOutBack;
          else if (!ease.empty() && ease != "linear")
            return (e = "ease must be linear, spring, outCubic or outBack"), false;
          return true;
        });
  if (!ComponentRegistry::IsRegistered("TweenScale"))
    ComponentRegistry::RegisterType<TweenScale>(
        "TweenScale", [](TweenScale& t, const json& p, std::string& e) {
          if (!props::OnlyKeys(p, {"from", "to", "time", "loop", "pingpong", "on_awake", "ease"}, e))
            return false;
          std::string ease;
          if (!ReadTweenCommon(t, p, e) || !props::Read(p, "ease", ease, e)) return false;
          using E = TweenScale::TWEEN_EASE_TYPE;
          // Not the same set as for TweenPosition: inCubic and inOutSine are accepted here,
          // outBack is not.
          if (ease == "spring")
            t.m_ease_type = E::Spring;
          else if (ease == "outCubic")
            t.m_ease_type = E::EaseOutCubic;
          else if (ease == "inCubic")
            t.m_ease_type = E::EaseInCubic;
          else if (ease == "inOutSine")
            t.m_ease_type = E::EaseInOutSine;
          else if (!ease.empty() && ease != "linear")
            return (e = "ease must be linear, spring, outCubic, inCubic or inOutSine"), false;
          return true;
        });
  if (!ComponentRegistry::IsRegistered("Animator"))
    ComponentRegistry::RegisterType<engine::Animator>(
        "Animator",
        [](engine::Animator& a, const json& p, std::string& e) { return a.ApplyProperties(p, e); });
  if (!ComponentRegistry::IsRegistered("BezierManager")) Plain<BezierManager>("BezierManager");
  // The same properties as the screens' registration, whichever comes first.
  if (!ComponentRegistry::IsRegistered("ImageNumber"))
    ComponentRegistry::RegisterType<ImageNumber>(
        "ImageNumber", [](ImageNumber& n, const json& p, std::string& e) {
          if (!props::OnlyKeys(p, {"alignment", "size", "gap", "sprites"}, e)) return false;
          std::string alignment, sprites;
          if (!props::Read(p, "alignment", alignment, e) || !props::Read(p, "size", n.m_number_size, e) ||
              !props::Read(p, "gap", n.m_number_gap, e) || !props::Read(p, "sprites", sprites, e))
            return false;
          if (alignment == "RIGHT")
            n.alignment = ImageNumber::NUMBER_ALIGNMENT::RIGHT;
          else if (alignment == "LEFT")
            n.alignment = ImageNumber::NUMBER_ALIGNMENT::LEFT;
          else if (alignment.empty() || alignment == "CENTER")
            n.alignment = ImageNumber::NUMBER_ALIGNMENT::CENTER;
          else
            return (e = "alignment must be RIGHT, CENTER or LEFT"), false;
          if (!sprites.empty()) n.SetSpritePrefix(sprites);
          return true;
        });
}

}  // namespace

void RegisterPlayComponents() {
  engine::ComponentRegistry::RegisterEngineComponents();
  RegisterKitComponents();
  // GameMapManager stands for the whole group below: once it is registered the rest is taken as
  // done, so registering it alone elsewhere would leave the other play components out.
  if (ComponentRegistry::IsRegistered("GameMapManager")) return;
  ComponentRegistry::RegisterType<GameMapTile>(
      "GameMapTile", [](GameMapTile& t, const json& p, std::string& e) {
        if (!props::OnlyKeys(p, {"sprites"}, e)) return false;
        std::vector<std::string> names;
        if (!ReadNames(p, "sprites", names, e)) return false;
        // Either no names, which keeps the tile's own sprites, or exactly four. Their order is the
        // index into m_sprite_map_tiles: 0 lower back, 1 upper back, 2 playable, 3 obstacle.
        if (!names.empty() && names.size() != 4)
          return (e = "sprites must name lower back, upper back, playable and obstacle"), false;
        for (size_t i = 0; i < names.size(); ++i) t.m_sprite_map_tiles[i] = names[i];
        return true;
      });
  ComponentRegistry::RegisterType<GameBlockManager>(
      "GameBlockManager", [](GameBlockManager& m, const json& p, std::string& e) {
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

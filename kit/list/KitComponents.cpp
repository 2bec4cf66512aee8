/*
 * Connects template JSON to the toolkit's components by registering a type name with a function
 * that fills a fresh component from its entry. Each tween's function checks the keys, reads the
 * shared fields, then turns the ease name into that tween's own enum. A false return means
 * failure, and the reason travels back in the error string.
 */
#include "kit/list/KitComponents.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "kit/BezierManager.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
#include "kit/list/Custom_ScrollrectTemplates.h"

namespace QxBase {
namespace {

using engine::ComponentRegistry;
using nlohmann::json;
namespace props = engine::props;

// Writes to out only after a successful read, so a failure leaves it untouched. Templates give x
// and y; z is kept: [0, 40] read over (1, 2, 5) gives (0, 40, 5).
bool ReadVec3(const json& p, const char* key, Vec3& out, std::string& e) {
  engine::Vec2 v = out.xy();
  if (!props::Read(p, key, v, e)) return false;
  out = Vec3(v.x, v.y, out.z);
  return true;
}

// The && chain stops at the first failed read, leaving the fields before it already changed.
template <class Tween>
bool ReadTweenCommon(Tween& t, const json& p, std::string& e) {
  return props::Read(p, "time", t.m_time, e) && props::Read(p, "loop", t.m_loop, e) &&
         props::Read(p, "pingpong", t.m_pingpong, e) && props::Read(p, "on_awake", t.m_onAwake, e) &&
         ReadVec3(p, "from", t.m_from, e) && ReadVec3(p, "to", t.m_to, e);
}

bool ApplyTweenPosition(TweenPosition& t, const json& p, std::string& e) {
  if (!props::OnlyKeys(p, {"from", "to", "time", "loop", "pingpong", "on_awake", "ease"}, e)) return false;
  std::string ease;
  if (!ReadTweenCommon(t, p, e) || !props::Read(p, "ease", ease, e)) return false;
  using E = TweenPosition::TWEEN_EASE_TYPE;
  // An empty name or "linear" assigns nothing, so the tween keeps the ease type it already has.
  if (ease == "spring")
    t.m_ease_type = E::Spring;
  else if (ease == "outCubic")
    t.m_ease_type = E::EaseOutCubic;
  else if (ease == "outBack")
    t.m_ease_type = E::EaseOutBack;
  else if (!ease.empty() && ease != "linear")
    return (e = "ease must be linear, spring, outCubic or outBack"), false;
  return true;
}

bool ApplyTweenScale(TweenScale& t, const json& p, std::string& e) {
  if (!props::OnlyKeys(p, {"from", "to", "time", "loop", "pingpong", "on_awake", "ease"}, e)) return false;
  std::string ease;
  if (!ReadTweenCommon(t, p, e) || !props::Read(p, "ease", ease, e)) return false;
  using E = TweenScale::TWEEN_EASE_TYPE;
  // The accepted names differ from the position tween's: "outBack" is an error here.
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
}

}  // namespace

void RegisterKitComponents() {
  RegisterScrollrectComponents();
  // One name stands for all three registrations below, so keep them together.
  if (ComponentRegistry::IsRegistered("TweenPosition")) return;
  ComponentRegistry::RegisterType<TweenPosition>("TweenPosition", ApplyTweenPosition);
  ComponentRegistry::RegisterType<TweenScale>("TweenScale", ApplyTweenScale);
  ComponentRegistry::RegisterType<BezierManager>(
      "BezierManager",
      [](BezierManager&, const json& p, std::string& e) { return props::OnlyKeys(p, {}, e); });
}

}  // namespace QxBase

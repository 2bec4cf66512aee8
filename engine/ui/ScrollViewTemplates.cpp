/*
 * Fills components from JSON properties and registers them by type name. Each reader takes a
 * component, its JSON and an error string, and returns false once a step fails. Steps run in order
 * and stop at the first failure, so the component may then be partly filled.
 * RegisterScrollAndLayoutComponents ties the readers to their types.
 */
#include "engine/ui/ScrollViewTemplates.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHorizontal.h"
#include "engine/ui/LayoutVertical.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using json = nlohmann::json;

// In the order of TextAnchor, because ApplyLayoutGroup casts the index to the enum: MiddleCenter
// is 4 in both.
constexpr std::array<const char*, 9> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};

bool ApplyLayoutGroup(LayoutGroup& g, const json& p, std::string& e) {
  if (!props::OnlyKeys(p,
                       {"padding", "spacing", "child_alignment", "child_control_width",
                        "child_control_height", "child_force_expand_width", "child_force_expand_height"},
                       e) ||
      !props::Read(p, "spacing", g.spacing, e) ||
      !props::Read(p, "child_control_width", g.child_control_width, e) ||
      !props::Read(p, "child_control_height", g.child_control_height, e) ||
      !props::Read(p, "child_force_expand_width", g.child_force_expand_width, e) ||
      !props::Read(p, "child_force_expand_height", g.child_force_expand_height, e))
    return false;
  // The check comes first because operator[] on a const json must not be used with an absent key.
  if (p.contains("padding")) {
    const json& pad = p["padding"];
    // Exactly four integers pass; 1.5 is refused, not rounded.
    if (!pad.is_array() || pad.size() != 4 || !pad[0].is_number_integer() || !pad[1].is_number_integer() ||
        !pad[2].is_number_integer() || !pad[3].is_number_integer())
      return (e = "padding must be [left, right, top, bottom] in whole units"), false;
    // Brace initialisation follows Padding's field order: [1, 2, 3, 4] sets left 1, right 2, top 3
    // and bottom 4.
    g.padding = {pad[0].get<int>(), pad[1].get<int>(), pad[2].get<int>(), pad[3].get<int>()};
  }
  std::string anchor;
  if (!props::Read(p, "child_alignment", anchor, e)) return false;
  // An empty name leaves child_alignment as it was.
  if (!anchor.empty()) {
    size_t i = 0;
    while (i < kAnchors.size() && anchor != kAnchors[i]) ++i;
    // The comma expression sets the message first and then yields false.
    if (i == kAnchors.size()) return (e = "child_alignment '" + anchor + "' is not an anchor name"), false;
    g.child_alignment = TextAnchor(int(i));
  }
  return true;
}

bool ApplyLayoutElement(LayoutElement& l, const json& p, std::string& e) {
  return props::OnlyKeys(p,
                         {"ignore_layout", "min_width", "min_height", "preferred_width", "preferred_height",
                          "flexible_width", "flexible_height"},
                         e) &&
         props::Read(p, "ignore_layout", l.ignore_layout, e) && props::Read(p, "min_width", l.min_width, e) &&
         props::Read(p, "min_height", l.min_height, e) &&
         props::Read(p, "preferred_width", l.preferred_width, e) &&
         props::Read(p, "preferred_height", l.preferred_height, e) &&
         props::Read(p, "flexible_width", l.flexible_width, e) &&
         props::Read(p, "flexible_height", l.flexible_height, e);
}

bool ApplyAnimator(Animator& a, const json& p, std::string& e) {
  if (!props::OnlyKeys(p, {"controller", "default", "triggers"}, e)) return false;
  json own = p;
  // Removed from a copy, since p is const, so that ApplyProperties does not meet the type key.
  own.erase("type");
  return a.ApplyProperties(own, e);
}

}  // namespace

// The content and viewport strings are only stored here; ScrollView resolves them below its node
// on each lookup while the matching pointer is null.
bool ReadScrollViewProperties(ScrollView& s, const json& p, std::string& e) {
  std::string movement;
  if (!props::OnlyKeys(p,
                       {"vertical", "horizontal", "movement", "elasticity", "inertia", "deceleration_rate",
                        "content", "viewport"},
                       e) ||
      !props::Read(p, "vertical", s.vertical, e) || !props::Read(p, "horizontal", s.horizontal, e) ||
      !props::Read(p, "movement", movement, e) || !props::Read(p, "elasticity", s.elasticity, e) ||
      !props::Read(p, "inertia", s.inertia, e) ||
      !props::Read(p, "deceleration_rate", s.deceleration_rate, e) ||
      !props::Read(p, "content", s.content_path, e) || !props::Read(p, "viewport", s.viewport_path, e))
    return false;
  // Names are compared exactly, so Elastic with a capital is refused; an empty string keeps the
  // movement type the component had.
  if (movement == "elastic")
    s.movement_type = ScrollView::MovementType::Elastic;
  else if (movement == "clamped")
    s.movement_type = ScrollView::MovementType::Clamped;
  else if (movement == "unrestricted")
    s.movement_type = ScrollView::MovementType::Unrestricted;
  else if (!movement.empty())
    return (e = "movement must be elastic, clamped or unrestricted"), false;
  return true;
}

void RegisterScrollAndLayoutComponents() {
  // ScrollView stands for the whole set: once it is registered, a further call does nothing.
  if (ComponentRegistry::IsRegistered("ScrollView")) return;
  ComponentRegistry::RegisterType<ScrollView>("ScrollView", ReadScrollViewProperties);
  // The lambda passes the concrete group on as its LayoutGroup base, so both group types share one
  // reader.
  ComponentRegistry::RegisterType<VerticalLayoutGroup>(
      "VerticalLayoutGroup",
      [](VerticalLayoutGroup& g, const json& p, std::string& e) { return ApplyLayoutGroup(g, p, e); });
  ComponentRegistry::RegisterType<HorizontalLayoutGroup>(
      "HorizontalLayoutGroup",
      [](HorizontalLayoutGroup& g, const json& p, std::string& e) { return ApplyLayoutGroup(g, p, e); });
  ComponentRegistry::RegisterType<LayoutElement>("LayoutElement", ApplyLayoutElement);
  ComponentRegistry::RegisterType<Animator>("Animator", ApplyAnimator);
}

}  // namespace engine

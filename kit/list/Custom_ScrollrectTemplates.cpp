/*
 * Makes the recycling list available to view templates by registering it under a component name,
 * together with a reader that turns a JSON object into the list's settings. The reader takes the
 * list's own keys first, checks the ones with a fixed set of values, then hands the remaining keys
 * to the scroll view's reader. Curve names are resolved through a table that is also open to other
 * code by way of a lookup function. Registration has to run before a template can name the
 * component.
 */
#include "kit/list/Custom_ScrollrectTemplates.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/ui/ScrollViewTemplates.h"
#include "kit/list/Custom_Scrollrect.h"

namespace QxBase {
namespace {

using json = nlohmann::json;

// In the order of Define::TweenType.
constexpr std::array<std::string_view, 33> kTweenNames = {
    "immediate",     "linear",         "spring",          "easeInQuad",  "easeOutQuad",  "easeInOutQuad",
    "easeInCubic",   "easeOutCubic",   "easeInOutCubic",  "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint",   "easeOutQuint",   "easeInOutQuint",  "easeInSine",  "easeOutSine",  "easeInOutSine",
    "easeInExpo",    "easeOutExpo",    "easeInOutExpo",   "easeInCirc",  "easeOutCirc",  "easeInOutCirc",
    "easeInBounce",  "easeOutBounce",  "easeInOutBounce", "easeInBack",  "easeOutBack",  "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic"};

// Keys removed before the scroll view's reader sees the object. A setting newly read in ReadList
// belongs here too, or it is passed on as if it were the scroll view's.
constexpr std::array<const char*, 14> kListKeys = {"direction",
                                                   "spacing",
                                                   "padding",
                                                   "loop",
                                                   "scrollbar_active",
                                                   "scrollbar",
                                                   "snap",
                                                   "velocity_threshold",
                                                   "jump_to_offset",
                                                   "item_center_offset",
                                                   "use_cell_spacing",
                                                   "tween_type",
                                                   "tween_time",
                                                   "type"};

// Returns false with a message in e at the first bad value. Numbers and flags go straight into the
// list as they are read, so a failure can leave it partly configured.
bool ReadList(Custom_Scrollrect& list, const json& p, std::string& e) {
  using engine::props::Read;
  // Settings with named values are held as text until the name has been checked.
  std::string direction, scrollbar_active, tween;
  if (!Read(p, "direction", direction, e) || !Read(p, "spacing", list.m_Spacing, e) ||
      !Read(p, "loop", list.m_Loop, e) || !Read(p, "scrollbar_active", scrollbar_active, e) ||
      !Read(p, "scrollbar", list.m_scrollbar_path, e) || !Read(p, "snap", list.m_IsSnap, e) ||
      !Read(p, "velocity_threshold", list.m_VelocityThreshold, e) ||
      !Read(p, "jump_to_offset", list.m_JumpToOffset, e) ||
      !Read(p, "item_center_offset", list.m_ItemCenterOffset, e) ||
      !Read(p, "use_cell_spacing", list.m_UseCellSpacing, e) || !Read(p, "tween_type", tween, e) ||
      !Read(p, "tween_time", list.m_TweenTime, e))
    return false;
  if (direction == "horizontal")
    list.m_ScrollDirection = Custom_Scrollrect::ScrollDirection::Horizontal;
  else if (direction.empty() || direction == "vertical")
    list.m_ScrollDirection = Custom_Scrollrect::ScrollDirection::Vertical;
  else
    return (e = "direction must be vertical or horizontal"), false;
  if (scrollbar_active == "Always")
    list.m_ScrollbarActive = Custom_Scrollrect::ScrollbarActive::Always;
  else if (scrollbar_active == "Never")
    list.m_ScrollbarActive = Custom_Scrollrect::ScrollbarActive::Never;
  else if (scrollbar_active.empty() || scrollbar_active == "OnlyIfNeeded")
    list.m_ScrollbarActive = Custom_Scrollrect::ScrollbarActive::OnlyIfNeeded;
  else
    return (e = "scrollbar_active must be OnlyIfNeeded, Always or Never"), false;
  // An empty name keeps the curve the list already has, whereas an empty direction or
  // scrollbar_active sets the default.
  if (!tween.empty()) {
    const std::optional<Define::TweenType> type = TweenTypeByName(tween);
    if (!type) return (e = "tween_type '" + tween + "' is not a curve name"), false;
    list.m_TweenType = *type;
  }
  if (p.contains("padding")) {
    const json& pad = p["padding"];
    // The array and size tests come first because indexing a const array past its end is
    // undefined. A value written as 8.0 is refused, since it parses as a float.
    if (!pad.is_array() || pad.size() != 4 || !pad[0].is_number_integer() || !pad[1].is_number_integer() ||
        !pad[2].is_number_integer() || !pad[3].is_number_integer())
      return (e = "padding must be [left, right, top, bottom] in whole units"), false;
    list.m_Padding = {pad[0].get<int>(), pad[1].get<int>(), pad[2].get<int>(), pad[3].get<int>()};
  }
  // What is left belongs to the scroll view.
  json view = p;
  for (const char* key : kListKeys) view.erase(key);
  return engine::ReadScrollViewProperties(list, view, e);
}

}  // namespace

// The match is exact and case-sensitive: "easeInQuad" sits at index 3 and gives TweenType(3),
// while "EaseInQuad" gives nullopt. The table must therefore keep the enum's order.
std::optional<Define::TweenType> TweenTypeByName(std::string_view name) {
  for (size_t i = 0; i < kTweenNames.size(); ++i)
    if (kTweenNames[i] == name) return Define::TweenType(int(i));
  return std::nullopt;
}

void RegisterScrollrectComponents() {
  using engine::ComponentRegistry;
  // Makes repeated calls harmless.
  if (ComponentRegistry::IsRegistered("Custom_Scrollrect")) return;
  ComponentRegistry::RegisterType<Custom_Scrollrect>("Custom_Scrollrect", ReadList);
}

}  // namespace QxBase

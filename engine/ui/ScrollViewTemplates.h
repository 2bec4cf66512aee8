#pragma once
// Lets view templates create scroll views, layout groups, layout elements and animators:
//   {"type": "ScrollView", "vertical": true, "horizontal": false, "movement": "elastic", "elasticity": 0.1,
//    "inertia": true, "deceleration_rate": 0.135, "content": "Viewport/Content", "viewport": "Viewport"}
//   {"type": "VerticalLayoutGroup", "padding": [left, right, top, bottom], "spacing": 10,
//    "child_alignment": "UpperLeft", "child_control_width": true, "child_control_height": true,
//    "child_force_expand_width": true, "child_force_expand_height": true}   (HorizontalLayoutGroup alike)
//   {"type": "LayoutElement", "min_width": 0, "min_height": 185, "preferred_width": -1, ...}
//   {"type": "Animator", "controller": "Anim/Popup"}  (or "default" and "triggers", see Animator.h)
// Called once by ComponentRegistry::RegisterEngineComponents; idempotent.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class ScrollView;

void RegisterScrollAndLayoutComponents();
// The "ScrollView" entry's properties, for components built on the scroll view.
bool ReadScrollViewProperties(ScrollView& view, const nlohmann::json& props, std::string& error);

}  // namespace engine

#pragma once
// Lets view templates create the recycling list:
//   {"type": "Custom_Scrollrect", "direction": "vertical", "spacing": 0, "padding": [0, 0, 20, 30],
//    "loop": false, "scrollbar_active": "OnlyIfNeeded", "scrollbar": "Scrollbar", "snap": true,
//    "velocity_threshold": 200, "jump_to_offset": 0, "item_center_offset": 0, "use_cell_spacing": false,
//    "tween_type": "easeOutCubic", "tween_time": 0.25,
//    "movement": "elastic", "inertia": true, "deceleration_rate": 0.135, "content": "Viewport/Content"}
// The keys after tween_time are the scroll view's own (see engine/ui/ScrollViewTemplates.h); the list sets
// the view's vertical and horizontal flags from its direction. Row kinds read their identifier with
// Custom_Scrollrect_Item::ReadProperties ({"identifier": "theme"}). Idempotent.
#include <optional>
#include <string_view>

#include "kit/Define.h"

namespace QxBase {

void RegisterScrollrectComponents();
// A TweenType by its name ("easeOutBack"); nullopt for an unknown name.
std::optional<Define::TweenType> TweenTypeByName(std::string_view name);

}  // namespace QxBase

#pragma once
// Lines the active children up from the left of the node's rectangle to the right.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace engine

#pragma once
// Stacks the active children from the top of the node's rectangle downward.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine

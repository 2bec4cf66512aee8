/*
 * Searches from a node up through its parents for a live group that forbids interaction; a null
 * node is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Node* node) {
  for (const Node* n = node; n; n = n->parent())
    if (const auto* g = n->GetComponent<CanvasGroup>(); g && g->IsLive() && !g->interactable) return false;
  return true;
}

}  // namespace engine

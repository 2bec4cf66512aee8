#pragma once
// The idle rows of a recycling list, kept under the list's "Pool" child (which stays hidden). Rows leave
// the pool for the first request of their kind and come back when they scroll out of view; a row is never
// destroyed here.
#include "engine/scene/Component.h"
#include "kit/SmallList.h"

namespace engine {
class Node;
}

namespace QxBase {

class Custom_Scrollrect_Item;

class Custom_Scrollrect_Pool : public engine::Component {
 public:
  SmallList<Custom_Scrollrect_Item*> m_List_PoolItem;

  // The first idle row of the template's kind (left under the pool: the list moves it), or a new row built
  // from the template under `parent`; nullptr when the template cannot be built.
  Custom_Scrollrect_Item* Get(const Custom_Scrollrect_Item* item_template, engine::Node* parent);
  // Takes a row back: under the pool, no indices, inactive.
  void Push(Custom_Scrollrect_Item* item);
  // Rows built so far by this pool (for tests and benchmarks: a warm list builds none).
  int CreatedCount() const { return m_created; }

 private:
  int m_created = 0;
};

}  // namespace QxBase

/*
 * Hands out rows by identifier: Get takes the first idle match from the front of the list, and
 * only when there is none instantiates the template path stored in the row template. Push puts a
 * row back under this component's node with its indices cleared, so the next user does not see its
 * former place.
 */
#include "kit/list/Custom_Scrollrect_Pool.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace QxBase {

Custom_Scrollrect_Item* Custom_Scrollrect_Pool::Get(const Custom_Scrollrect_Item* item_template,
                                                    engine::Node* parent) {
  if (!item_template) return nullptr;
  for (int i = 0; i < m_List_PoolItem.Count; ++i) {
    Custom_Scrollrect_Item* idle = m_List_PoolItem[i];
    if (idle && idle->m_Identifier == item_template->m_Identifier) {
      // Taken off the list before it is returned, so the same row cannot be handed out twice.
      m_List_PoolItem.RemoveAt(i);
      return idle;
    }
  }
  if (item_template->m_template_path.empty()) {
    engine::Log::Errorf("Scrollrect: the row template '{}' names no view template to build from",
                        item_template->m_Identifier);
    return nullptr;
  }
  engine::Node* built = engine::Templates::Instantiate(item_template->m_template_path, parent);
  Custom_Scrollrect_Item* item = Custom_Scrollrect_Item::Of(built);
  if (!item) {
    if (built) {
      engine::Log::Errorf("Scrollrect: {} has no row component", item_template->m_template_path);
      built->Destroy();
    }
    return nullptr;
  }
  ++m_created;
  // The path is copied so that the new row can itself serve as a template for Get.
  item->m_template_path = item_template->m_template_path;
  // A row kind named by the screen's template wins over whatever the file says.
  item->m_Identifier = item_template->m_Identifier;
  built->SetLocalPosition({0, 0});
  return item;
}

void Custom_Scrollrect_Pool::Push(Custom_Scrollrect_Item* item) {
  if (!item) return;
  m_List_PoolItem.Add(item);
  item->node()->SetParent(node());
  item->m_Index_Item = 0;
  item->m_Index_Data = 0;
  item->m_Active = false;
}

}  // namespace QxBase

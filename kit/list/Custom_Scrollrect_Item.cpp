/*
 * Builds row templates detached and stamps each with the path it came from, which the pool later
 * needs to make more rows of the same kind. A tap runs the kind's own action first and the list's
 * callback second.
 */
#include "kit/list/Custom_Scrollrect_Item.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/templates/Properties.h"
#include "engine/templates/Templates.h"

namespace QxBase {

void Custom_Scrollrect_Item::OnPointerClick(engine::PointerEventData&) {
  OnClickAction();
  if (m_OnPointerClick) m_OnPointerClick();
}

Custom_Scrollrect_Item* Custom_Scrollrect_Item::Of(const engine::Node* node) {
  return node ? node->GetComponent<Custom_Scrollrect_Item>() : nullptr;
}

std::unique_ptr<engine::Node> Custom_Scrollrect_Item::BuildTemplate(std::string_view path) {
  std::unique_ptr<engine::Node> built = engine::Templates::Build(path);
  if (!built) return nullptr;
  Custom_Scrollrect_Item* item = Of(built.get());
  if (!item) {
    engine::Log::Errorf("Scrollrect: the row template {} has no row component", path);
    // Returning here destroys the built tree, because the unique_ptr still owns it.
    return nullptr;
  }
  // Of returned a pointer into the tree, so it stays valid when ownership moves to the caller.
  item->m_template_path = std::string(path);
  return built;
}

bool Custom_Scrollrect_Item::ReadProperties(Custom_Scrollrect_Item& item, const nlohmann::json& props,
                                            std::string& error) {
  return engine::props::Read(props, "identifier", item.m_Identifier, error);
}

}  // namespace QxBase

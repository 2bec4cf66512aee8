#pragma once
// Base of every row kind of the recycling list. A row is built from a view template; rows of the same kind
// share an identifier, by which the list's pool hands an idle row back out. While a row is shown it knows
// its cell index (its place in the list, which repeats in loop mode) and its data index (the controller's
// row it shows).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Node;
}

namespace QxBase {

class Custom_Scrollrect_Item : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::string m_Identifier;  // the row kind
  int m_Index_Item = 0;      // cell index while shown, 0 in the pool
  int m_Index_Data = 0;      // data index while shown, 0 in the pool
  bool m_Active = false;
  std::function<void()> m_OnPointerClick;
  // The view template the row was built from: the pool builds a new row of this kind from it.
  std::string m_template_path;

  // What a tap on the row does for its kind (nothing here); m_OnPointerClick runs after it.
  virtual void OnClickAction() {}
  void Set_OnClick(std::function<void()> callback) { m_OnPointerClick = std::move(callback); }

  void OnPointerClick(engine::PointerEventData& event) override;

  // A row template for Add_Item: the template at `path`, built detached (its components sleep), with its
  // path written into its row component. nullptr (logged) when the file is missing or has no row component.
  static std::unique_ptr<engine::Node> BuildTemplate(std::string_view path);
  // The row component of a node, nullptr when it carries none.
  static Custom_Scrollrect_Item* Of(const engine::Node* node);

  // Reads the row properties every row kind shares ("identifier") from a template's component entry.
  static bool ReadProperties(Custom_Scrollrect_Item& item, const nlohmann::json& props, std::string& error);
};

}  // namespace QxBase

/*
 * Builds one panel on first use and refills it for either kind of view, so achievements and
 * leaderboards share the same nodes. Show records the kind, has EnsureBuilt make the nodes, then
 * writes the texts; Hide only deactivates the panel and keeps it for the next Show. The scene owns
 * the nodes while this object holds plain pointers to them, so a component on the root clears
 * those pointers when the root goes first.
 */
#include "services/LocalGameServiceViews.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Sits on the root node and tells the views when the scene drops the node first (at app exit).
class GameServiceViewsRoot : public engine::Component {
 public:
  engine::Node** root_slot = nullptr;
  engine::Node** view_slot = nullptr;
  ~GameServiceViewsRoot() override {
    if (root_slot) *root_slot = nullptr;
    if (view_slot) *view_slot = nullptr;
  }
};

}  // namespace

LocalGameServiceViews::~LocalGameServiceViews() {
  if (!m_root) return;
  // The component's slots point into this object. They are cleared first, or its destructor would
  // write through them after the members are gone.
  if (auto* marker = m_root->GetComponent<GameServiceViewsRoot>())
    marker->root_slot = marker->view_slot = nullptr;
  m_root->Destroy();
}

bool LocalGameServiceViews::EnsureBuilt() {
  if (m_view) return true;
  // One attempt per object: after a failed build, or once the scene has dropped the nodes, later
  // calls return false and do not build again.
  if (m_tried) return false;
  m_tried = true;
  engine::Scene* persistent = engine::SceneManager::Persistent();
  if (!persistent) return false;
  m_root = persistent->root()->CreateChild(kRootName);
  auto* marker = m_root->AddComponent<GameServiceViewsRoot>();
  marker->root_slot = &m_root;
  marker->view_slot = &m_view;
  m_view = engine::Templates::Instantiate("Services/GameServiceView", m_root);
  if (!m_view) {
    engine::Log::Error("GameService: no view Services/GameServiceView; the service's views are not drawn");
    return false;
  }
  m_view->SetActive(false);
  if (engine::Node* close = m_view->Find("Panel/Close"))
    if (auto* button = close->GetComponent<engine::Button>())
      m_close_link = button->onClick.Connect([this] { Hide(); });
  return true;
}

void LocalGameServiceViews::SetText(const char* path, const std::string& text) {
  if (engine::Node* node = m_view->Find(path))
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

void LocalGameServiceViews::Show(Kind kind, const std::string& player, const std::string& names,
                                 const std::string& values) {
  // Set before the build, so IsShowing and Showing report the view even when its template is
  // missing.
  m_kind = kind;
  if (!EnsureBuilt()) return;
  SetText("Panel/Title", kind == Kind::ACHIEVEMENTS ? "Achievements" : "Leaderboards");
  SetText("Panel/Player", player);
  SetText("Panel/Names", names);
  SetText("Panel/Values", values);
  m_view->SetActive(true);
  m_root->SetAsLastSibling();
}

void LocalGameServiceViews::Hide() {
  if (m_kind == Kind::NONE) return;
  m_kind = Kind::NONE;
  engine::Log::Info("GameService: view closed");
  if (m_view) m_view->SetActive(false);
}

std::string LocalGameServiceViews::Showing() const {
  switch (m_kind) {
    case Kind::ACHIEVEMENTS:
      return "achievements";
    case Kind::LEADERBOARDS:
      return "leaderboards";
    default:
      return "none";
  }
}

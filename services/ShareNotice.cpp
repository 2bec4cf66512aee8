/*
 * Keeps a single notice whose timer component holds both the message and the time left. Show
 * creates the node on first use and restarts the countdown; Update runs it down and hides the
 * view, and the nodes stay for the next message. Showing reads the timer, not the view.
 */
#include "services/ShareNotice.h"

#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"

namespace {

// Counts the notice's time down on the engine clock and hides it.
class ShareNoticeTimer : public engine::Component {
 public:
  double left = 0;
  std::string message;
  engine::Node* view = nullptr;
  engine::Connection state;  // the script state "share.notice", for as long as the notice exists

 protected:
  void Update(float dt) override {
    if (left <= 0) return;
    left -= dt;
    // The small tolerance stops a rounding remainder from keeping the notice up for one more
    // frame.
    if (left <= 1e-9) Hide();
  }

 public:
  void Hide() {
    left = 0;
    message.clear();
    if (view) view->SetActive(false);
  }
};

// Finds the notice by node name. Showing passes false, so asking for the text does not build
// anything.
ShareNoticeTimer* Timer(bool create) {
  engine::Node* root = engine::SceneManager::Persistent()->root()->Find("ShareNotice");
  if (!root) {
    if (!create) return nullptr;
    root = engine::SceneManager::Persistent()->root()->CreateChild("ShareNotice");
    auto* timer = root->AddComponent<ShareNoticeTimer>();
    timer->view = engine::Templates::Instantiate("Services/ShareNotice", root);
    if (!timer->view) engine::Log::Error("Share: no view Services/ShareNotice; the notice is not drawn");
    // Registered even when the template is missing, so scripts can still read the message.
    timer->state = engine::Automation::RegisterState("share.notice", [] { return ShareNotice::Showing(); });
    return timer;
  }
  return root->GetComponent<ShareNoticeTimer>();
}

}  // namespace

void ShareNotice::Show(const std::string& message) {
  ShareNoticeTimer* timer = Timer(true);
  if (!timer) return;
  timer->message = message;
  // A new message replaces the current one and gets the full time again; nothing is queued. It is
  // set before the view check, so Showing works without a view.
  timer->left = kSeconds;
  if (!timer->view) return;
  if (engine::Node* label = timer->view->Find("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText(message);
  timer->view->SetActive(true);
  timer->view->parent()->SetAsLastSibling();
}

std::string ShareNotice::Showing() {
  ShareNoticeTimer* timer = Timer(false);
  return timer && timer->left > 0 ? timer->message : std::string();
}

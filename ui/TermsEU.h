#pragma once
// The EU consent: a first page with the consent text, a check box, the privacy-policy link and OK; OK
// without the box ticked shows a second page that asks again (Yes: back to the first page, No: go on
// without it). Either way the answer is recorded and the game loads.
#include <vector>
#include "engine/scene/Component.h"

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"

namespace engine {
class Button;
class Node;
class Scene;
class Toggle;
}  // namespace engine

class TermsEU : public engine::Component, public engine::Bindable {
 public:
  static constexpr const char* kTemplate = "Scene/TermsEU";

  engine::Node* m_objFirstContents = nullptr;
  engine::Node* m_objSecondContents = nullptr;
  engine::Toggle* m_toggleAccept = nullptr;
  engine::Button* m_btnPolicy = nullptr;
  engine::Button* m_btnOK = nullptr;
  engine::Button* m_btnYes = nullptr;
  engine::Button* m_btnNo = nullptr;
  bool m_isAccept = false;

  bool Bind() override;
  void AddEvent();
  void RemoveEvent();
  void OnChangeAccept(bool isOn);
  void OnClickPolicy();
  void OnClickOK();
  void OnClickYes();
  void OnClickNo();
  void ShowContents(bool isFirst);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Connection> m_links;  // the controls, while the page is shown
};

void BuildTermsEUScene(engine::Scene& scene);

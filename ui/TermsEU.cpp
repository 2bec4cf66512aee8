/*
 * Drives the consent page for the listed European countries. Awake binds the template's nodes,
 * OnEnable shows the first panel and connects the controls, and OnDisable drops those connections.
 * The toggle keeps m_isAccept up to date, and OK reads it to choose between finishing and
 * switching panels. Finishing means storing the answer through TermsManager and then asking it to
 * load the next scene.
 */
#include "ui/TermsEU.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "services/StoreLinks.h"
#include "ui/TermsManager.h"
#include "ui/UIComponents.h"

bool TermsEU::Bind() {
  return engine::Binder(node(), "TermsEU")
      .Field(m_objFirstContents, "m_objFirstContents", "First")
      .Field(m_objSecondContents, "m_objSecondContents", "Second")
      .Field(m_toggleAccept, "m_toggleAccept", "First/Accept")
      .Field(m_btnPolicy, "m_btnPolicy", "First/Policy")
      .Field(m_btnOK, "m_btnOK", "First/OK")
      .Field(m_btnYes, "m_btnYes", "Second/Yes")
      .Field(m_btnNo, "m_btnNo", "Second/No")
      .Ok();
}

void TermsEU::Awake() {
  Bind();
}

void TermsEU::OnEnable() {
  ShowContents(true);
  AddEvent();
}

void TermsEU::OnDisable() {
  RemoveEvent();
}

// Controls that did not bind are skipped, so one missing button leaves the others connected; the
// connections live in m_links until RemoveEvent.
void TermsEU::AddEvent() {
  RemoveEvent();  // never twice
  if (m_toggleAccept)
    m_links.push_back(m_toggleAccept->onValueChanged.Connect(this, &TermsEU::OnChangeAccept));
  if (m_btnPolicy) m_links.push_back(m_btnPolicy->onClick.Connect(this, &TermsEU::OnClickPolicy));
  if (m_btnOK) m_links.push_back(m_btnOK->onClick.Connect(this, &TermsEU::OnClickOK));
  if (m_btnYes) m_links.push_back(m_btnYes->onClick.Connect(this, &TermsEU::OnClickYes));
  if (m_btnNo) m_links.push_back(m_btnNo->onClick.Connect(this, &TermsEU::OnClickNo));
}

void TermsEU::RemoveEvent() {
  m_links.clear();
}

void TermsEU::OnChangeAccept(bool isOn) {
  m_isAccept = isOn;
}

void TermsEU::OnClickPolicy() {
  engine::Device::OpenUrl(StoreLinks::PrivacyPage());
}

void TermsEU::OnClickOK() {
  // m_isAccept starts false, so OK pressed before the box was ever touched also leads to the
  // second panel.
  if (!m_isAccept) {
    ShowContents(false);
    return;
  }
  TermsManager::AcceptTermsEU();
  TermsManager::LoadIntro(this);
}

void TermsEU::OnClickYes() {
  ShowContents(true);
}

void TermsEU::OnClickNo() {
  // Recorded on this path too, so the question is not asked again.
  TermsManager::AcceptTermsEU();
  TermsManager::LoadIntro(this);
}

void TermsEU::ShowContents(bool isFirst) {
  if (m_objFirstContents) m_objFirstContents->SetActive(isFirst);
  if (m_objSecondContents) m_objSecondContents->SetActive(!isFirst);
}

void BuildTermsEUScene(engine::Scene& scene) {
  // Must precede Instantiate: the template names its components, and the registry has to know them
  // by then.
  RegisterUIComponents();
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
  if (!engine::Templates::Instantiate(TermsEU::kTemplate, canvas)) {
    // Without its page the consent cannot be asked; the game still starts, and asks again next time.
    engine::Log::Errorf("TermsEU: no page {}; loading the game", TermsEU::kTemplate);
    // With no page to run the sequence, a bare TermsManager component is added to carry it.
    TermsManager::LoadIntro(scene.root()->CreateChild("TermsManager")->AddComponent<TermsManager>());
  }
}

/*
 * Shows two documents with a check box each and finishes once both boxes are ticked. OnEnable
 * connects the boxes, fills the texts and starts a short sequence that sizes them after layout.
 * Both box handlers store their own flag and meet in CheckAgree, which records the consent and
 * schedules the next scene.
 */
#include "ui/TermsKR.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/TermsManager.h"
#include "ui/UIComponents.h"

namespace {

// A document that cannot be loaded is logged and shown as empty text, replacing whatever the
// template had there.
void ShowDocument(engine::Text* text, const char* asset) {
  if (!text) return;
  const auto document = engine::Assets::LoadText(asset);
  if (!document) engine::Log::Errorf("TermsKR: no document {}", asset);
  text->SetText(document ? *document : std::string());
}

// A document's rectangle (and the scroll content it is) takes the height of its laid-out text, so the whole
// document scrolls into view.
void FitHeight(engine::Text* text) {
  if (!text) return;
  // The width stays fixed at 550; only the height follows the text.
  text->size = {TermsKR::kTextWidth, text->PreferredHeight()};
}

// One frame later the layout knows the texts' sizes.
engine::Sequence SetTextHeight(engine::Text* used, engine::Text* personal) {
  co_await engine::WaitFrame();
  FitHeight(used);
  FitHeight(personal);
}

}  // namespace

bool TermsKR::Bind() {
  return engine::Binder(node(), "TermsKR")
      .Field(m_toggleUsed, "m_toggleUsed", "Used/Agree")
      .Field(m_togglePersonal, "m_togglePersonal", "Personal/Agree")
      .Field(m_textUsed, "m_textUsed", "Used/Scroll/Viewport/Content")
      .Field(m_textPersonal, "m_textPersonal", "Personal/Scroll/Viewport/Content")
      .Ok();
}

void TermsKR::Awake() {
  Bind();
}

void TermsKR::OnEnable() {
  AddButtonEvent();
  SetText();
}

void TermsKR::OnDisable() {
  RemoveButtonEvent();
}

void TermsKR::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_toggleUsed) m_links.push_back(m_toggleUsed->onValueChanged.Connect(this, &TermsKR::OnClidkUsed));
  if (m_togglePersonal)
    m_links.push_back(m_togglePersonal->onValueChanged.Connect(this, &TermsKR::OnClickPersonal));
}

void TermsKR::RemoveButtonEvent() {
  m_links.clear();
}

void TermsKR::SetText() {
  ShowDocument(m_textUsed, kTermsDocument);
  ShowDocument(m_textPersonal, kPersonalDocument);
  // Comes after both texts are set, because the sequence measures them on a later frame.
  engine::StartSequence(this, SetTextHeight(m_textUsed, m_textPersonal));
}

void TermsKR::OnClidkUsed(bool isOn) {
  m_agreeUsed = isOn;
  CheckAgree();
}

void TermsKR::OnClickPersonal(bool isOn) {
  m_agreePersonal = isOn;
  CheckAgree();
}

void TermsKR::CheckAgree() {
  // The order of ticking does not matter: the first box gives one true flag and returns here, the
  // second makes both true. Unticking a box before that clears its flag again.
  if (!m_agreeUsed || !m_agreePersonal) return;
  TermsManager::AcceptTermsKR();
  TermsManager::LoadIntro(this);
}

void BuildTermsKRScene(engine::Scene& scene) {
  RegisterUIComponents();
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
  if (!engine::Templates::Instantiate(TermsKR::kTemplate, canvas)) {
    engine::Log::Errorf("TermsKR: no page {}; loading the game", TermsKR::kTemplate);
    // Nothing is recorded on this path, so the consent is still due at the next check; the added
    // TermsManager only carries the loading sequence.
    TermsManager::LoadIntro(scene.root()->CreateChild("TermsManager")->AddComponent<TermsManager>());
  }
}

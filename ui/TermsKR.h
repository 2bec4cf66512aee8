#pragma once
// The Korean consent: the terms of use and the personal-information notice, each in a scroll area that
// fits the whole document, each with its check box. Ticking the second box completes the consent at once
// and the game loads; there is no OK button.
#include <vector>
#include "engine/scene/Component.h"

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"

namespace engine {
class Scene;
class Text;
class Toggle;
}  // namespace engine

class TermsKR : public engine::Component, public engine::Bindable {
 public:
  static constexpr const char* kTemplate = "Scene/TermsKR";
  static constexpr const char* kTermsDocument = "Tables/Korea term";
  static constexpr const char* kPersonalDocument = "Tables/Korea personal";
  static constexpr float kTextWidth = 550;

  engine::Toggle* m_toggleUsed = nullptr;
  engine::Toggle* m_togglePersonal = nullptr;
  engine::Text* m_textUsed = nullptr;
  engine::Text* m_textPersonal = nullptr;
  bool m_agreeUsed = false;
  bool m_agreePersonal = false;

  bool Bind() override;
  void AddButtonEvent();
  void RemoveButtonEvent();
  void OnClidkUsed(bool isOn);
  void OnClickPersonal(bool isOn);
  void CheckAgree();
  void SetText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Connection> m_links;  // the controls, while the page is shown
};

void BuildTermsKRScene(engine::Scene& scene);

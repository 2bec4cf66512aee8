/*
 * Decides from the device's country and a stored flag whether a consent is due, stores that flag
 * once it is given, and starts the delayed switch to the next scene.
 */
#include "ui/TermsManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Prefs.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"

bool TermsManager::IsNeedToAcceptTermsKR() {
  // A key that was never written reads as 0, which means not given.
  return engine::Device::Country() == "KR" && engine::Prefs::GetInt(m_keyTermsKR, 0) == 0;
}

bool TermsManager::IsNeedToAcceptTermsEU() {
  // An empty or unlisted code matches nothing, so no consent is asked; the comparison is
  // case-sensitive.
  const std::string country = engine::Device::Country();
  const bool listed = std::find(m_arrayEUCountryCode.begin(), m_arrayEUCountryCode.end(), country) !=
                      m_arrayEUCountryCode.end();
  return listed && engine::Prefs::GetInt(m_keyTermsEU, 0) == 0;
}

namespace {

engine::Sequence LoadIntroNextFrame() {
  co_await engine::WaitFrame();
  engine::SceneManager::Load("Intro");
}

}  // namespace

void TermsManager::LoadIntro(engine::Component* page) {
  engine::StartSequence(page, LoadIntroNextFrame());
}

void TermsManager::AcceptTermsKR() {
  engine::Prefs::SetInt(m_keyTermsKR, 1);
}

void TermsManager::AcceptTermsEU() {
  engine::Prefs::SetInt(m_keyTermsEU, 1);
}

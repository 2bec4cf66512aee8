#include "kit/FadeInOut.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

void FadeInOut::ShowFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                              std::function<void()> onCompleteFadeOut) {
  node()->SetActive(true);
  if (!IsLive()) {
    // Under an inactive parent the fade cannot run: switch at once rather than lose the caller's step.
    engine::Log::Errorf("FadeInOut '{}': not live, switching without a fade", node()->Path());
    if (onCompleteFadeIn) onCompleteFadeIn();
    if (onCompleteFadeOut) onCompleteFadeOut();
    return;
  }
  engine::StartSequence(this,
                        PlayFadeInOut(fadetime, std::move(onCompleteFadeIn), std::move(onCompleteFadeOut)));
}

void FadeInOut::SetState(FADE_TYPE type) {
  if (m_state_receiver) m_state_receiver->SetFadeType(type);
}

void FadeInOut::Draw(float alpha) {
  m_alpha = alpha;
  if (img_fade) img_fade->SetColor(0, 0, 0, alpha);
}

engine::Sequence FadeInOut::PlayFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                                          std::function<void()> onCompleteFadeOut) {
  if (fadetime <= 0) engine::Log::Errorf("FadeInOut: fade time {} is not positive", fadetime);
  // A non-positive time fades in one frame each way instead of dividing by zero.
  auto step = [fadetime] { return fadetime > 0 ? engine::Time::DeltaTime() / fadetime : 1.0f; };
  SetState(FADE_TYPE::FADE_IN);
  float a = 0;
  do {
    a += step();
    Draw(a);
    co_await engine::WaitFrame();
  } while (a < 1);
  if (onCompleteFadeIn) onCompleteFadeIn();  // the screen behind the black is switched here
  SetState(FADE_TYPE::FADE_OUT);
  co_await engine::WaitFrame();
  while (a > 0) {
    a -= step();
    Draw(a);
    co_await engine::WaitFrame();
  }
  if (onCompleteFadeOut) onCompleteFadeOut();
  SetState(FADE_TYPE::NONE);
  node()->SetActive(false);
}

#include "play/BackgroundEffect.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "kit/TweenPosition.h"

void BackgroundEffect::Start() {
  if (!m_tween_posi) m_tween_posi = node()->GetComponent<TweenPosition>();
  engine::StartSequence(this, StartSequence());
}

engine::Sequence BackgroundEffect::StartSequence() {
  OnCompleteTween();
  // The tween's callback is one-shot: it moves the decoration once, after the first pass.
  if (m_tween_posi) m_tween_posi->m_action_complete = [this] { OnCompleteTween(); };
  co_await engine::WaitSeconds(engine::Random::Range(0.0f, 10.0f));
  if (m_tween_posi) m_tween_posi->Play();
}

void BackgroundEffect::OnCompleteTween() {
  node()->SetLocalPosition({engine::Random::Range(-250.0f, 251.0f), 0});
}

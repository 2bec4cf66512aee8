#pragma once
// The full-screen fade to black between screens: the screen darkens over `fadetime` seconds, the caller's
// switch runs while it is black, then it clears again over `fadetime`. The fade object (this component's
// node) is active only while a fade runs.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

// Phase of the running fade, as the screen manager keeps it (`UIManager::m_fade_type`).
enum class FADE_TYPE { NONE = 0, FADE_IN = 1, FADE_OUT = 2 };

// Whoever keeps the fade phase (the screen manager) implements this.
class IFadeStateReceiver {
 public:
  virtual ~IFadeStateReceiver() = default;
  virtual void SetFadeType(FADE_TYPE type) = 0;
};

// The full-screen image the fade draws with (bound by the screen manager to its image).
class IFadeImage {
 public:
  virtual ~IFadeImage() = default;
  virtual void SetColor(float r, float g, float b, float a) = 0;
};

class FadeInOut : public engine::Component {
 public:
  IFadeImage* img_fade = nullptr;

  void SetFadeStateReceiver(IFadeStateReceiver* receiver) { m_state_receiver = receiver; }

  // Activates the fade object and starts the fade; either callback may be empty.
  void ShowFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                     std::function<void()> onCompleteFadeOut);
  engine::Sequence PlayFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                                 std::function<void()> onCompleteFadeOut);

  // The alpha last drawn (tests and the frame dump read it).
  float alpha() const { return m_alpha; }

 private:
  void SetState(FADE_TYPE type);
  void Draw(float alpha);

  IFadeStateReceiver* m_state_receiver = nullptr;
  float m_alpha = 0;
};

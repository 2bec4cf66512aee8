#pragma once
// What the player sees while the game loads: the title art and a bar that fills over the loading wait,
// drawn from the first frame. It only watches the loading driver; it never changes what is loaded or when.
#include "engine/scene/Component.h"
#include "engine/templates/Binder.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine
class Intro;

class LoadingScreen : public engine::Component, public engine::Bindable {
 public:
  static constexpr const char* kTemplate = "Scene/Loading";

  Intro* m_intro = nullptr;
  engine::Image* m_img_progress = nullptr;

  bool Bind() override;
  // Share of the loading done, 0 to 1.
  float Progress() const;
  void ShowProgress();

 protected:
  void Awake() override;
  void Update(float dt) override;
};

// Dresses the loading scene (its driver already built) with the loading screen.
void BuildLoadingScreen(engine::Scene& scene);

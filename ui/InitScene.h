#pragma once
// The app's first scene: sets the frame rate, keeps the screen awake, tracks one finger only, and two
// frames later loads the consent scene the player still owes ("TermsKR", "TermsEU") or the loading scene
// "Intro".
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

class InitScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Init";

  static void LoadNextScene();
  // The scene that LoadNextScene loads now.
  static const char* NextSceneName();

 protected:
  void Awake() override;
  void Start() override;
};

void BuildInitScene(engine::Scene& scene);

#pragma once
// The loading scene's driver. When the scene starts it creates the data hubs and starts the ad, game-service
// and analytics facades; after a 3.3-second wait it runs the start-up load (LoadJsonData), loads the
// settings, signs in when the player asked for it, shows the banner and opens "Main". Progress goes to the
// log as "Intro: ..." lines for scripted runs.
#include <cstdint>

#include "data/StartupLoad.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

class Intro : public engine::Component, public StartupLoad {
 public:
  static constexpr double kWaitSeconds = 3.3;
  static constexpr const char* kNextScene = "Main";

  bool IsLoaded() const { return m_loaded; }
  double WaitedSeconds() const { return m_waited; }

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void FinishLoading();
  bool m_started = false;
  bool m_loaded = false;
  uint64_t m_start_frame = 0;
  double m_waited = 0;
};

// Sets up the loading scene "Intro": a node with the Intro driver and a plain "Loading" child for the
// screens to dress later.
void BuildIntroScene(engine::Scene& scene);

#pragma once
// The loading scene's driver. As soon as the scene is loaded it creates the data hubs and starts the ad,
// game-service and analytics facades; after a 3.3-second wait it runs the start-up load (LoadJsonData), loads
// the settings, signs in when the player asked for it, shows the banner and opens "Main". Progress goes to
// the log as "Intro: ..." lines for scripted runs.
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
  // Seconds since the scene was loaded, on the engine's real-time clock: a long frame (the first one draws
  // the loading screen) counts in full, not cut to the longest frame step.
  double WaitedSeconds() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void FinishLoading();
  bool m_started = false;
  bool m_loaded = false;
  double m_start_time = 0;
};

// Sets up the loading scene "Intro": a node with the Intro driver and a plain "Loading" child for the
// screens to dress later.
void BuildIntroScene(engine::Scene& scene);

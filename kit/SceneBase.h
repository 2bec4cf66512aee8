#pragma once
// Base of every full screen of the main scene. A screen's show code runs in OnEnable (the screen manager
// activates it) and its hide code in OnDisable; the back key reaches the current screen when no popup is
// open. It sits in the toolkit so that stage play's in-game screen and the screens of ui/ share it without
// stage play knowing the screen side.
#include "engine/scene/Component.h"

class SceneBase : public engine::Component {
 public:
  // The device back key while this screen is current and no popup is open.
  virtual void AndroidBackKey() {}
};

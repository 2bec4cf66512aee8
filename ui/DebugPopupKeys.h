#pragma once
// Developer keys of the main scene, on with the developer entries (engine::App::DeveloperEntries):
// F6 opens the stage result, F7 the hint-stage popup (and so its chain), F8 the theme popup (F5 is stage
// play's clear-the-stage key), each over
// whatever is on screen, for the stage currently selected.
#include "engine/scene/Component.h"

class DebugPopupKeys : public engine::Component {
 public:
  static bool Enabled();

 protected:
  void Update(float dt) override;
};

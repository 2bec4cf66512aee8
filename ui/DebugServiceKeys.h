#pragma once
// Developer keys for the services, on where the other developer keys are (DebugPopupKeys::Enabled): F9
// saves the progress to the game service's saved game, F10 loads it back (the game then starts again from
// its loading screen), F11 opens the service's leaderboard view. No screen of the game does these.
#include "engine/scene/Component.h"

class DebugServiceKeys : public engine::Component {
 protected:
  void Update(float dt) override;
};

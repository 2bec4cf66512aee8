/*
 * Turns three key presses into calls on the game service, logging each one before it is made.
 */
#include "ui/DebugServiceKeys.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "services/GameServiceManager.h"

void DebugServiceKeys::Update(float /*dt*/) {
  GameServiceManager& service = GameServiceManager::Instance();
  if (engine::Input::KeyPressedThisFrame("F9")) {
    engine::Log::Info("Debug: F9 saves the progress to the cloud");
    service.SaveGame();
  }
  // Not an else branch: F9 and F10 pressed in the same frame call the save first, then the load.
  if (engine::Input::KeyPressedThisFrame("F10")) {
    engine::Log::Info("Debug: F10 loads the progress from the cloud");
    service.LoadGame();
  }
  if (engine::Input::KeyPressedThisFrame("F11")) {
    engine::Log::Info("Debug: F11 opens the leaderboards");
    service.ShowLeaderBoard();
  }
}

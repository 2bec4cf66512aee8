#pragma once
// Every scene of the game by name, and the one the app starts with.
namespace hexfit {

void RegisterScenes();
const char* StartScene();

}  // namespace hexfit

#pragma once
// Every scene of the game by name, and the one the app starts with.
namespace hexfit {

void RegisterScenes();
const char* StartScene();
// Start in the scene that prints the progress model and ends (the `--dump-progress` flag).
void RequestProgressDump();

}  // namespace hexfit

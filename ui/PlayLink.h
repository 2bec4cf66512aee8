#pragma once
// The few calls the screens make into stage play (GameManager's Init, StartGame and CloseGame, and the
// in-game screen placed in the main scene). They go through here so the screens build while stage play is
// still missing from the build: then each call only logs that stage play is absent.
namespace engine {
class Node;
}
class SceneBase;
class SceneInGame;

namespace play_link {

bool Available();
// Stage play's component classes for view templates (the in-game screen's layouts).
void RegisterComponents();
void InitGame();
void StartGame();
void RestartGame();
void CloseGame();
// Selects the stage and starts it on the in-game screen (the developer entry); false when it cannot.
bool OpenStageForDebug(int mode, int theme, int stage, bool daily);
// Adds the in-game screen (inactive) under `scene_root`; nullptr without stage play.
SceneBase* CreateSceneInGame(engine::Node* scene_root, SceneInGame** out);

}  // namespace play_link

#include "ui/PlayLink.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

// HEXFIT_WITH_PLAY is set by ui/CMakeLists.txt once the play library is part of the build.
#if defined(HEXFIT_WITH_PLAY) && __has_include("play/GameManager.h") &&             \
                                               __has_include("play/PlayDebug.h") && \
                                                             __has_include("play/PlayComponents.h")
#define HEXFIT_PLAY_LINKED 1
#include "play/GameManager.h"
#include "play/PlayComponents.h"
#include "play/PlayDebug.h"
#include "play/SceneInGame.h"
#else
#define HEXFIT_PLAY_LINKED 0
#endif

namespace play_link {

bool Available() {
  return HEXFIT_PLAY_LINKED != 0;
}

#if HEXFIT_PLAY_LINKED

void RegisterComponents() {
  RegisterPlayComponents();
}
void InitGame() {
  GameManager::Instance()->Init();
}
void StartGame() {
  GameManager::Instance()->StartGame();
}
void RestartGame() {
  GameManager::Instance()->RestartGame();
}
void CloseGame() {
  GameManager::Instance()->CloseGame();
}
// The leading :: is needed: without it the name would find this very function and call itself
// without end.
bool OpenStageForDebug(int mode, int theme, int stage, bool daily) {
  return ::OpenStageForDebug(mode, theme, stage, daily);
}

SceneBase* CreateSceneInGame(engine::Node* scene_root, SceneInGame** out) {
  engine::Node* n = scene_root->CreateChild("SceneInGame");
  // Switched off before the component is added, so the screen is not live while it is being put
  // together.
  n->SetActive(false);
  auto* scene = n->AddComponent<SceneInGame>();
  if (out) *out = scene;
  return scene;
}

#else

// Stays silent, unlike the game calls below.
void RegisterComponents() {}
void InitGame() {
  engine::Log::Info("Play: stage play is not in this build (GameManager.Init)");
}
void StartGame() {
  engine::Log::Info("Play: stage play is not in this build (GameManager.StartGame)");
}
void RestartGame() {
  engine::Log::Info("Play: stage play is not in this build (GameManager.RestartGame)");
}
void CloseGame() {
  engine::Log::Info("Play: stage play is not in this build (GameManager.CloseGame)");
}
// Logs an error rather than an info line, because a stage was asked for explicitly and cannot be
// opened.
bool OpenStageForDebug(int, int, int, bool) {
  engine::Log::Error("Play: stage play is not in this build (--stage)");
  return false;
}
// Clears the caller's pointer too, so both results agree that there is no screen.
SceneBase* CreateSceneInGame(engine::Node*, SceneInGame** out) {
  if (out) *out = nullptr;
  return nullptr;
}

#endif

}  // namespace play_link

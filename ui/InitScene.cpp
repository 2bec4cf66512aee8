/*
 * Applies the device and input settings when the scene wakes, then moves on to the next scene from
 * a short sequence. The consent checks are made when that sequence ends, not when it starts, so
 * they see the state of that moment.
 */
#include "ui/InitScene.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "ui/TermsManager.h"

namespace {

engine::Sequence WaitTwoFramesThenLoad() {
  co_await engine::WaitFrame();
  co_await engine::WaitFrame();
  // Runs on the second frame after the start, once both waits are over.
  InitScene::LoadNextScene();
}

}  // namespace

void InitScene::Awake() {
  engine::Device::KeepScreenAwake(true);
  engine::Input::SetMultiTouchEnabled(false);
  engine::App::SetTargetFrameRate(60);
}

void InitScene::Start() {
  engine::StartSequence(this, WaitTwoFramesThenLoad());
}

const char* InitScene::NextSceneName() {
  // The Korean consent is asked first; at most one consent scene comes per start.
  if (TermsManager::IsNeedToAcceptTermsKR()) return "TermsKR";
  if (TermsManager::IsNeedToAcceptTermsEU()) return "TermsEU";
  return "Intro";
}

void InitScene::LoadNextScene() {
  // Asked once, so the scene in the log is the one that gets loaded.
  const char* next = NextSceneName();
  engine::Log::Infof("InitScene: country '{}', next {}", engine::Device::Country(), next);
  engine::SceneManager::Load(next);
}

void BuildInitScene(engine::Scene& scene) {
  scene.root()->CreateChild("InitScene")->AddComponent<InitScene>();
}

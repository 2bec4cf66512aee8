// An animation clip or an animator controller from the input: loaded as the game loads them and played on
// a node for a second of frames.
#include "FuzzSupport.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// The parity of the first byte picks a controller or a clip, and the rest is written as the asset
// file "Fuzz/Input", which is then loaded by name through the asset roots. The roots and the scene
// are set up once per process, while each input gets its own node under the scene's root and has
// it destroyed at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  static const bool ready = [] {
    engine::Assets::SetRoots({engine::Files::Join(fuzz::Scratch(), "assets"), HEXFIT_SOURCE_ASSETS});
    engine::SceneManager::Register("Fuzz", [](engine::Scene&) {});
    engine::SceneManager::Load("Fuzz");
    return true;
  }();
  (void)ready;
  const bool controller = data[0] % 2 == 1;
  fuzz::Put(controller ? "assets/Fuzz/Input.animator.json" : "assets/Fuzz/Input.anim.json",
            fuzz::Text(data + 1, size - 1));
  // Each input reuses the same asset name, so a clip cached from an earlier run would be played in
  // place of the new file.
  engine::AnimClip::ClearCache();
  engine::Node* node = engine::SceneManager::Active()->root()->CreateChild("Popup");
  auto* animator = node->AddComponent<engine::Animator>();
  if (controller) {
    if (animator->LoadController("Fuzz/Input")) {
      animator->SetTrigger("open");
      animator->SetTrigger("close");
    }
  } else if (auto clip = engine::AnimClip::Load("Fuzz/Input")) {
    animator->Play(clip);
  }
  for (int frame = 0; frame < 60; ++frame) engine::StepFrame(1.0f / 60.0f);
  node->Destroy();
  engine::StepFrame(1.0f / 60.0f);
  return 0;
}

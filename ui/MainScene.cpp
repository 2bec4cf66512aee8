#include "ui/MainScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "kit/FadeInOut.h"
#include "kit/TextImageManager.h"
#include "play/PlayComponents.h"
#include "play/SceneInGame.h"
#include "ui/DebugPopupKeys.h"
#include "ui/DebugServiceKeys.h"
#include "ui/DebugTestScreens.h"
#include "ui/FadeImage.h"
#include "ui/Main.h"
#include "ui/SoundManager.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kLayout = "Scene/Main";

// A node of the layout; a missing one is made empty so the scene still runs (and is logged).
engine::Node* Part(engine::Node* layout, const char* path) {
  if (engine::Node* n = layout->Find(path)) return n;
  engine::Log::Errorf("Main: the layout {} has no node '{}'", kLayout, path);
  return layout->CreateChild(path);
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
  RegisterUIComponents();
  DebugTestScreens::RegisterComponents();
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
  engine::Node* layout = engine::Templates::Instantiate(kLayout, canvas);
  if (!layout) layout = canvas->CreateChild("Main");
  // The layout's parts go straight under the canvas, so stage play finds "Canvas/Tutorial" (above the
  // screens, below the popups) and the fade's "last among its siblings" is the top of everything.
  while (layout->ChildCount() > 0) layout->Child(0)->SetParent(canvas);
  if (!canvas->Find("Tutorial")) {
    engine::Node* tutorial = canvas->CreateChild("Tutorial");
    if (engine::Node* popups = canvas->Find("PopupRoot"))
      tutorial->SetSiblingIndex(popups->GetSiblingIndex());
  }
  layout = canvas;

  auto* ui = layout->AddComponent<UIManager>();
  ui->m_obj_background_mode = Part(layout, "BackgroundMode");
  ui->m_trans_scene_root = Part(layout, "SceneRoot");
  ui->m_trans_popup_root = Part(layout, "PopupRoot");
  ui->m_trans_back = Part(layout, "PopupRoot/Back");
  ui->m_trans_back->SetActive(false);

  engine::Node* fade = Part(layout, "Fade");
  auto* fade_image = fade->AddComponent<FadeImage>();
  fade_image->image = fade->GetComponent<engine::Image>();
  ui->fadeInOut = fade->AddComponent<FadeInOut>();
  ui->fadeInOut->img_fade = fade_image;
  ui->fadeInOut->SetFadeStateReceiver(ui);
  fade->SetActive(false);

  // The in-game screen lives in the scene itself, first among the screens.
  engine::Node* in_game = ui->m_trans_scene_root->CreateChild("SceneInGame");
  in_game->SetActive(false);
  ui->scene_in_game = in_game->AddComponent<SceneInGame>();
  ui->m_scene_in_game_base = ui->scene_in_game;

  auto* sound = Part(layout, "Sound")->AddComponent<SoundManager>();
  sound->Bind();
  layout->AddComponent<TextImageManager>()->FillFromAtlasNames();

  layout->AddComponent<Main>();
  if (DebugPopupKeys::Enabled()) {
    layout->AddComponent<DebugPopupKeys>();
    layout->AddComponent<DebugServiceKeys>();
    layout->CreateChild("DebugScreens")->AddComponent<DebugTestScreens>();
  }
}

void RegisterMainScene() {
  RegisterUIComponents();
  DebugTestScreens::RegisterComponents();
  engine::SceneManager::Register("Main", BuildMainScene);
}

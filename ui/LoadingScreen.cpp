/*
 * Shows the loading driver's waiting time as a bar. The build function instantiates the view and
 * hands it the driver found under the scene root; each update then copies Progress into the bar.
 * The driver must be in the scene by then, or the bar stays empty.
 */
#include "ui/LoadingScreen.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/Intro.h"
#include "ui/UIComponents.h"

bool LoadingScreen::Bind() {
  return engine::Binder(node(), "LoadingScreen").Field(m_img_progress, "m_img_progress", "Bar/Fill").Ok();
}

void LoadingScreen::Awake() {
  Bind();
}

float LoadingScreen::Progress() const {
  // No driver reads as 0 and a finished one as 1; between them the waited time counts, so 1.65 of
  // 3.3 seconds gives 0.5.
  if (!m_intro) return 0;
  if (m_intro->IsLoaded()) return 1;
  return std::clamp(float(m_intro->WaitedSeconds() / Intro::kWaitSeconds), 0.0f, 1.0f);
}

void LoadingScreen::ShowProgress() {
  if (m_img_progress) m_img_progress->fill_amount = Progress();
}

void LoadingScreen::Update(float /*dt*/) {
  ShowProgress();
}

void BuildLoadingScreen(engine::Scene& scene) {
  // Registered first, because the template names these component types.
  RegisterUIComponents();
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
  engine::Node* view = engine::Templates::Instantiate(LoadingScreen::kTemplate, canvas);
  if (!view) return;  // logged by the template loader; the load itself goes on
  auto* screen = view->GetComponent<LoadingScreen>();
  if (!screen) return;
  if (engine::Node* driver = scene.root()->Find("Intro")) screen->m_intro = driver->GetComponent<Intro>();
  screen->ShowProgress();  // the first frame already shows where the load stands
}

#pragma once
// The main scene "Main": the canvas, the layout "Scene/Main" (backgrounds, the roots of the screens and
// popups, the backdrop, the fade and the sound sources), the screen manager, the sound manager, the title
// sprites, the in-game screen and the starter.
//
// The app wires it in with one call in its scene registration (it also registers the screens' and popups'
// component classes, so the template check knows them):
//   RegisterMainScene();
namespace engine {
class Scene;
}

void BuildMainScene(engine::Scene& scene);
// RegisterUIComponents() and SceneManager::Register("Main", BuildMainScene).
void RegisterMainScene();

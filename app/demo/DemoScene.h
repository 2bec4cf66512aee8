#pragma once
// A throw-away scene that shows the engine end to end: sprites, a line of text in each language, a button
// with a sound, a draggable block and a tween. It goes when the game's own main scene arrives.
namespace engine {
class Scene;
}

namespace demo {

void BuildDemoScene(engine::Scene& scene);

}  // namespace demo

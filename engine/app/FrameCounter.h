#pragma once
// The on-screen frame counter (F1): frames per second and milliseconds per frame in the top-left corner,
// refreshed twice a second so the label is not redrawn every frame.
#include <memory>

struct SDL_Renderer;

namespace engine {

class DrawList;
class Scene;
class Text;

class FrameCounter {
 public:
  FrameCounter();
  ~FrameCounter();
  void Toggle() { m_visible = !m_visible; }
  bool visible() const { return m_visible; }
  // Counts one frame of `dt` seconds.
  void Tick(double dt);
  void Draw(SDL_Renderer* renderer, DrawList& list);

 private:
  std::unique_ptr<Scene> m_overlay;  // a private tree so the label never shows in the game's scenes
  Text* m_text = nullptr;
  bool m_visible = false;
  double m_window = 0;
  int m_frames = 0;
};

}  // namespace engine

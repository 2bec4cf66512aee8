#pragma once
// The UI canvas: world space is layout units of a 720x1280 portrait reference, x right, y up, origin at the
// centre, scaled to fit the screen (window or offscreen frame) with letterboxing. A scene's UI lives under a
// root node named "Canvas" carrying this component.
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 720;
  static constexpr float kReferenceHeight = 1280;

  // The screen in pixels; set by the app when the window or frame size changes.
  static void SetScreenSize(int width, int height);
  static int ScreenWidth();
  static int ScreenHeight();
  // Screen pixels per layout unit.
  static float Scale();
  static Vec2 ScreenToWorld(Vec2 screen_px);
  static Vec2 WorldToScreen(Vec2 world);
  // The reference area in screen pixels (x, y = top-left corner, y down): outside it are the letterbox bars.
  static Rect ViewportPixels();
  // A world rectangle in screen pixels (x, y = top-left corner, y down).
  static Rect WorldRectToScreen(const Rect& world);

  // Creates the scene's "Canvas" root node with this component (or returns the existing one).
  static Node* CreateRoot(Node* scene_root);
};

}  // namespace engine

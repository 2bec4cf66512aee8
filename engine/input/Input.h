#pragma once
// Player input as the game reads it: one pointer (mouse and first finger unified; second fingers are
// ignored), held keys, the device back key. The app (or a headless script) feeds it; pointer events are
// dispatched to UI nodes as described in engine/ui/Pointer.h.
#include <string_view>

#include "engine/base/Vec2.h"

namespace engine {

class Node;

class Input {
 public:
  // Pixels the pointer must move from its press before a drag begins (default 10).
  static void SetDragThreshold(int px);
  static int DragThreshold();

  // Only the first finger is ever tracked; the setting exists so start-up code can state it (turning it on
  // is refused with a log line).
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled() { return false; }

  static bool AnyTouchHeld();
  static bool AnyKeyHeld();
  static bool KeyHeld(std::string_view name);
  // Keys pressed during the current frame ("Escape", "F1", "A"... as SDL names them).
  static bool KeyPressedThisFrame(std::string_view name);
  // The device back key (Esc on desktop) went down this frame.
  static bool BackPressed();
  static Vec2 PointerScreen();  // last pointer position in screen pixels
  static Vec2 PointerWorld();   // the same in canvas units
  // The node that received the current press (nullptr when none is held).
  static Node* PressedNode();

  // Feeding, by the app loop and the automation. Pointer positions in screen pixels.
  static void PointerDown(Vec2 screen_px, int pointer_id = 0);
  static void PointerMove(Vec2 screen_px, int pointer_id = 0);
  static void PointerUp(Vec2 screen_px, int pointer_id = 0);
  static void KeyDown(std::string_view name);
  static void KeyUp(std::string_view name);
  static void Back();
  // Called at the start of each frame: clears this-frame flags.
  static void BeginFrame();
  // Drops held state (scene changes, tests).
  static void Reset();

  // The top-most node under a world point that would take a press (nullptr when none).
  static Node* Raycast(Vec2 world);
};

}  // namespace engine

/*
 * Turns one pointer's positions and named keys into events for UI nodes and into state the game
 * can poll. A press raycasts the scenes and remembers, for each kind of event, the nearest handler
 * at or above the node hit; later moves and the release go to those remembered nodes, wherever the
 * pointer is by then. All state sits in one static InputState. BeginFrame has to run before a
 * frame's keys are fed, since it wipes the pressed keys and the back flag.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

struct PointerState {
  bool held = false;
  bool dragging = false;
  int id = 0;
  Vec2 press_screen;
  PointerEventData data;
  Node* press_node = nullptr;  // what the raycast hit
  Node* down_node = nullptr;   // where the handlers were found by bubbling
  Node* up_node = nullptr;
  Node* click_node = nullptr;
  Node* drag_node = nullptr;
  Node* begin_drag_node = nullptr;
  Node* end_drag_node = nullptr;
};

struct InputState {
  int drag_threshold = 10;
  PointerState pointer;
  Vec2 last_screen;
  std::vector<std::string> held_keys;
  std::vector<std::string> pressed_keys;
  bool back = false;
};

InputState& S() {
  static InputState s;
  return s;
}

// The first live component of the node that implements I; any further ones on the same node get
// nothing.
template <class I>
I* HandlerOn(Node* node) {
  for (const auto& c : node->components()) {
    if (!c->IsLive()) continue;
    if (auto* h = dynamic_cast<I*>(c.get())) return h;
  }
  return nullptr;
}

// The node of the first component implementing I, from `node` up through its ancestors.
template <class I>
Node* Bubble(Node* node) {
  for (Node* n = node; n; n = n->parent())
    if (HandlerOn<I>(n)) return n;
  return nullptr;
}

bool Contains(Node* root, const Node* target) {
  if (root == target) return true;
  for (int i = 0; i < root->ChildCount(); ++i)
    if (Contains(root->Child(i), target)) return true;
  return false;
}

// A remembered node may have been freed since the press: only nodes still in a scene get events.
bool StillLive(const Node* node) {
  if (!node) return false;
  // The walk compares addresses only and never reads `node`, which may point to freed memory.
  for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()})
    if (scene && Contains(scene->root(), node)) return true;
  return false;
}

// Looks the handler up again at send time, so a component that stopped being live since the press
// is passed over.
template <class I, class F>
void Send(Node* node, F&& call) {
  if (!StillLive(node)) return;
  if (I* h = HandlerOn<I>(node)) call(*h);
}

// Visits a parent before its children and siblings in order, each match overwriting `hit`, so the
// last one visited wins: a child over its parent, a later sibling over an earlier one. An inactive
// node, or one whose live CanvasGroup does not block raycasts, takes its whole subtree out of the
// search.
void RaycastTree(Node* node, Vec2 world, bool clipped, const Rect& clip, Node*& hit) {
  if (!node->IsActiveSelf()) return;
  if (auto* group = node->GetComponent<CanvasGroup>(); group && group->IsLive() && !group->blocks_raycasts)
    return;
  Rect inner = clip;
  bool inner_clipped = clipped;
  if (auto* mask = node->GetComponent<Mask>(); mask && mask->IsLive()) {
    // Nested masks narrow each other: the point must lie inside every live mask from the root down
    // to the widget's own node.
    inner = clipped ? Intersect(clip, mask->WorldClip()) : mask->WorldClip();
    inner_clipped = true;
  }
  if (!inner_clipped || inner.Contains(world)) {
    auto* w = node->GetComponent<Widget>();
    if (w && w->IsLive() && w->raycast_target && w->ContainsWorldPoint(world)) hit = node;
  }
  for (int i = 0; i < node->ChildCount(); ++i) RaycastTree(node->Child(i), world, inner_clipped, inner, hit);
}

void Track(PointerState& p, Vec2 screen) {
  const Vec2 world = Canvas::ScreenToWorld(screen);
  p.data.delta = world - p.data.world;
  p.data.position = screen;
  p.data.world = world;
  p.data.dragging = p.dragging;
  S().last_screen = screen;
}

}  // namespace

void Input::SetDragThreshold(int px) {
  // The threshold is compared squared, so a negative value would otherwise act like its positive
  // twin.
  S().drag_threshold = std::max(0, px);
}
int Input::DragThreshold() {
  return S().drag_threshold;
}

void Input::SetMultiTouchEnabled(bool enabled) {
  if (enabled) Log::Warning("Input: multi-touch is not supported; only the first finger is tracked");
}

bool Input::AnyTouchHeld() {
  return S().pointer.held;
}
bool Input::AnyKeyHeld() {
  return !S().held_keys.empty();
}
bool Input::KeyHeld(std::string_view name) {
  const auto& k = S().held_keys;
  return std::find(k.begin(), k.end(), name) != k.end();
}
bool Input::KeyPressedThisFrame(std::string_view name) {
  const auto& k = S().pressed_keys;
  return std::find(k.begin(), k.end(), name) != k.end();
}
bool Input::BackPressed() {
  return S().back;
}
Vec2 Input::PointerScreen() {
  return S().last_screen;
}
Vec2 Input::PointerWorld() {
  return Canvas::ScreenToWorld(S().last_screen);
}
Node* Input::PressedNode() {
  return S().pointer.held && StillLive(S().pointer.press_node) ? S().pointer.press_node : nullptr;
}

Node* Input::Raycast(Vec2 world) {
  Node* hit = nullptr;
  // The persistent scene goes last, so its nodes win over the active scene's at the same point.
  for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()})
    if (scene) RaycastTree(scene->root(), world, false, Rect{}, hit);
  return hit;
}

void Input::PointerDown(Vec2 screen, int pointer_id) {
  PointerState& p = S().pointer;
  if (p.held) return;  // single touch: a second finger is ignored
  p = PointerState{};
  p.held = true;
  p.id = pointer_id;
  p.press_screen = screen;
  p.data.world = Canvas::ScreenToWorld(screen);
  Track(p, screen);
  p.data.delta = {};
  p.data.press_world = p.data.world;
  p.data.pointer_id = pointer_id;
  p.press_node = Raycast(p.data.world);
  p.data.press_node = p.press_node;
  if (p.press_node) {
    // Each kind bubbles on its own, so a press on a button inside a draggable list can send the
    // click to the button and the drags to the list.
    p.down_node = Bubble<IPointerDownHandler>(p.press_node);
    p.up_node = Bubble<IPointerUpHandler>(p.press_node);
    p.click_node = Bubble<IPointerClickHandler>(p.press_node);
    p.drag_node = Bubble<IDragHandler>(p.press_node);
    p.begin_drag_node = Bubble<IBeginDragHandler>(p.press_node);
    p.end_drag_node = Bubble<IEndDragHandler>(p.press_node);
  }
  if (p.down_node) Send<IPointerDownHandler>(p.down_node, [&](auto& h) { h.OnPointerDown(p.data); });
}

void Input::PointerMove(Vec2 screen, int pointer_id) {
  PointerState& p = S().pointer;
  if (!p.held) {
    S().last_screen = screen;
    return;
  }
  if (pointer_id != p.id) return;
  Track(p, screen);
  if (!p.dragging) {
    const Vec2 moved = screen - p.press_screen;
    const float threshold = float(S().drag_threshold);
    // With the default of 10, a move of (6, 8) gives 100 <= 100 and is no drag yet; (7, 8) gives
    // 113 and starts one. Once begun, the drag lasts until release even if the pointer comes back.
    if (moved.x * moved.x + moved.y * moved.y <= threshold * threshold) return;
    p.dragging = true;
    p.data.dragging = true;
    if (p.begin_drag_node)
      Send<IBeginDragHandler>(p.begin_drag_node, [&](auto& h) { h.OnBeginDrag(p.data); });
  }
  if (p.drag_node) Send<IDragHandler>(p.drag_node, [&](auto& h) { h.OnDrag(p.data); });
}

void Input::PointerUp(Vec2 screen, int pointer_id) {
  PointerState& p = S().pointer;
  if (!p.held || pointer_id != p.id) return;
  Track(p, screen);
  // Cleared before the handlers run, so inside them AnyTouchHeld is false and PressedNode is null.
  p.held = false;
  if (p.up_node) Send<IPointerUpHandler>(p.up_node, [&](auto& h) { h.OnPointerUp(p.data); });
  if (!p.dragging && p.click_node) {
    // A click needs the release over the same clickable thing the press hit.
    Node* under = Raycast(p.data.world);
    if (under && Bubble<IPointerClickHandler>(under) == p.click_node)
      Send<IPointerClickHandler>(p.click_node, [&](auto& h) { h.OnPointerClick(p.data); });
  }
  if (p.dragging && p.end_drag_node)
    Send<IEndDragHandler>(p.end_drag_node, [&](auto& h) { h.OnEndDrag(p.data); });
  p.dragging = false;
}

void Input::KeyDown(std::string_view name) {
  InputState& s = S();
  if (!KeyHeld(name)) s.held_keys.emplace_back(name);
  if (!KeyPressedThisFrame(name)) s.pressed_keys.emplace_back(name);
  if (name == "Escape" || name == "AC Back") s.back = true;
}

void Input::KeyUp(std::string_view name) {
  // The key stays in pressed_keys until BeginFrame, so a tap that starts and ends within one frame
  // is still seen.
  auto& k = S().held_keys;
  k.erase(std::remove(k.begin(), k.end(), name), k.end());
}

void Input::Back() {
  S().back = true;
}

void Input::BeginFrame() {
  S().pressed_keys.clear();
  S().back = false;
}

void Input::Reset() {
  // Assigns over the static object, so references held by a running pointer call stay valid and
  // find null nodes. The press ends with no up or end-drag event, and a late PointerUp is ignored.
  // The drag threshold is a setting and survives.
  InputState& s = S();
  const int threshold = s.drag_threshold;
  s = InputState{};
  s.drag_threshold = threshold;
}

}  // namespace engine

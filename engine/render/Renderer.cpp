/*
 * Walks a node tree depth first and records its widgets' draw calls in a draw list, carrying clip
 * and alpha down the tree. DrawTree starts from the viewport clip, and DrawNode puts both values
 * back before it returns, so one sibling's mask or group does not affect the next. A separate
 * flag, raised by MarkContentChanged and cleared by TakeContentChanged, reports changed texture
 * content.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 ends at 15.6,
// which gives pixels 10 to 16, a width of 6.
SDL_Rect ToPixels(const Rect& px) {
  const int x0 = int(std::floor(px.x)), y0 = int(std::floor(px.y));
  const int x1 = int(std::ceil(px.x + px.w)), y1 = int(std::ceil(px.y + px.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

void SetClip(DrawList& list, const Rect& screen) {
  const SDL_Rect r = ToPixels(screen);
  list.SetClip(r.x, r.y, r.w, r.h);
}

void DrawNode(DrawContext& ctx, Node* node, const Rect& clip) {
  if (!node->IsActiveSelf()) return;
  const float alpha_before = ctx.alpha;
  Rect inner = clip;
  bool clip_changed = false;
  // Groups and masks are gathered before any widget draws, so they apply to this node's own
  // widgets wherever they stand in the component list.
  for (const auto& c : node->components()) {
    if (!c->IsLive()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      ctx.alpha *= group->alpha;
    } else if (auto* mask = dynamic_cast<Mask*>(c.get())) {
      inner = Intersect(inner, Canvas::WorldRectToScreen(mask->WorldClip()));
      clip_changed = true;
    }
  }
  if (ctx.alpha > 0 && inner.w > 0 && inner.h > 0) {
    if (clip_changed) SetClip(ctx.list(), inner);
    for (const auto& c : node->components()) {
      if (!c->IsLive()) continue;
      if (auto* w = dynamic_cast<Widget*>(c.get())) w->Draw(ctx);
    }
    for (int i = 0; i < node->ChildCount(); ++i) DrawNode(ctx, node->Child(i), inner);
    if (clip_changed) SetClip(ctx.list(), clip);
  }
  ctx.alpha = alpha_before;
}

}  // namespace

namespace {
// Starts true, so the first take reports a change.
bool g_content_changed = true;
}  // namespace

void Renderer::MarkContentChanged() {
  g_content_changed = true;
}

bool Renderer::TakeContentChanged() {
  const bool changed = g_content_changed;
  g_content_changed = false;
  return changed;
}

void Renderer::DrawTree(SDL_Renderer* renderer, DrawList& list, Node* root) {
  if (!renderer || !root) return;
  DrawContext ctx(renderer, list);
  const Rect viewport = Canvas::ViewportPixels();
  SetClip(list, viewport);
  DrawNode(ctx, root, viewport);
}

void Renderer::DrawScenes(SDL_Renderer* renderer, DrawList& list) {
  for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()})
    if (scene) DrawTree(renderer, list, scene->root());
}

}  // namespace engine

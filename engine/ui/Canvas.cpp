/*
 * Converts between screen pixels (y down) and centred layout units (y up) for a reference area
 * fitted into the screen. The conversions share the global screen size, so they follow the latest
 * SetScreenSize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
int g_width = int(Canvas::kReferenceWidth);
int g_height = int(Canvas::kReferenceHeight);
}  // namespace

void Canvas::SetScreenSize(int width, int height) {
  g_width = std::max(1, width);
  // A minimum of 1 keeps Scale above zero, which ScreenToWorld divides by.
  g_height = std::max(1, height);
}
int Canvas::ScreenWidth() {
  return g_width;
}
int Canvas::ScreenHeight() {
  return g_height;
}

float Canvas::Scale() {
  // The smaller ratio makes the whole area fit: a 1440x1280 screen gives min(2, 1) = 1, leaving
  // bars 360 pixels wide at the left and right.
  return std::min(float(g_width) / kReferenceWidth, float(g_height) / kReferenceHeight);
}

Rect Canvas::ViewportPixels() {
  const float s = Scale();
  const float w = kReferenceWidth * s, h = kReferenceHeight * s;
  return {(float(g_width) - w) * 0.5f, (float(g_height) - h) * 0.5f, w, h};
}

Vec2 Canvas::ScreenToWorld(Vec2 p) {
  const Rect vp = ViewportPixels();
  const float s = Scale();
  return {(p.x - vp.x) / s - kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - (p.y - vp.y) / s};
}

Vec2 Canvas::WorldToScreen(Vec2 w) {
  const Rect vp = ViewportPixels();
  const float s = Scale();
  return {vp.x + (w.x + kReferenceWidth * 0.5f) * s, vp.y + (kReferenceHeight * 0.5f - w.y) * s};
}

Rect Canvas::WorldRectToScreen(const Rect& r) {
  // World y runs up, so the top edge is yMax.
  const Vec2 top_left = WorldToScreen({r.x, r.yMax()});
  const float s = Scale();
  return {top_left.x, top_left.y, r.w * s, r.h * s};
}

Node* Canvas::CreateRoot(Node* scene_root) {
  if (!scene_root) return nullptr;
  if (Node* existing = scene_root->Find("Canvas")) return existing;
  Node* canvas = scene_root->CreateChild("Canvas");
  canvas->AddComponent<Canvas>();
  return canvas;
}

}  // namespace engine

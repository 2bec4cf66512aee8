/*
 * Averages the frame rate over windows of at least half a second and shows it through a small
 * scene tree of its own. Tick keeps counting while the counter is hidden; only the text update and
 * the drawing depend on visibility.
 */
#include "engine/app/FrameCounter.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

FrameCounter::FrameCounter() : m_overlay(std::make_unique<Scene>("FrameCounter")) {
  Node* panel = m_overlay->root()->CreateChild("Panel");
  // The offsets 130 and 24 are half the panel's 260x48 size, which puts its edges against the
  // corner.
  panel->SetLocalPosition({-Canvas::kReferenceWidth / 2 + 130, Canvas::kReferenceHeight / 2 - 24});
  auto* back = panel->AddComponent<Image>();
  back->size = {260, 48};
  back->color = {0, 0, 0, 0.6f};
  back->raycast_target = false;
  Node* label = panel->CreateChild("Label");
  m_text = label->AddComponent<Text>();
  m_text->size = {250, 48};
  m_text->font_size = 26;
  m_text->language = "EN";
  m_text->color = {0.5f, 1, 0.4f, 1};
  m_text->SetText("-- fps");
}

FrameCounter::~FrameCounter() = default;

void FrameCounter::Tick(double dt) {
  ++m_frames;
  m_window += dt;
  // For example, 16 ms frames close the window at frame 32 with 0.512 s, shown as 62.5 fps and
  // 16.0 ms.
  if (m_window < 0.5) return;
  if (m_visible)
    m_text->SetText(
        fmt::format("{:.1f} fps  {:.1f} ms", double(m_frames) / m_window, 1000.0 * m_window / m_frames));
  m_window = 0;
  m_frames = 0;
}

void FrameCounter::Draw(SDL_Renderer* renderer, DrawList& list) {
  if (m_visible) Renderer::DrawTree(renderer, list, m_overlay->root());
}

}  // namespace engine

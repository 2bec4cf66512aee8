/*
 * Plays random input events against the live game, one frame's share per Step. Begin draws an
 * event and its length in frames, Step sends the pointer or key input for the current frame, and
 * Finish counts the event and compares a hash of the game's dump with the previous one. Failures
 * come from two places, the log sink and Finish, and both write m_failure, which ends the run. The
 * constructor and destructor bracket the run by adding and removing the sink and the quit
 * override.
 */
#include "engine/automation/Monkey.h"

#include <fmt/format.h>

#include <functional>

#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// The layout's canvas: x -360..360, y -640..640.
constexpr float kHalfWidth = 360, kHalfHeight = 640;

// Indexed like m_counts, so the order must match Kind.
const char* const kKindNames[] = {"taps", "drags", "backs", "idle spells"};

}  // namespace

Monkey::Monkey(int events, std::vector<std::string> allowed_errors)
    : m_left(events), m_allowed(std::move(allowed_errors)) {
  // The sink captures `this`, so the object must stay at one address and remove the sink when it
  // is destroyed.
  m_sink = Log::AddSink([this](LogLevel level, std::string_view line) {
    // The first failure is kept; later errors do not replace it.
    if (level != LogLevel::Error || !m_failure.empty()) return;
    for (const auto& fragment : m_allowed)
      if (line.find(fragment) != std::string_view::npos) return;
    m_failure = fmt::format("an error outside the allowed ones after {} events: {}",
                            m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3], line);
  });
  App::SetQuitIgnored(true);
  // Gives the first event a state to be compared with.
  m_last = Fingerprint();
}

Monkey::~Monkey() {
  Log::RemoveSink(m_sink);
  App::SetQuitIgnored(false);
}

// Without a usable button, a button request falls through to a random canvas point.
Vec2 Monkey::RandomPoint(bool on_button) const {
  if (on_button) {
    std::vector<Button*> buttons;
    for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()})
      if (scene) scene->root()->CollectInTree(buttons);
    std::erase_if(buttons, [](Button* b) { return !b->interactable() || !b->node()->IsActiveInTree(); });
    if (!buttons.empty()) {
      Button* b = buttons[size_t(Random::Range(0, int(buttons.size())))];
      const Widget* w = b->node()->GetComponent<Widget>();
      return w ? w->WorldRect().Center() : b->node()->WorldPosition();
    }
  }
  return {Random::Range(-kHalfWidth, kHalfWidth), Random::Range(-kHalfHeight, kHalfHeight)};
}

void Monkey::Begin() {
  const int roll = Random::Range(0, 100);
  // Out of 100 rolls, 50 are taps, 30 drags, 10 backs and 10 idle spells; a roll of 85 gives Back.
  m_kind = roll < 50 ? Kind::Tap : roll < 80 ? Kind::Drag : roll < 90 ? Kind::Back : Kind::Idle;
  m_frame = 0;
  switch (m_kind) {
    case Kind::Tap:
      m_from = Canvas::WorldToScreen(RandomPoint(Random::Range(0, 3) == 0));
      m_frames = 2;
      break;
    case Kind::Drag:
      m_from = Canvas::WorldToScreen(RandomPoint(Random::Range(0, 3) == 0));
      m_to = Canvas::WorldToScreen(RandomPoint(false));
      // The drawn number is the count of moves; the 2 added frames are the press and the release.
      m_frames = Random::Range(3, 12) + 2;
      break;
    case Kind::Back:
      m_frames = 1;
      break;
    case Kind::Idle:
      m_frames = Random::Range(5, 45);  // now and then long enough for a fade or a popup to open
      break;
  }
  m_busy = true;
}

bool Monkey::Step() {
  if (!m_failure.empty()) return false;
  if (!m_busy) {
    if (m_left <= 0) return false;
    Begin();
  }
  const int last = m_frames - 1;
  switch (m_kind) {
    case Kind::Tap:
      if (m_frame == 0)
        Input::PointerDown(m_from);
      else
        Input::PointerUp(m_from);
      break;
    case Kind::Drag:
      if (m_frame == 0) {
        Input::PointerDown(m_from);
      } else if (m_frame < last) {
        // With m_frames 5, last is 4: frame 0 presses, frames 1 to 3 move to 1/3, 2/3 and the full
        // way, and frame 4 releases at m_to.
        const float t = float(m_frame) / float(last - 1);
        Input::PointerMove(m_from + (m_to - m_from) * t);
      } else {
        Input::PointerUp(m_to);
      }
      break;
    case Kind::Back:
      Input::Back();
      break;
    case Kind::Idle:
      break;
  }
  if (++m_frame >= m_frames) Finish();
  // The call that completes the last event still returns true; the next one finds m_left at 0 and
  // returns false.
  return m_failure.empty();
}

void Monkey::Finish() {
  m_busy = false;
  --m_left;
  ++m_counts[int(m_kind)];
  const uint64_t now = Fingerprint();
  m_seen.insert(now);
  // A single changed fingerprint sets the count back to 0, so only an unbroken series reaches
  // kStuckEvents.
  m_unchanged = now == m_last ? m_unchanged + 1 : 0;
  m_last = now;
  if (m_unchanged >= kStuckEvents && m_failure.empty())
    m_failure =
        fmt::format("nothing changed for {} events in a row (scene {}, after {} events)", m_unchanged,
                    SceneManager::ActiveName(), m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3]);
}

uint64_t Monkey::Fingerprint() const {
  nlohmann::json state = Automation::Dump();
  // The clock and the frame count move on by themselves.
  state.erase("frame");
  state.erase("time");
  if (auto it = state.find("state"); it != state.end()) {
    // These two state values follow the clock as well; left in, they would make each fingerprint
    // differ and hide a stuck game.
    it->erase("app.frame");
    it->erase("app.time");
  }
  return std::hash<std::string>()(state.dump());
}

std::string Monkey::Summary() const {
  std::string out = fmt::format("{} events:", m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3]);
  for (int i = 0; i < 4; ++i) out += fmt::format("{} {} {}", i ? "," : "", m_counts[i], kKindNames[i]);
  return out + fmt::format("; {} different screens", m_seen.size());
}

}  // namespace engine

/*
 * Plays one clip at a time over the node and those below it. StartClip binds tracks to nodes,
 * applies time 0 and runs the events there; Update then advances the time, applies the values and
 * runs the events just passed. Handlers may start or stop clips from inside those calls, so
 * StartClip and Stop raise m_generation, and RunEvents compares it after each handler. A trigger
 * fired while the animator is not live waits in m_pending until OnEnable starts it.
 */
#include "engine/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

std::string NodePath(const Component* c) {
  return c->node() ? c->node()->Path() : std::string("(no node)");
}

}  // namespace

void Animator::SetDefaultClip(std::shared_ptr<const AnimClip> clip) {
  m_default = std::move(clip);
}

// Replaces an existing entry in place. Entries are never removed or reordered, so the index kept
// in m_pending stays valid.
void Animator::SetTriggerClip(std::string_view trigger, std::shared_ptr<const AnimClip> clip) {
  for (Trigger& t : m_triggers) {
    if (t.name == trigger) {
      t.clip = std::move(clip);
      return;
    }
  }
  m_triggers.push_back({std::string(trigger), std::move(clip)});
}

// A controller file goes through this same function first, so "default" and "triggers" given
// beside it override what it set. A failure rolls nothing back: clips set before the bad entry
// stay set.
bool Animator::ApplyProperties(const nlohmann::json& props, std::string& error) {
  if (!props.is_object()) {
    error = "Animator properties are not an object";
    return false;
  }
  if (props.contains("controller")) {
    if (!props["controller"].is_string()) {
      error = "Animator \"controller\" is not an asset path";
      return false;
    }
    const std::string path = props["controller"].get<std::string>();
    const auto file = Assets::Resolve(path, {".animator.json"});
    const auto text = file ? Files::ReadText(*file) : std::nullopt;
    if (!text) {
      error = "Animator controller not found: " + path;
      return false;
    }
    const nlohmann::json data = ParseJson(*text);
    if (data.is_discarded() || !data.is_object()) {
      error = "Animator controller " + path + ": not a JSON object";
      return false;
    }
    if (!ApplyProperties(data, error)) {
      error = "Animator controller " + path + ": " + error;
      return false;
    }
  }
  if (props.contains("default")) {
    if (!props["default"].is_string()) {
      error = "\"default\" is not an asset path";
      return false;
    }
    auto clip = AnimClip::Load(props["default"].get<std::string>());
    if (!clip) {
      error = "default clip " + props["default"].get<std::string>() + " did not load";
      return false;
    }
    SetDefaultClip(std::move(clip));
  }
  if (props.contains("triggers")) {
    const nlohmann::json& triggers = props["triggers"];
    if (!triggers.is_object()) {
      error = "\"triggers\" is not an object";
      return false;
    }
    for (auto it = triggers.begin(); it != triggers.end(); ++it) {
      if (!it.value().is_string()) {
        error = "trigger '" + it.key() + "' does not name a clip";
        return false;
      }
      auto clip = AnimClip::Load(it.value().get<std::string>());
      if (!clip) {
        error = "clip " + it.value().get<std::string>() + " of trigger '" + it.key() + "' did not load";
        return false;
      }
      SetTriggerClip(it.key(), std::move(clip));
    }
  }
  return true;
}

bool Animator::LoadController(std::string_view asset_path) {
  std::string error;
  // Wraps the path as template properties so that both ways of naming a controller share one
  // loader.
  if (ApplyProperties(nlohmann::json{{"controller", std::string(asset_path)}}, error)) return true;
  Log::Errorf("Animator '{}': {}", NodePath(this), error);
  return false;
}

void Animator::SetTrigger(std::string_view trigger) {
  SetTrigger(trigger, nullptr);
}

void Animator::SetTrigger(std::string_view trigger, std::function<void()> on_end) {
  for (size_t i = 0; i < m_triggers.size(); ++i) {
    if (m_triggers[i].name != trigger) continue;
    if (IsLive()) {
      m_pending = -1;
      m_pending_on_end = nullptr;
      StartClip(m_triggers[i].clip);
      // Stored after StartClip, which clears m_on_end.
      m_on_end = std::move(on_end);
    } else {
      // Only the latest trigger waits: a second one fired before the animator is live replaces the
      // first and its callback.
      m_pending = int(i);
      m_pending_on_end = std::move(on_end);
    }
    return;
  }
  Log::Errorf("Animator '{}': no trigger '{}'", NodePath(this), trigger);
}

void Animator::Play(std::shared_ptr<const AnimClip> clip) {
  m_pending = -1;
  m_pending_on_end = nullptr;
  if (clip)
    StartClip(std::move(clip));
  else
    Stop();
}

// m_clip and m_time are kept, so CurrentClip and ClipTime still report the stopped clip, and the
// nodes keep their last values. A waiting trigger is kept too. The end callback is dropped without
// being called.
void Animator::Stop() {
  ++m_generation;
  m_playing = false;
  m_on_end = nullptr;
}

// Holds one handler per name. An empty handler still claims its event: Dispatch then calls nothing
// and does not go on to the components.
void Animator::AddEventHandler(std::string name, std::function<void()> handler) {
  for (auto& h : m_handlers) {
    if (h.first == name) {
      h.second = std::move(handler);
      return;
    }
  }
  m_handlers.emplace_back(std::move(name), std::move(handler));
}

void Animator::RemoveEventHandler(std::string_view name) {
  for (size_t i = 0; i < m_handlers.size(); ++i) {
    if (m_handlers[i].first == name) {
      m_handlers.erase(m_handlers.begin() + long(i));
      return;
    }
  }
}

void Animator::OnEnable() {
  // Becoming live restarts: a waiting trigger first, else the default clip.
  if (m_pending >= 0) {
    const int pending = m_pending;
    // Cleared before the clip starts, so a handler run by an event at time 0 finds no trigger
    // waiting.
    m_pending = -1;
    StartClip(m_triggers[size_t(pending)].clip);
    m_on_end = std::move(m_pending_on_end);
    m_pending_on_end = nullptr;
  } else if (m_default) {
    StartClip(m_default);
  } else {
    Stop();
  }
}

void Animator::OnDisable() {
  Stop();
}

// A null clip leaves the animator stopped with no current clip.
void Animator::StartClip(std::shared_ptr<const AnimClip> clip) {
  ++m_generation;
  m_on_end = nullptr;
  m_clip = std::move(clip);
  m_time = 0;
  m_playing = m_clip != nullptr;
  if (!m_playing) return;
  Bind();
  Apply(0);
  // From -1, because RunEvents leaves out events at `from` itself. The first Update continues from
  // 0, so an event at 0 does not run twice, even in a clip of length 0.
  RunEvents(-1, 0);
}

// Keeps one binding per track, at the same index. A missing node is logged once per start and its
// track is skipped by Apply. The pointers are looked up only here, so bound nodes must outlive the
// playing of the clip.
void Animator::Bind() {
  m_bindings.clear();
  m_bindings.resize(m_clip->tracks.size());
  for (size_t i = 0; i < m_clip->tracks.size(); ++i) {
    const AnimTrack& track = m_clip->tracks[i];
    Node* target = node()->Find(track.path);
    if (!target) {
      Log::Errorf("Animator '{}': clip {} has no node '{}'", NodePath(this), m_clip->name, track.path);
      continue;
    }
    m_bindings[i].node = target;
    if (track.property == AnimProperty::Alpha) {
      m_bindings[i].group = target->GetComponent<CanvasGroup>();
      if (!m_bindings[i].group) m_bindings[i].group = target->AddComponent<CanvasGroup>();
    }
  }
}

void Animator::Apply(float time) {
  const AnimClip& clip = *m_clip;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const Binding& b = m_bindings[i];
    if (!b.node) continue;
    const AnimTrack& track = clip.tracks[i];
    const Vec2 v = track.Sample(time);
    switch (track.property) {
      case AnimProperty::Position:
        b.node->SetLocalPosition(v);
        break;
      case AnimProperty::Scale:
        b.node->SetLocalScale(v);
        break;
      case AnimProperty::Alpha:
        if (b.group) b.group->alpha = v.x;
        // Kept apart from the group's value so that alpha() can report it; it holds until another
        // alpha track on this node changes it.
        if (b.node == node()) m_alpha = v.x;
        break;
    }
  }
}

bool Animator::RunEvents(float from, float to) {
  if (m_clip->events.empty()) return true;
  const std::shared_ptr<const AnimClip> keep = m_clip;  // a handler may replace the clip
  const unsigned generation = m_generation;
  for (const AnimEvent& ev : keep->events) {
    if (ev.time > to) break;
    if (ev.time <= from) continue;
    Dispatch(ev.name);
    // The clip was replaced or stopped, so its remaining events are dropped and the caller must
    // not go on with it.
    if (generation != m_generation) return false;
  }
  return true;
}

void Animator::Dispatch(const std::string& name) {
  for (size_t i = 0; i < m_handlers.size(); ++i) {
    if (m_handlers[i].first == name) {
      std::function<void()> handler = m_handlers[i].second;  // the handler may remove itself
      if (handler) handler();
      return;
    }
  }
  bool handled = false;
  const auto& components = node()->components();
  // Goes by index and reads the size on each pass, because a receiver may add components and an
  // iterator would not survive the vector growing.
  for (size_t i = 0; i < components.size(); ++i) {
    if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(components[i].get())) {
      receiver->OnAnimationEvent(name);
      handled = true;
    }
  }
  if (!handled) Log::Warning("Animator '" + NodePath(this) + "': nobody handles the event '" + name + "'");
}

void Animator::Update(float dt) {
  if (!m_playing || !m_clip) return;
  const AnimClip& clip = *m_clip;
  const float before = m_time;
  m_time += dt;
  if (!clip.loop) {
    const bool ended = m_time >= clip.length;
    if (ended) m_time = clip.length;
    Apply(m_time);
    // Set before the events run, so a handler sees the clip as finished and can start another
    // without this update switching it off afterwards.
    if (ended) m_playing = false;
    const unsigned generation = m_generation;
    if (!RunEvents(before, m_time) || !ended || generation != m_generation || !m_on_end) return;
    // Moved to a local first, because the callback may fire a trigger that overwrites m_on_end
    // while it is still running.
    std::function<void()> on_end = std::move(m_on_end);
    m_on_end = nullptr;
    on_end();
    return;
  }
  if (m_time < clip.length) {
    Apply(m_time);
    RunEvents(before, m_time);
    return;
  }
  // Wrapped: the rest of this cycle's events, then the next cycle's up to the new time.
  m_time = std::fmod(m_time, clip.length);
  Apply(m_time);
  // With length 1, a step of 0.2 from 0.9 wraps to 0.1: events after 0.9 up to 1 run first, then
  // those from 0 to 0.1. A step longer than a whole cycle does not repeat events for the cycles it
  // skips.
  if (!RunEvents(before, clip.length)) return;
  RunEvents(-1, m_time);
}

}  // namespace engine

#pragma once
// Plays animation clips on its node's subtree. Named triggers ("open", "close") start their clip; an
// optional default clip plays whenever the animator becomes live (a looping title, a nudge), so switching
// the node off and on restarts it. Clip events call handlers by name: first those added with
// AddEventHandler, else every component of the animator's node implementing IAnimationEventReceiver.
//
// Timing: a clip starts at time 0 and its first keys are applied at once; each Update advances it by the
// frame's duration. A clip that is not looping stops on the first Update whose time reaches its length,
// with its last keys applied; its events at time t run on the first Update whose time reaches t (events
// at 0 run when it starts). Events run after the frame's values are applied, so a handler may hide the
// node, fire another trigger or disable the animator.
//
// Alpha tracks drive the CanvasGroup of their node (one is added when missing).
//
// A controller asset ("<root>/<path>.animator.json") names the clips:
//   {"default": "Anim/TitleLoop", "triggers": {"open": "Anim/PopupOpen", "close": "Anim/PopupClose"}}
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;
class Node;

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
 public:
  // Setup.
  void SetDefaultClip(std::shared_ptr<const AnimClip> clip);
  void SetTriggerClip(std::string_view trigger, std::shared_ptr<const AnimClip> clip);
  // Loads a controller asset; false (logged) when it or one of its clips is missing or malformed.
  bool LoadController(std::string_view asset_path);
  // Template properties: {"controller": "Anim/Popup"} and/or {"default": ..., "triggers": {...}}.
  bool ApplyProperties(const nlohmann::json& props, std::string& error);

  // Starts the trigger's clip now when live; otherwise when it next becomes live. An unknown trigger is
  // logged and ignored.
  void SetTrigger(std::string_view trigger);
  // The same, and `on_end` runs once when that clip ends (after its events); it is dropped when the clip is
  // replaced or stopped first. Looping clips never end.
  void SetTrigger(std::string_view trigger, std::function<void()> on_end);
  // Plays a clip directly (nullptr stops).
  void Play(std::shared_ptr<const AnimClip> clip);
  void Stop();

  void AddEventHandler(std::string name, std::function<void()> handler);
  void RemoveEventHandler(std::string_view name);

  bool IsPlaying() const { return m_playing; }
  const AnimClip* CurrentClip() const { return m_clip.get(); }
  float ClipTime() const { return m_time; }
  // The alpha last applied by a track of the animator's own node (1 when none).
  float alpha() const { return m_alpha; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  struct Binding {
    Node* node = nullptr;
    CanvasGroup* group = nullptr;
  };
  struct Trigger {
    std::string name;
    std::shared_ptr<const AnimClip> clip;
  };
  void StartClip(std::shared_ptr<const AnimClip> clip);
  void Bind();
  void Apply(float time);
  // Runs the events with from < time <= to (from < 0 takes those at 0 too). False when a handler replaced
  // or stopped the clip.
  bool RunEvents(float from, float to);
  void Dispatch(const std::string& name);

  std::shared_ptr<const AnimClip> m_default;
  std::vector<Trigger> m_triggers;
  std::vector<std::pair<std::string, std::function<void()>>> m_handlers;
  std::shared_ptr<const AnimClip> m_clip;
  std::vector<Binding> m_bindings;
  std::function<void()> m_on_end;          // of the playing clip
  std::function<void()> m_pending_on_end;  // of the waiting trigger
  int m_pending = -1;                      // trigger index waiting for the animator to become live
  float m_time = 0;
  float m_alpha = 1;
  bool m_playing = false;
  unsigned m_generation = 0;  // bumps whenever the playing clip is replaced or stopped
};

}  // namespace engine

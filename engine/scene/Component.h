#pragma once
// Behaviour attached to a node. Hooks, in order: Awake when the component first becomes live (its node is
// active in a live tree), OnEnable each time it becomes live, Start before its first Update, Update and
// LateUpdate every frame while live, OnDisable each time it stops being live, OnDestroy when it goes.
namespace engine {

class Node;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* node() const { return m_node; }
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in a live tree.
  bool IsLive() const { return m_live; }

  // Work kept elsewhere on this component's behalf (timed sequences, delayed calls) asks to be told when
  // the component stops being live (disabled, its node deactivated, detached, removed or destroyed).
  using StopListener = void (*)(Component*);
  static void SetStopListener(StopListener listener);
  void WatchStop() { m_watch_stop = true; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;
  void Refresh();        // fires Awake/OnEnable/OnDisable as the live state changes
  void NotifyStopped();  // after OnDisable: tells the stop listener when this component is watched

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_live = false;
  bool m_watch_stop = false;
  bool m_gone = false;  // its node is being freed: no hook fires again
};

}  // namespace engine

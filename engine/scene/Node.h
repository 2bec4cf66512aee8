#pragma once
// A node of the scene graph: name, parent, ordered children, local position and scale, active flag and
// components. A tree is live when its root belongs to a scene; components of a detached tree sleep until
// it is attached (as a template instance does when put under its parent).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  // Hierarchy.
  Node* parent() const { return m_parent; }
  Node* AddChild(std::unique_ptr<Node> child, int index = -1);
  Node* CreateChild(std::string name);
  std::unique_ptr<Node> Detach();
  // Moves this node under `parent` (nullptr is not allowed: use Detach). keep_world keeps its world place.
  void SetParent(Node* parent, bool keep_world = false);
  int ChildCount() const { return int(m_children.size()); }
  Node* Child(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A '/'-separated path of child names below this node ("Canvas/Tutorial"); the first match at each step.
  Node* Find(std::string_view path) const;
  // Names from the scene root down to this node, '/'-separated.
  std::string Path() const;
  Node* Root();
  bool IsDescendantOf(const Node* other) const;

  // Transform (z is always 0).
  Vec2 localPosition() const { return m_position; }
  void SetLocalPosition(Vec2 p) { m_position = p; }
  Vec2 localScale() const { return m_scale; }
  void SetLocalScale(Vec2 s) { m_scale = s; }
  void SetLocalScale(float s) { m_scale = {s, s}; }
  Vec2 LocalToWorld(Vec2 local) const;  // a point of this node's space in world (canvas) space
  Vec2 WorldToLocal(Vec2 world) const;  // a world point in this node's space
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Vec2 WorldScale() const;

  // Activity.
  bool IsActiveSelf() const { return m_active; }
  bool IsActiveInTree() const;
  void SetActive(bool active);
  bool IsLive() const;  // the root belongs to a scene

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* FindInTree(bool include_inactive = false) const {
    if (!include_inactive && !IsActiveInTree() && IsLive()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : m_children) {
      if (!include_inactive && !child->m_active) continue;
      if (auto* t = child->FindInTree<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void CollectInTree(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !m_active) return;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : m_children) child->CollectInTree<T>(out, include_inactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
  void RemoveComponent(Component* component);

  // Frees the node (and its subtree) at the end of the frame; it is detached at once.
  void Destroy();

  // Internal: the scene whose root this is.
  Scene* owner_scene() const { return m_scene; }

 private:
  friend class Scene;
  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshLive();  // re-evaluates every component's live state in this subtree
  void DisableTree();  // teardown: OnDisable for every live component below, the tree still whole
  void DestroyTree();  // teardown: OnDestroy for every awoken component below, the tree still whole
  void UpdateTree(float dt, bool late);

  std::string m_name;
  Node* m_parent = nullptr;
  Scene* m_scene = nullptr;  // set on a scene's root node only
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec2 m_position;
  Vec2 m_scale{1, 1};
  bool m_active = true;
};

}  // namespace engine

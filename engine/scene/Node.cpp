/*
 * Holds the scene tree and drives the life of the components on it. A parent owns its children and
 * a node its components, while a root belongs to its scene or creator. A component is live when it
 * is enabled, its root has a scene and no node from its own up to the root is inactive. Whatever
 * changes one of these ends in Refresh, which compares the new state with the stored one and fires
 * the hooks on a difference. UpdateTree then runs only the live components, and destruction tells
 * the whole subtree before freeing it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// How a node is named in a caller-mistake message: its path in the scene, or its own name off any tree.
std::string Named(const Node* node) {
  // A scene's root has an empty path, so it falls back to its name too.
  std::string path = node->Path();
  return "'" + (path.empty() ? node->name() : path) + "'";
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  if (m_gone) return;  // its tree is being torn down
  const bool live = m_enabled && m_node && m_node->IsLive() && m_node->IsActiveInTree();
  if (m_node && m_node->IsLive() && m_node->IsActiveInTree() && !m_awoken) {
    // Set before the hook, so a Refresh caused by Awake itself does not run Awake twice.
    m_awoken = true;
    Awake();  // Awake runs once the node is active, even for a disabled component
  }
  if (live == m_live) return;
  // Stored before the hooks run: they see the new state in IsLive, and a nested Refresh finds
  // nothing left to change.
  m_live = live;
  if (live) {
    OnEnable();
  } else {
    OnDisable();
    NotifyStopped();
  }
}

namespace {
// One listener serves all components; setting another replaces it.
Component::StopListener g_stop_listener = nullptr;
}

void Component::SetStopListener(StopListener listener) {
  g_stop_listener = listener;
}

void Component::NotifyStopped() {
  if (m_watch_stop && g_stop_listener) g_stop_listener(this);
}

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
  // The whole subtree says goodbye while it is still whole: every live component is disabled (top-down,
  // as a deactivation does), then every awoken one is told it goes, and only then is anything freed. A
  // hook may therefore still reach its children's components. The children's own destructors find
  // nothing left to tell.
  DisableTree();
  DestroyTree();
  m_children.clear();
  m_components.clear();
}

void Node::DisableTree() {
  // Walked by index with the size read anew each turn, because a hook may add components and move
  // the vector's storage.
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    c->m_gone = true;  // never woken or enabled again, whatever the hooks do to the tree meanwhile
    if (!c->m_live) continue;
    c->m_live = false;
    c->OnDisable();
    c->NotifyStopped();
  }
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->DisableTree();
}

void Node::DestroyTree() {
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    // A component that never woke gets no OnDestroy. Clearing the flag keeps the children's own
    // destructors from telling theirs a second time.
    if (!c->m_awoken) continue;
    c->m_awoken = false;
    c->OnDestroy();
  }
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->DestroyTree();
}

// Takes ownership; the returned pointer is for reaching the node only. With three children, index
// 1 makes it the second, while -1 or 4 puts it last.
Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
  if (!child) {
    Log::Errorf("Node: no node given to add under {}", Named(this));
    return nullptr;
  }
  Node* raw = child.get();
  raw->m_parent = this;
  if (index < 0 || index > int(m_children.size()))
    m_children.push_back(std::move(child));
  else
    m_children.insert(m_children.begin() + index, std::move(child));
  // Comes after the node is linked both ways, as Awake and OnEnable may run here and look around
  // the tree.
  raw->RefreshLive();
  return raw;
}

Node* Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

// The caller becomes the owner, and dropping the result frees the node. A root gives nullptr.
std::unique_ptr<Node> Node::Detach() {
  if (!m_parent) return nullptr;
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  // Taken out before the erase, which would otherwise destroy this node while it is running.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  m_parent = nullptr;
  RefreshLive();
  return self;
}

void Node::SetParent(Node* parent, bool keep_world) {
  if (parent == m_parent) return;
  if (!parent) {
    Log::Errorf("Node: {} cannot be put under no parent; it stays where it is", Named(this));
    return;
  }
  // Either case would make a loop in which the subtree owns itself and the walks up to the root
  // never end.
  if (parent == this || parent->IsDescendantOf(this)) {
    Log::Errorf("Node: {} cannot be put under {}, which is inside it; it stays where it is", Named(this),
                Named(parent));
    return;
  }
  if (!m_parent) {
    Log::Errorf("Node: {} is a root, owned by its scene or its creator; it cannot be put under {}",
                Named(this), Named(parent));
    return;
  }
  // Read before the move, since both depend on the old parents.
  const Vec2 world = WorldPosition();
  const Vec2 world_scale = WorldScale();
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  m_parent = parent;
  parent->m_children.push_back(std::move(self));
  if (keep_world) {
    const Vec2 ps = parent->WorldScale();
    // A node of world scale 2 put under a parent of world scale 4 gets a local scale of 0.5. A
    // parent scale of 0 cannot be undone, so that axis becomes 0.
    m_scale = {ps.x != 0 ? world_scale.x / ps.x : 0, ps.y != 0 ? world_scale.y / ps.y : 0};
    SetWorldPosition(world);
  }
  // Moving between two active places of a live tree changes no live state, so no hook fires.
  RefreshLive();
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= int(m_children.size())) return nullptr;
  return m_children[size_t(index)].get();
}

int Node::GetSiblingIndex() const {
  if (!m_parent) return 0;
  const auto& s = m_parent->m_children;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return int(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, int(s.size()) - 1);
  if (from == index) return;
  std::unique_ptr<Node> self = std::move(s[size_t(from)]);
  s.erase(s.begin() + from);
  // The index is the place after the move: in A B C D, moving A to 2 leaves B C D, then gives B C
  // A D.
  s.insert(s.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(int(m_parent->m_children.size()) - 1);
}

// The path starts below this node; an empty one gives the node itself, and "a//b" reads as "a/b".
// Each level takes the first child of that name without turning back, so a second "a" is not
// searched when the first lacks "b". Inactive nodes are found too.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->m_children) {
      if (child->m_name == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

// A scene's root adds nothing: its child "Menu" with a "Play" below gives "Menu/Play". Off a scene
// the root's name leads the path.
std::string Node::Path() const {
  if (!m_parent || m_scene) return m_scene ? std::string() : m_name;
  std::string up = m_parent->Path();
  return up.empty() ? m_name : up + "/" + m_name;
}

Node* Node::Root() {
  Node* n = this;
  while (n->m_parent) n = n->m_parent;
  return n;
}

bool Node::IsDescendantOf(const Node* other) const {
  for (const Node* n = m_parent; n; n = n->m_parent)
    if (n == other) return true;
  return false;
}

Vec2 Node::WorldScale() const {
  Vec2 s = m_scale;
  for (const Node* n = m_parent; n; n = n->m_parent) s = {s.x * n->m_scale.x, s.y * n->m_scale.y};
  return s;
}

// Each step scales, then shifts: x = 10 at scale 2, position 5 gives 25, and a parent at scale 3,
// position 1 makes it 76.
Vec2 Node::LocalToWorld(Vec2 p) const {
  for (const Node* n = this; n; n = n->m_parent)
    p = {p.x * n->m_scale.x + n->m_position.x, p.y * n->m_scale.y + n->m_position.y};
  return p;
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  // Undo the chain from the root down, however deep the tree is.
  if (m_parent) world = m_parent->WorldToLocal(world);
  // Shift first, then scale, the reverse of LocalToWorld: 76 goes back to 25 and then 10. An axis
  // scaled to 0 has no inverse and gives 0.
  return {m_scale.x != 0 ? (world.x - m_position.x) / m_scale.x : 0,
          m_scale.y != 0 ? (world.y - m_position.y) / m_scale.y : 0};
}

// The position is in the parent's space, so the node's own scale takes no part.
Vec2 Node::WorldPosition() const {
  return m_parent ? m_parent->LocalToWorld(m_position) : m_position;
}

void Node::SetWorldPosition(Vec2 world) {
  m_position = m_parent ? m_parent->WorldToLocal(world) : world;
}

bool Node::IsActiveInTree() const {
  for (const Node* n = this; n; n = n->m_parent)
    if (!n->m_active) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (m_active == active) return;
  m_active = active;
  RefreshLive();
}

// Only the root's scene counts here; whether the nodes are active is asked separately.
bool Node::IsLive() const {
  const Node* n = this;
  while (n->m_parent) n = n->m_parent;
  return n->m_scene != nullptr;
}

void Node::RefreshLive() {
  // Components of this node first, then the children (enable top-down, like the tree reads).
  for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Refresh();
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshLive();
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->m_node = this;
  Component* raw = component.get();
  m_components.push_back(std::move(component));
  // Awake and OnEnable may run before this returns, when the component already knows its node and
  // is in its list.
  raw->Refresh();
}

void Node::RemoveComponent(Component* component) {
  for (size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i].get() != component) continue;
    // Held here so the component outlives its hooks, which no longer find it in the list; it is
    // freed on return.
    std::unique_ptr<Component> owned = std::move(m_components[i]);
    m_components.erase(m_components.begin() + long(i));
    if (owned->m_live) {
      owned->m_live = false;
      owned->OnDisable();
      owned->NotifyStopped();
    }
    if (owned->m_awoken) owned->OnDestroy();
    return;
  }
}

void Node::Destroy() {
  if (!m_parent) {
    Log::Errorf("Node: {} is a root; its scene or its creator frees it, not Destroy", Named(this));
    return;
  }
  // Detaching fires OnDisable at once on what was live; OnDestroy waits until the queue frees the
  // node.
  SceneManager::QueueDestroy(Detach());
}

void Node::UpdateTree(float dt, bool late) {
  if (!m_active) return;
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    if (!c->m_live) continue;
    if (!c->m_started) {
      // Never cleared, so Start runs once in a component's life, however often it is enabled
      // again.
      c->m_started = true;
      c->Start();
      // Start may have disabled the component or its node, and then it gets no update.
      if (!c->m_live) continue;
    }
    if (late)
      c->LateUpdate(dt);
    else
      c->Update(dt);
  }
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->UpdateTree(dt, late);
}

}  // namespace engine

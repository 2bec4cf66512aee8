#pragma once
// Engine scenes switched by name. A scene owns one root node; the scene manager keeps the active scene
// and a persistent scene whose objects survive scene changes (the ad facade, analytics).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return m_name; }
  Node* root() const { return m_root.get(); }
  Node* Find(std::string_view path) const { return m_root->Find(path); }
  void Update(float dt);
  void LateUpdate(float dt);

 private:
  std::string m_name;
  std::unique_ptr<Node> m_root;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Switches at the end of the current frame (at once when called outside a frame). Unknown names are
  // logged and ignored.
  static void Load(std::string_view name);
  static Scene* Active();
  static const std::string& ActiveName();
  static Scene* Persistent();
  // Moves a node (with its subtree) to the persistent scene.
  static void KeepAcrossScenes(Node* node);

  // One frame of the scene graph: Update, the frame hooks (timed sequences), LateUpdate, then pending
  // destroys and scene switches.
  static void Frame(float dt);
  using FrameHook = void (*)(float dt);
  // Runs every frame between Update and LateUpdate, in the order added; adding a hook twice is a no-op.
  static void AddFrameHook(FrameHook hook);
  static bool InFrame();
  // Internal: queued by Node::Destroy.
  static void QueueDestroy(std::unique_ptr<Node> node);
  // Drops every scene (tests, and the app at exit).
  static void Shutdown();
};

}  // namespace engine

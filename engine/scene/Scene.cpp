/*
 * Holds the scenes and runs the frame. A Scene owns a root node and passes updates to its tree.
 * SceneManager keeps one active scene, built by a registered builder, and a persistent one that
 * outlives switches. While a frame runs, scene loads and node destruction are put off, so the
 * trees being walked are not freed underway; Frame carries both out at its end.
 */
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates its result with malloc, so the caller must free it; freeing null does
  // nothing.
  std::free(demangled);
  const auto colon = name.rfind("::");
  // Keeps what follows the last "::", so "engine::Node" becomes "Node".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

Scene::Scene(std::string name) : m_name(std::move(name)), m_root(std::make_unique<Node>("")) {
  // This link makes the tree live: nodes attached under the root wake as they are added.
  m_root->m_scene = this;
}

Scene::~Scene() {
  // Freed here so that the teardown hooks run while the scene's other members still exist.
  m_root.reset();
}

void Scene::Update(float dt) {
  m_root->UpdateTree(dt, false);
}
void Scene::LateUpdate(float dt) {
  m_root->UpdateTree(dt, true);
}

namespace {

struct Manager {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::string pending;
  bool has_pending = false;
  bool in_frame = false;
  std::vector<std::unique_ptr<Node>> doomed;
  std::vector<SceneManager::FrameHook> hooks;
};

Manager& M() {
  static Manager m;
  return m;
}

void Switch(const std::string& name) {
  Manager& m = M();
  auto it = m.builders.find(name);
  if (it == m.builders.end()) return;
  m.active.reset();  // the old scene goes first, so its singletons are gone before the new one starts
  m.active = std::make_unique<Scene>(name);
  Log::Info("Scene: " + name);
  // Runs after the scene is stored, so the builder already sees it through Active().
  it->second(*m.active);
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  M().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  return M().builders.find(name) != M().builders.end();
}

void SceneManager::Load(std::string_view name) {
  Manager& m = M();
  if (!IsRegistered(name)) {
    Log::Error("Unknown scene: " + std::string(name));
    return;
  }
  if (m.in_frame) {
    // A later Load in the same frame replaces this one; the last request wins.
    m.pending = std::string(name);
    m.has_pending = true;
  } else {
    Switch(std::string(name));
  }
}

Scene* SceneManager::Active() {
  return M().active.get();
}

const std::string& SceneManager::ActiveName() {
  static const std::string none;
  return M().active ? M().active->name() : none;
}

Scene* SceneManager::Persistent() {
  Manager& m = M();
  // Created on first use, and again if asked for after Shutdown.
  if (!m.persistent) m.persistent = std::make_unique<Scene>("Persistent");
  return m.persistent.get();
}

void SceneManager::KeepAcrossScenes(Node* node) {
  if (!node || node->IsDescendantOf(Persistent()->root())) return;
  // A node without a parent is left alone, since SetParent cannot take it from its owner.
  if (node->parent()) {
    node->SetParent(Persistent()->root(), true);
  }
}

void SceneManager::Frame(float dt) {
  Manager& m = M();
  m.in_frame = true;
  Scene* persistent = Persistent();
  persistent->Update(dt);
  if (m.active) m.active->Update(dt);
  for (size_t i = 0; i < m.hooks.size(); ++i) m.hooks[i](dt);
  persistent->LateUpdate(dt);
  if (m.active) m.active->LateUpdate(dt);
  // Cleared before the doomed nodes are freed, so a Destroy called from their hooks frees at once
  // and does not add to the list being cleared.
  m.in_frame = false;
  m.doomed.clear();
  if (m.has_pending) {
    m.has_pending = false;
    Switch(m.pending);
  }
}

bool SceneManager::InFrame() {
  return M().in_frame;
}

void SceneManager::AddFrameHook(FrameHook hook) {
  // A hook added twice still runs once per frame.
  for (FrameHook h : M().hooks)
    if (h == hook) return;
  M().hooks.push_back(hook);
}

void SceneManager::QueueDestroy(std::unique_ptr<Node> node) {
  if (!node) return;
  if (M().in_frame)
    M().doomed.push_back(std::move(node));
  else
    node.reset();
}

// Builders and frame hooks stay registered; a pending load is dropped.
void SceneManager::Shutdown() {
  Manager& m = M();
  m.doomed.clear();
  m.active.reset();
  m.persistent.reset();
  m.has_pending = false;
}

}  // namespace engine

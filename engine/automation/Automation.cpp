/*
 * Exposes the running game as text and JSON. Getters and section builders sit in two name-keyed
 * maps and are called at the moment a value or dump is asked for, so nothing is cached here. Dump
 * combines the scene name, clock, both node trees, the state values and the sections into one
 * object, with DumpNode recursing through the children. FindNode searches the same two scenes that
 * Dump writes.
 */
#include "engine/automation/Automation.h"

#include <map>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// A function-local static is built on first call, so a registration made during static
// initialization still finds a live map.
std::map<std::string, std::function<std::string()>, std::less<>>& States() {
  static std::map<std::string, std::function<std::string()>, std::less<>> s;
  return s;
}
std::map<std::string, std::function<nlohmann::json()>, std::less<>>& Sections() {
  static std::map<std::string, std::function<nlohmann::json()>, std::less<>> s;
  return s;
}

nlohmann::json Pair(Vec2 v) {
  return nlohmann::json::array({v.x, v.y});
}

}  // namespace

void Automation::RegisterState(std::string name, std::function<std::string()> getter) {
  // Registering a name again replaces its getter.
  States()[std::move(name)] = std::move(getter);
}
void Automation::UnregisterState(std::string_view name) {
  if (auto it = States().find(name); it != States().end()) States().erase(it);
}
std::optional<std::string> Automation::State(std::string_view name) {
  auto it = States().find(name);
  // An empty getter is treated like an unknown name.
  if (it == States().end() || !it->second) return std::nullopt;
  return it->second();
}
void Automation::RegisterDumpSection(std::string name, std::function<nlohmann::json()> section) {
  Sections()[std::move(name)] = std::move(section);
}
void Automation::UnregisterDumpSection(std::string_view name) {
  if (auto it = Sections().find(name); it != Sections().end()) Sections().erase(it);
}

// Optional keys are left out when they carry no news: "scale" at (1, 1), "children" for a leaf,
// "sprite" when the image has none.
nlohmann::json Automation::DumpNode(const Node& node) {
  nlohmann::json j;
  j["name"] = node.name();
  j["active"] = node.IsActiveSelf();
  // Written for a node that is switched on itself but hidden by an ancestor.
  if (node.IsActiveSelf() && !node.IsActiveInTree()) j["active_in_tree"] = false;
  j["position"] = Pair(node.localPosition());
  if (node.localScale() != Vec2{1, 1}) j["scale"] = Pair(node.localScale());
  j["world"] = Pair(node.WorldPosition());
  if (const auto* w = node.GetComponent<Widget>()) j["size"] = Pair(w->size);
  if (const auto* t = node.GetComponent<Text>()) j["text"] = t->text();
  if (const auto* img = node.GetComponent<Image>(); img && img->HasSprite()) j["sprite"] = img->sprite();
  if (node.ChildCount() > 0) {
    auto& children = j["children"] = nlohmann::json::array();
    for (int i = 0; i < node.ChildCount(); ++i) children.push_back(DumpNode(*node.Child(i)));
  }
  return j;
}

nlohmann::json Automation::Dump() {
  nlohmann::json j;
  j["scene"] = SceneManager::ActiveName();
  j["frame"] = Time::FrameCount();
  j["time"] = Time::SecondsSinceStart();
  auto tree = [](Scene* scene) {
    nlohmann::json list = nlohmann::json::array();
    if (!scene) return list;
    for (int i = 0; i < scene->root()->ChildCount(); ++i) list.push_back(DumpNode(*scene->root()->Child(i)));
    return list;
  };
  j["nodes"] = tree(SceneManager::Active());
  j["persistent"] = tree(SceneManager::Persistent());
  auto& state = j["state"] = nlohmann::json::object();
  // A getter must not unregister itself from here: the erase would invalidate this loop's
  // iterator.
  for (const auto& [name, getter] : States())
    if (getter) state[name] = getter();
  // Sections share the top level with the keys above, so one registered as "nodes" would replace
  // the node tree.
  for (const auto& [name, section] : Sections())
    if (section) j[name] = section();
  return j;
}

Node* Automation::FindNode(std::string_view path) {
  for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()}) {
    if (!scene) continue;
    // A path that resolves to the root itself counts as not found, and the search moves on to the
    // next scene.
    if (Node* n = scene->root()->Find(path); n && n != scene->root()) return n;
  }
  return nullptr;
}

}  // namespace engine

/*
 * Keeps two name-to-getter registries, one for state values and one for dump sections, and builds
 * a JSON picture of the running game from them and the scene trees. Values are not stored: a
 * getter runs each time its state is asked for or a dump is made. Each registration returns a
 * Connection that refers back to its registry by id, which is how an entry is later removed.
 */
#include "engine/automation/Automation.h"

#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Getters by name; each registration has its own id, so only its own handle removes it.
template <class Getter>
class Registry final : public ConnectionSource, public std::enable_shared_from_this<Registry<Getter>> {
 public:
  struct Entry {
    uint64_t id = 0;
    Getter getter;
  };
  std::map<std::string, Entry, std::less<>> entries;

  // A name already present has its entry replaced, id included. If "coins" is registered twice as
  // ids 1 and 2, disconnecting 1 finds no match and the newer getter stays. The handle holds only
  // a weak pointer, so the registry itself must be owned by a shared_ptr.
  Connection Add(std::string name, Getter getter) {
    const uint64_t id = ++m_last_id;
    entries[std::move(name)] = Entry{id, std::move(getter)};
    return Connection(std::weak_ptr<ConnectionSource>(this->weak_from_this()), id);
  }
  void Disconnect(uint64_t id) override {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->second.id == id) {
        Getter doomed = std::move(it->second.getter);  // destroyed once the map is consistent again
        entries.erase(it);
        return;
      }
    }
  }
  bool IsConnected(uint64_t id) const override {
    for (const auto& [name, e] : entries)
      if (e.id == id) return true;
    return false;
  }

 private:
  // Ids start at 1 and are not reused, so an old handle cannot match a later entry.
  uint64_t m_last_id = 0;
};

using StateRegistry = Registry<std::function<std::string()>>;
using SectionRegistry = Registry<std::function<nlohmann::json()>>;

const std::shared_ptr<StateRegistry>& States() {
  static const auto s = std::make_shared<StateRegistry>();
  return s;
}
const std::shared_ptr<SectionRegistry>& Sections() {
  static const auto s = std::make_shared<SectionRegistry>();
  return s;
}

nlohmann::json Pair(Vec2 v) {
  return nlohmann::json::array({v.x, v.y});
}

}  // namespace

Connection Automation::RegisterState(std::string name, std::function<std::string()> getter) {
  return States()->Add(std::move(name), std::move(getter));
}
std::optional<std::string> Automation::State(std::string_view name) {
  const auto& states = States()->entries;
  auto it = states.find(name);
  // An empty std::function throws when called, so it is treated like an unknown name.
  if (it == states.end() || !it->second.getter) return std::nullopt;
  return it->second.getter();
}
Connection Automation::RegisterDumpSection(std::string name, std::function<nlohmann::json()> section) {
  return Sections()->Add(std::move(name), std::move(section));
}

nlohmann::json Automation::DumpNode(const Node& node) {
  nlohmann::json j;
  j["name"] = node.name();
  j["active"] = node.IsActiveSelf();
  // Written only for a node that is itself on but sits under an inactive ancestor; "active" alone
  // would mislead there.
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
  // The scene's root is left out and its children form the list; a null scene gives an empty
  // array.
  auto tree = [](Scene* scene) {
    nlohmann::json list = nlohmann::json::array();
    if (!scene) return list;
    for (int i = 0; i < scene->root()->ChildCount(); ++i) list.push_back(DumpNode(*scene->root()->Child(i)));
    return list;
  };
  j["nodes"] = tree(SceneManager::Active());
  j["persistent"] = tree(SceneManager::Persistent());
  auto& state = j["state"] = nlohmann::json::object();
  // A getter must not drop its own registration while it runs, because the loop is standing on
  // that map entry.
  for (const auto& [name, e] : States()->entries)
    if (e.getter) state[name] = e.getter();
  // Sections land at the top level after the built-in keys, so one named "nodes" or "state" would
  // replace that part of the dump.
  for (const auto& [name, e] : Sections()->entries)
    if (e.getter) j[name] = e.getter();
  return j;
}

Node* Automation::FindNode(std::string_view path) {
  for (Scene* scene : {SceneManager::Active(), SceneManager::Persistent()}) {
    if (!scene) continue;
    // A path that resolves to the root itself counts as not found, and the search goes on to the
    // persistent scene.
    if (Node* n = scene->root()->Find(path); n && n != scene->root()) return n;
  }
  return nullptr;
}

}  // namespace engine

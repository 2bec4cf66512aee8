/*
 * Keeps one process-wide table from class name to maker: registering a name again replaces its
 * entry, while creation looks the name up, adds the component to the node and only then applies
 * the template's properties.
 */
#include "engine/templates/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Maker, std::less<>>& Entries() {
  static std::map<std::string, ComponentRegistry::Maker, std::less<>> entries;
  return entries;
}
}  // namespace

void ComponentRegistry::Register(std::string class_name, Maker maker) {
  Entries()[std::move(class_name)] = maker;
}

bool ComponentRegistry::IsRegistered(std::string_view class_name) {
  return Entries().count(class_name) > 0;
}

Component* ComponentRegistry::Create(std::string_view class_name, Node& node, const nlohmann::json& props,
                                     std::string& error) {
  auto it = Entries().find(class_name);
  if (it == Entries().end()) {
    error = "unknown component '" + std::string(class_name) + "'";
    return nullptr;
  }
  const Maker& maker = it->second;
  Component* c = maker.add(node);
  // A null apply skips this step, so such a class takes its properties unchecked. On a bad
  // property the caller gets nullptr, though the component was already added to the node.
  if (c && maker.apply && !maker.read(maker.apply, *c, props, error)) return nullptr;
  return c;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : Entries()) names.push_back(name);
  return names;
}

}  // namespace engine

/*
 * Keeps one process-wide map from class name to factory. Create only looks the name up and passes
 * node, properties and error text through, so a bad property is reported by the factory, an
 * unknown name here.
 */
#include "engine/templates/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
// Built on first call, so it exists however early a registration runs.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Entries() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> entries;
  return entries;
}
}  // namespace

void ComponentRegistry::Register(std::string class_name, Factory factory) {
  // A repeated name replaces the earlier factory.
  Entries()[std::move(class_name)] = std::move(factory);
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
  return it->second(node, props, error);
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Entries()) names.push_back(name);
  return names;
}

}  // namespace engine

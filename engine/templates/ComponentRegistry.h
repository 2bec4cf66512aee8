#pragma once
// Components by class name, so view templates can create them. Each entry adds its component to a node and
// applies the template's properties; engine components register themselves, game code registers its own
// classes at start-up (RegisterType<T>("SceneTitle")).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ComponentRegistry {
 public:
  // Adds the component to `node` and applies `props`; returns nullptr and fills `error` when a property is
  // bad.
  using Factory = std::function<Component*(Node& node, const nlohmann::json& props, std::string& error)>;

  static void Register(std::string class_name, Factory factory);
  // A default-constructible component; `apply` (optional) reads its properties.
  template <class T>
  static void RegisterType(std::string class_name,
                           std::function<bool(T&, const nlohmann::json&, std::string&)> apply = nullptr) {
    Register(std::move(class_name),
             [apply](Node& node, const nlohmann::json& props, std::string& error) -> Component* {
               T* c = node.AddComponent<T>();
               if (apply && !apply(*c, props, error)) return nullptr;
               return c;
             });
  }
  static bool IsRegistered(std::string_view class_name);
  static Component* Create(std::string_view class_name, Node& node, const nlohmann::json& props,
                           std::string& error);
  static std::vector<std::string> Names();

  // The engine's own components (Widget, Image, Text, Button, Toggle, Mask, CanvasGroup, Canvas,
  // AudioSource); idempotent.
  static void RegisterEngineComponents();
};

}  // namespace engine

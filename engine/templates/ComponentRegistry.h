#pragma once
// Components by class name, so view templates can create them. Each entry adds its component to a node and
// applies the template's properties; engine components register themselves, game code registers its own
// classes at start-up (RegisterType<T>("SceneTitle")).
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ComponentRegistry {
 public:
  // Reads a template's properties into a component of class T; false and `error` filled when one is bad.
  template <class T>
  using Apply = bool (*)(T& component, const nlohmann::json& props, std::string& error);
  // How one class is made: `add` puts a fresh component on the node, `read` hands it and the template's
  // properties to `apply` (null when the class reads none), whose real type only `read` knows.
  struct Maker {
    Component* (*add)(Node& node);
    bool (*read)(void (*apply)(), Component& component, const nlohmann::json& props, std::string& error);
    void (*apply)();
  };

  // A default-constructible component; `apply` (optional) reads its properties.
  template <class T>
  static void RegisterType(std::string class_name, Apply<T> apply = nullptr) {
    // Plain function pointers rather than one std::function per class: each of those brings its own
    // type-erasure code and type name, which the browser build pays for in download size.
    Register(std::move(class_name), Maker{&AddTo<T>, &ApplyTo<T>, reinterpret_cast<void (*)()>(apply)});
  }
  static bool IsRegistered(std::string_view class_name);
  static Component* Create(std::string_view class_name, Node& node, const nlohmann::json& props,
                           std::string& error);
  static std::vector<std::string> Names();

  // The engine's own components (Widget, Image, Text, Button, Toggle, Mask, CanvasGroup, Canvas,
  // AudioSource); idempotent.
  static void RegisterEngineComponents();

 private:
  template <class T>
  static Component* AddTo(Node& node) {
    return node.AddComponent<T>();
  }
  template <class T>
  static bool ApplyTo(void (*apply)(), Component& component, const nlohmann::json& props,
                      std::string& error) {
    return reinterpret_cast<Apply<T>>(apply)(static_cast<T&>(component), props, error);
  }
  static void Register(std::string class_name, Maker maker);
};

}  // namespace engine

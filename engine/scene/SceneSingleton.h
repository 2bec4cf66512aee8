#pragma once
// A single instance living as a scene object: on first access it looks for an existing object of the type
// in the loaded scenes and otherwise creates a scene object named after the type.
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
std::string ShortTypeName(const std::type_info& type);  // "GameManager" for ::GameManager or a::GameManager
}

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (s_instance) return static_cast<T*>(s_instance);
    for (engine::Scene* scene : {engine::SceneManager::Active(), engine::SceneManager::Persistent()}) {
      if (!scene) continue;
      if (T* found = scene->root()->template FindInTree<T>(true)) {
        s_instance = found;
        return found;
      }
    }
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) scene = engine::SceneManager::Persistent();
    engine::Node* node = scene->root()->CreateChild(engine::ShortTypeName(typeid(T)));
    T* created = node->template AddComponent<T>();
    s_instance = created;
    return created;
  }
  static bool HasInstance() { return s_instance != nullptr; }
  // The instance if one exists, without creating it.
  static T* Existing() { return static_cast<T*>(s_instance); }

 protected:
  SceneSingleton() {
    if (!s_instance) s_instance = this;
  }
  ~SceneSingleton() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline SceneSingleton* s_instance = nullptr;
};

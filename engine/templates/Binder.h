#pragma once
// Binds a class's fields to the nodes (or components on nodes) of its template by path below a root node,
// and reports every field it could not bind: "Bind SceneTitle.m_btn_start: no node 'Buttons/Start'".
//
//   bool SceneTitle::Bind() {
//     return engine::Binder(node(), "SceneTitle")
//         .Field(m_btn_start, "m_btn_start", "Buttons/Start")
//         .Field(m_root_menu, "m_root_menu", "Menu")
//         .Ok();
//   }
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// A template component whose fields bind to its template's nodes; the template check binds every one.
class Bindable {
 public:
  virtual ~Bindable() = default;
  virtual bool Bind() = 0;
};

class Binder {
 public:
  Binder(Node* root, std::string_view class_name) : m_root(root), m_class(class_name) {}

  // The node at `path` ("" = the root itself).
  Binder& Field(Node*& field, std::string_view field_name, std::string_view path) {
    field = Lookup(field_name, path);
    return *this;
  }
  // Component T on the node at `path`.
  template <class T>
  Binder& Field(T*& field, std::string_view field_name, std::string_view path) {
    field = nullptr;
    if (Node* n = Lookup(field_name, path)) {
      field = n->GetComponent<T>();
      if (!field) Fail(field_name, "no " + ShortName<T>() + " on '" + std::string(path) + "'");
    }
    return *this;
  }

  bool Ok() const { return m_failures == 0; }
  int Failures() const { return m_failures; }

 private:
  template <class T>
  static std::string ShortName();
  Node* Lookup(std::string_view field_name, std::string_view path) {
    if (!m_root) {
      Fail(field_name, "no root node");
      return nullptr;
    }
    Node* n = path.empty() ? m_root : m_root->Find(path);
    if (!n) Fail(field_name, "no node '" + std::string(path) + "'");
    return n;
  }
  void Fail(std::string_view field_name, const std::string& why) {
    ++m_failures;
    Log::Errorf("Bind {}.{}: {}", m_class, field_name, why);
  }

  Node* m_root;
  std::string m_class;
  int m_failures = 0;
};

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string Binder::ShortName() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine

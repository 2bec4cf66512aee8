#pragma once
// What scripts and dumps can see of the game: named state values (game code registers getters, scripts
// check them with "expect state KEY VALUE") and named dump sections (open popups, progress...). Both are
// registered by handle: the owner keeps the Connection, and the value is gone when the connection goes.
// A name registered again takes the newer getter; the older handle then removes nothing.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Connection.h"

namespace engine {

class Node;

class Automation {
 public:
  static Connection RegisterState(std::string name, std::function<std::string()> getter);
  static std::optional<std::string> State(std::string_view name);
  static Connection RegisterDumpSection(std::string name, std::function<nlohmann::json()> section);

  // The current scene, its node tree (and the persistent one), every state value and every section.
  static nlohmann::json Dump();
  static nlohmann::json DumpNode(const Node& node);
  // A node by path in the active scene, else in the persistent scene.
  static Node* FindNode(std::string_view path);
};

}  // namespace engine

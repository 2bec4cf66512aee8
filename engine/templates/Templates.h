#pragma once
// View templates: a data file per template at "<asset root>/<path>.view.json" describing a node tree:
//   {"name": "Tile", "position": [0, 0], "scale": [1, 1], "active": true,
//    "components": [{"type": "Image", "sprite": "tile_on", "size": [64, 64]}],
//    "children": [ ...nodes... ]}
// A template is built detached and then put under its parent, so the hooks of its components fire once,
// when it joins the live tree. A missing or malformed template is logged and gives nullptr; a bad part of
// a template is logged with its node path and left out. A component type nobody registered is skipped
// with a warning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Templates {
 public:
  // Builds the template and attaches it as the last child of `parent` (nullptr: returned detached and
  // owned by nobody - use Build for that).
  static Node* Instantiate(std::string_view path, Node* parent);
  static std::unique_ptr<Node> Build(std::string_view path);
  static bool Exists(std::string_view path);
  static void ClearCache();

  // Every "*.view.json" below the asset roots, as template paths ("InGame/GameMapTile").
  static std::vector<std::string> ListAll();
  // Builds every template and binds every Bindable component in it; returns one line per problem (a
  // malformed file, a bad property, a missing sprite, a field that does not bind). Component types nobody
  // registered are no problem of the file; they are listed in `unregistered` when given.
  static std::vector<std::string> CheckAll(std::vector<std::string>* unregistered = nullptr);
};

}  // namespace engine

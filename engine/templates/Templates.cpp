/*
 * Builds Node trees from JSON template files. Build gets the parsed document from Load, which
 * caches it, and BuildNode walks it recursively: inner template first, then position and scale,
 * components, children and finally the active flag. A problem inside a document is logged with the
 * node's path and the rest is still built, while a document that cannot be loaded gives no tree at
 * all. CheckAll sends every template found by ListAll down the same path and gathers the logged
 * lines.
 */
#include "engine/templates/Templates.h"

#include <dirent.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/templates/Binder.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr std::string_view kSuffix = ".view.json";

// Load hands out pointers into this map. Entries of a std::map do not move when others are
// inserted, so an outer template's document stays valid while inner ones are loaded. The
// std::less<> comparator lets find take a string_view without building a string.
std::map<std::string, nlohmann::json, std::less<>>& Cache() {
  static std::map<std::string, nlohmann::json, std::less<>> cache;
  return cache;
}

// The parsed template, or nullptr (logged) when it is missing or malformed.
const nlohmann::json* Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return &it->second;
  auto file = Assets::Resolve(path, {kSuffix});
  if (!file) {
    Log::Errorf("Template not found: {}", path);
    return nullptr;
  }
  auto text = Files::ReadText(*file);
  std::string error = "cannot be read";
  // An unreadable file becomes a discarded value, so the check below covers it together with a
  // failed parse; `error` then still holds its initial "cannot be read".
  nlohmann::json doc = text ? ParseJson(*text, &error) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Errorf("Template {}: {} is not a JSON object ({})", path, *file,
                doc.is_discarded() ? error : std::string("another kind of value"));
    return nullptr;
  }
  // Reached only by a good document. A failed load is not remembered, so the next request tries
  // the file again and logs again.
  return &cache.emplace(std::string(path), std::move(doc)).first->second;
}

// Counts only steps from a template into an inner one; children pass `depth` on unchanged, so a
// deep tree of plain nodes is not limited. A node at depth 15 may still open a template, one at
// depth 16 may not.
constexpr int kMaxNesting = 16;  // templates inside templates; deeper means a loop

// Builds one node and its subtree; false when anything in it is wrong (every problem is logged).
bool BuildNode(std::string_view template_path, const nlohmann::json& desc, const std::string& where,
               Node& node, int depth = 0) {
  bool ok = true;
  // Records the failure without leaving BuildNode, so one build can report several problems of the
  // same node.
  auto fail = [&](const std::string& what) {
    Log::Errorf("Template {}: node '{}': {}", template_path, where, what);
    ok = false;
  };
  std::string error;
  if (!props::OnlyKeys(desc, {"name", "position", "scale", "active", "components", "children", "template"},
                       error))
    fail(error);
  // "template": another template's tree is built into this node first; the keys here add to it and
  // override its position, scale and active flag.
  if (auto it = desc.find("template"); it != desc.end()) {
    // The pointer is null both for a value that is not a string and for a failed load. The string
    // test has to come first in the chain below, because the last message reads the value as a
    // string.
    const nlohmann::json* inner = it->is_string() ? Load(it->get<std::string>()) : nullptr;
    if (!it->is_string())
      fail("template must be a template path");
    else if (depth >= kMaxNesting)
      fail("templates nest too deep (a template that contains itself?)");
    else if (!inner)
      fail("no template '" + it->get<std::string>() + "'");
    else
      ok &= BuildNode(it->get<std::string>(), *inner, where, node, depth + 1);
  }
  // Starting from the node's current values is what makes the override work: a position of [5, 0]
  // set by the inner template survives when this description has no "position" key.
  Vec2 position = node.localPosition(), scale = node.localScale();
  bool active = node.IsActiveSelf();
  // Reading stops at the first bad value, so the properties after it keep their current values.
  if (!props::Read(desc, "position", position, error) || !props::Read(desc, "scale", scale, error) ||
      !props::Read(desc, "active", active, error))
    fail(error);
  node.SetLocalPosition(position);
  node.SetLocalScale(scale);
  if (desc.contains("components")) {
    // operator[] on a const JSON object requires the key to exist, so the contains test above must
    // stay.
    const auto& list = desc["components"];
    if (!list.is_array()) {
      fail("components must be a list");
    } else {
      for (const auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          fail("a component needs a \"type\"");
          continue;
        }
        const std::string type = c["type"].get<std::string>();
        // Drops the text of an earlier problem, so it cannot show up in the message for this
        // component.
        error.clear();
        if (!ComponentRegistry::IsRegistered(type)) {
          // Not an error of the file: the class may belong to a library this program does not register.
          Log::Warning(
              fmt::format("Template {}: node '{}': unknown component '{}'", template_path, where, type));
          continue;
        }
        if (!ComponentRegistry::Create(type, node, c, error)) fail(type + ": " + error);
      }
    }
  }
  if (desc.contains("children")) {
    const auto& list = desc["children"];
    if (!list.is_array()) {
      fail("children must be a list");
    } else {
      for (const auto& child_desc : list) {
        if (!child_desc.is_object()) {
          fail("a child must be an object");
          continue;
        }
        // The name is chosen in order: the child's own "name", the "name" inside its template, the
        // last part of the template path, and "Node" when there is no template either.
        std::string name = "Node";
        if (auto it = child_desc.find("name"); it != child_desc.end() && it->is_string()) {
          name = it->get<std::string>();
        } else if (auto t = child_desc.find("template"); t != child_desc.end() && t->is_string()) {
          // An unnamed inner template keeps its own name (else the last part of its path).
          const std::string path = t->get<std::string>();
          const nlohmann::json* inner = Load(path);
          // The child_desc.end() branch only gives the conditional expression a value of the right
          // type; `inner` is tested before `n` is compared or read.
          if (auto n = inner ? inner->find("name") : child_desc.end();
              inner && n != inner->end() && n->is_string())
            name = n->get<std::string>();
          else
            name = path.substr(path.rfind('/') + 1);
        }
        // The tree owns the child from here on; the raw pointer is kept only to fill it in.
        Node* child = node.AddChild(std::make_unique<Node>(name));
        // With &= the call runs even when `ok` is already false, so siblings after a bad child are
        // still built and checked.
        ok &= BuildNode(template_path, child_desc, where + "/" + name, *child, depth);
      }
    }
  }
  // Inactive last, so the subtree is complete when it first wakes.
  node.SetActive(active);
  return ok;
}

// Walks the directories below `root` recursively and inserts template paths relative to it. A
// directory that cannot be opened adds nothing. The set merges a path found under several roots
// into one entry.
void Collect(const std::string& root, const std::string& rel, std::set<std::string>& out) {
  const std::string dir = rel.empty() ? root : Files::Join(root, rel);
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string child_rel = rel.empty() ? name : rel + "/" + name;
    const std::string full = Files::Join(root, child_rel);
    if (Files::IsDirectory(full)) {
      Collect(root, child_rel, out);
    } else if (name.size() > kSuffix.size() &&
               name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
      // Cuts the suffix off: "InGame/GameMapTile.view.json" becomes "InGame/GameMapTile". The
      // strict size comparison above skips a file named just ".view.json", which would leave an
      // empty name.
      out.insert(child_rel.substr(0, child_rel.size() - kSuffix.size()));
    }
  }
  closedir(d);
}

// Visits a node's own components before those of its children, inactive nodes included.
template <class F>
void ForEachComponent(Node& node, F&& f) {
  for (const auto& c : node.components()) f(*c);
  for (int i = 0; i < node.ChildCount(); ++i) ForEachComponent(*node.Child(i), f);
}

}  // namespace

std::unique_ptr<Node> Templates::Build(std::string_view path) {
  // Has to run before BuildNode, which skips component types that are not registered.
  ComponentRegistry::RegisterEngineComponents();
  const nlohmann::json* desc = Load(path);
  if (!desc) return nullptr;
  std::string name;
  if (auto it = desc->find("name"); it != desc->end() && it->is_string()) name = it->get<std::string>();
  if (name.empty()) {
    const size_t slash = path.rfind('/');
    name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  }
  auto root = std::make_unique<Node>(name);
  // A tree with errors is still returned, without its bad parts; the log line is the only sign of
  // them here.
  if (!BuildNode(path, *desc, name, *root)) Log::Errorf("Template {}: built with errors", path);
  return root;
}

Node* Templates::Instantiate(std::string_view path, Node* parent) {
  auto built = Build(path);
  if (!built) return nullptr;
  if (!parent) {
    Log::Errorf("Template {}: no parent to put it under", path);
    return nullptr;
  }
  return parent->AddChild(std::move(built));
}

bool Templates::Exists(std::string_view path) {
  return Assets::Resolve(path, {kSuffix}).has_value();
}

// Makes the next Build read the files again. Pointers obtained from Load dangle afterwards, so
// this must not run during a build.
void Templates::ClearCache() {
  Cache().clear();
}

std::vector<std::string> Templates::ListAll() {
  std::set<std::string> found;
  for (const auto& root : Assets::Roots()) Collect(root, "", found);
  return {found.begin(), found.end()};
}

std::vector<std::string> Templates::CheckAll(std::vector<std::string>* unregistered) {
  std::vector<std::string> problems;
  // Collects problems by listening to the log while the templates are built. The lambda refers to
  // locals of this function, so the sink must be removed before returning. Unregistered types are
  // recognised by the wording of BuildNode's warning, so the two texts must change together.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) problems.emplace_back(line);
    if (level == LogLevel::Warning && unregistered &&
        line.find("unknown component '") != std::string_view::npos)
      unregistered->emplace_back(line);
  });
  for (const auto& path : ListAll()) {
    auto root = Build(path);
    // The sink has already recorded why this template failed to load.
    if (!root) continue;
    ForEachComponent(*root, [&](Component& c) {
      // A sprite name the atlas lacks is reported by the atlas (an error line, so a problem here).
      if (auto* img = dynamic_cast<Image*>(&c); img && Atlas::Loaded()) img->ResolvedSprite();
      if (auto* b = dynamic_cast<Bindable*>(&c); b && !b->Bind())
        problems.push_back("Template " + path + ": " + ShortTypeName(typeid(c)) + " did not bind");
    });
  }
  Log::RemoveSink(sink);
  return problems;
}

}  // namespace engine

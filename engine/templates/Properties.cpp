/*
 * Copies JSON properties into typed variables and describes the first problem as text. Each Read
 * overload looks its key up through Find, returns true with `out` untouched when nothing is found,
 * and checks the JSON type before it assigns, so a failed read leaves the caller's default in
 * place. Bad builds the message and returns false, so a reader can reject a value in one return
 * statement. OnlyKeys is a separate check for misspelt keys, which the readers would take for
 * absent ones.
 */
#include "engine/templates/Properties.h"

namespace engine::props {

bool OnlyKeys(const nlohmann::json& props, std::initializer_list<std::string_view> allowed,
              std::string& error) {
  // Passes a non-object because it has no keys to judge; Find likewise treats it as holding
  // nothing.
  if (!props.is_object()) return true;
  for (auto it = props.begin(); it != props.end(); ++it) {
    if (it.key() == "type") continue;
    bool known = false;
    for (auto a : allowed) known |= it.key() == a;
    if (!known) {
      error = "unknown property '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

namespace {
const nlohmann::json* Find(const nlohmann::json& props, const char* key) {
  if (!props.is_object()) return nullptr;
  auto it = props.find(key);
  // The result points into `props`, so it must be used before that object is changed or destroyed.
  return it == props.end() ? nullptr : &*it;
}
bool Bad(const char* key, const char* what, std::string& error) {
  error = std::string("property '") + key + "' must be " + what;
  return false;
}
}  // namespace

bool Read(const nlohmann::json& props, const char* key, float& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (!v->is_number()) return Bad(key, "a number", error);
  out = v->get<float>();
  return true;
}

bool Read(const nlohmann::json& props, const char* key, int& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (!v->is_number()) return Bad(key, "a number", error);
  // Goes through double, so a fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  out = int(v->get<double>());
  return true;
}

bool Read(const nlohmann::json& props, const char* key, bool& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (!v->is_boolean()) return Bad(key, "true or false", error);
  out = v->get<bool>();
  return true;
}

bool Read(const nlohmann::json& props, const char* key, std::string& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (!v->is_string()) return Bad(key, "a string", error);
  out = v->get<std::string>();
  return true;
}

bool Read(const nlohmann::json& props, const char* key, Vec2& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (v->is_number()) {
    out = {v->get<float>(), v->get<float>()};
    return true;
  }
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    return Bad(key, "[x, y]", error);
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool Read(const nlohmann::json& props, const char* key, Color& out, std::string& error) {
  const auto* v = Find(props, key);
  if (!v) return true;
  if (v->is_string()) {
    auto c = ParseHexColor(v->get<std::string>());
    if (!c) return Bad(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", error);
    out = *c;
    return true;
  }
  if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    // Alpha starts at 1, so a three-channel array comes out opaque. Filling this buffer first
    // keeps `out` whole when a later channel is not a number.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_number()) return Bad(key, "[r, g, b, a]", error);
      ch[i] = (*v)[i].get<float>();
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  return Bad(key, "a colour", error);
}

}  // namespace engine::props

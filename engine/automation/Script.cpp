#include "engine/automation/Script.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/LocalTime.h"

namespace engine {
namespace {

bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

bool IsWhole(double v) {
  return v >= 0 && double(long(v)) == v;
}

}  // namespace

bool SplitScriptWords(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

ParsedScript ParseScript(std::string_view text, std::string_view file) {
  ParsedScript out;
  int line_no = 0;
  bool ran_frames = false;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line = line.substr(0, i);
        break;
      }
    }
    std::vector<std::string> w;
    auto error = [&](const std::string& what) {
      out.errors.push_back(std::string(file) + ":" + std::to_string(line_no) + ": " + what);
    };
    if (!SplitScriptWords(line, w)) {
      error("a quote is not closed");
      continue;
    }
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = line_no;
    c.name = w[0];
    c.args.assign(w.begin() + 1, w.end());
    const auto& a = c.args;
    // Reads a point (X Y) or a node (@Path) from a[i...]; advances i.
    auto target = [&](size_t& i, ScriptTarget& t) {
      if (i < a.size() && !a[i].empty() && a[i][0] == '@') {
        t.on_node = true;
        t.path = a[i].substr(1);
        ++i;
        return !t.path.empty();
      }
      double x = 0, y = 0;
      if (i + 1 >= a.size() || !ToNumber(a[i], x) || !ToNumber(a[i + 1], y)) return false;
      t.point = {float(x), float(y)};
      i += 2;
      return true;
    };
    bool ok = true;
    std::string why;
    const std::string& n = c.name;
    if (n == "seed") {
      ok = a.size() == 1 && ToNumber(a[0], c.number) && IsWhole(c.number);
      why = "seed needs a whole number";
    } else if (n == "data-dir") {
      ok = a.size() == 1;
      why = "data-dir needs 'fresh' or a folder";
      c.setup = true;
      if (ok && ran_frames) {
        ok = false;
        why = "data-dir must come before the first command that runs frames";
      }
    } else if (n == "pref") {
      ok = a.size() == 2 && !a[0].empty() && ToNumber(a[1], c.number) && IsWhole(c.number);
      why = "pref needs a key and a whole number";
      c.setup = true;
      if (ok && ran_frames) {
        ok = false;
        why = "pref must come before the first command that runs frames";
      }
    } else if (n == "clock") {
      ok = a.size() == 1 && ParseIso(a[0]).has_value();
      why = "clock needs a date-time like 2026-12-23T08:00:00";
    } else if (n == "scene" || n == "country") {
      ok = a.size() == 1 && (n != "country" || a[0].size() == 2);
      why = n + (n == "country" ? " needs two letters" : " needs a name");
    } else if (n == "key") {
      ok = a.size() == 1 && SDL_GetKeyFromName(a[0].c_str()) != SDLK_UNKNOWN;
      why = "key needs a key name such as F1, Escape, Return or A";
    } else if (n == "tap" || n == "press" || n == "move" || n == "release") {
      size_t i = 0;
      ok = target(i, c.target) && i == a.size();
      why = n + " needs X Y (canvas units) or @Node/Path";
    } else if (n == "drag") {
      size_t i = 0;
      ok = target(i, c.target) && target(i, c.target2);
      c.number = 10;
      if (ok && i < a.size()) ok = ToNumber(a[i++], c.number) && IsWhole(c.number) && c.number >= 1;
      ok = ok && i == a.size();
      why = "drag needs X1 Y1 X2 Y2 [STEPS] (points or @Node/Path)";
    } else if (n == "back" || n == "quit" || n == "pause" || n == "resume" || n == "close") {
      ok = a.empty();
      why = n + " takes nothing";
    } else if (n == "monkey") {
      ok = a.size() == 1 && ToNumber(a[0], c.number) && c.number >= 1 && c.number <= 1e6 && IsWhole(c.number);
      why = "monkey needs a number of random events, 1 to 1000000";
    } else if (n == "allow-error") {
      ok = a.size() == 1 && !a[0].empty();
      why = "allow-error needs the \"fragment\" of an error line a monkey run may meet";
    } else if (n == "wait") {
      ok = a.size() == 1 && ToNumber(a[0], c.number) && c.number >= 0;
      why = "wait needs seconds";
    } else if (n == "frames") {
      ok = a.size() == 1 && ToNumber(a[0], c.number) && IsWhole(c.number);
      why = "frames needs a count";
    } else if (n == "screenshot" || n == "dump") {
      const std::string ext = n == "screenshot" ? ".png" : ".json";
      ok = a.size() == 1 && a[0].size() > ext.size() &&
           a[0].compare(a[0].size() - ext.size(), ext.size(), ext) == 0;
      why = n + " needs a file ending in " + ext;
    } else if (n == "expect") {
      const std::string kind = a.empty() ? "" : a[0];
      if (kind == "active" || kind == "inactive" || kind == "scene")
        ok = a.size() == 2;
      else if (kind == "text" || kind == "state")
        ok = a.size() == 3;
      else if (kind == "log")
        ok = a.size() == 2;
      else
        ok = false;
      why =
          "expect needs one of: active PATH, inactive PATH, text PATH \"...\", log \"...\", state KEY VALUE, "
          "scene NAME";
    } else {
      ok = false;
      why = "unknown command '" + n + "'";
    }
    if (!ok) {
      error(why);
      continue;
    }
    if (!c.setup && n != "seed" && n != "clock" && n != "country" && n != "scene" && n != "allow-error")
      ran_frames = true;
    out.commands.push_back(std::move(c));
  }
  return out;
}

}  // namespace engine

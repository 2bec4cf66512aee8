/*
 * Turns script text into a list of checked commands plus a list of error messages. ParseScript
 * cuts the text into lines, strips comments, lets SplitScriptWords break up the rest, and then
 * validates the words by command name. Numbers and pointer targets are converted here and stored
 * in the command, while other arguments stay as words for the runner. A bad line adds a message
 * and is left out of the commands, and parsing goes on, so one pass reports the errors of the
 * whole text.
 */
#include "engine/automation/Script.h"

#include <SDL.h>

#include <cstdint>
#include <limits>

#include "engine/base/LocalTime.h"
#include "engine/base/Numbers.h"

namespace engine {
namespace {

// Canvas points: the screen spans a few hundred units; far beyond that a point is a typing slip.
constexpr double kMaxCoordinate = 1e6;
// The longest wait a script may ask for: a day of game time.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// Seeds up to 2^53 keep every digit through the command's number.
constexpr int64_t kMaxSeed = int64_t(1) << 53;
// Counts are cast to int when the script runs, so larger values are refused here.
constexpr int64_t kMaxCount = std::numeric_limits<int>::max();

bool ToCoordinate(const std::string& s, double& out) {
  return ParseFinite(s, -kMaxCoordinate, kMaxCoordinate, out);
}

// Parses as an integer first, so fractions are not rounded into a count; the limits passed in this
// file stay within 2^53, where a double is exact.
bool ToWhole(const std::string& s, int64_t min, int64_t max, double& out) {
  int64_t v = 0;
  if (!ParseWhole(s, min, max, v)) return false;
  out = double(v);
  return true;
}

}  // namespace

// A closing quote ends its word even without a space after it: "a"b gives the two words a and b.
// An empty pair of quotes gives an empty word, which still counts as an argument.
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
        // A backslash is dropped only before a quote or another backslash; in "C:\dir" it stays,
        // since d needs no escape.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      // Words split before the open quote stay in `words`, so the caller must check the result
      // before using them.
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
  // With <=, text ending in a newline yields one more empty line, which is skipped below; the loop
  // ends because pos moves past the size.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    // In: expect log "a # b" # note, the first '#' lies inside quotes and stays, and the second
    // one cuts the line.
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
      // On success `i` stands after the words used, so two targets can be read in a row. A lone
      // '@' has an empty path and is refused.
      if (i < a.size() && !a[i].empty() && a[i][0] == '@') {
        t.on_node = true;
        t.path = a[i].substr(1);
        ++i;
        return !t.path.empty();
      }
      double x = 0, y = 0;
      if (i + 1 >= a.size() || !ToCoordinate(a[i], x) || !ToCoordinate(a[i + 1], y)) return false;
      t.point = {float(x), float(y)};
      i += 2;
      return true;
    };
    // `why` is filled in even for good lines and is read only when `ok` ends up false.
    bool ok = true;
    std::string why;
    const std::string& n = c.name;
    if (n == "seed") {
      ok = a.size() == 1 && ToWhole(a[0], 0, kMaxSeed, c.number);
      why = "seed needs a whole number from 0 to 2^53";
    } else if (n == "data-dir") {
      ok = a.size() == 1;
      why = "data-dir needs 'fresh' or a folder";
      c.setup = true;
      // The order is checked only once the arguments are right, so a malformed line gets the
      // message about its form.
      if (ok && ran_frames) {
        ok = false;
        why = "data-dir must come before the first command that runs frames";
      }
    } else if (n == "pref") {
      ok = a.size() == 2 && !a[0].empty() && ToWhole(a[1], 0, kMaxCount, c.number);
      why = "pref needs a key and a whole number";
      c.setup = true;
      if (ok && ran_frames) {
        ok = false;
        why = "pref must come before the first command that runs frames";
      }
    } else if (n == "clock") {
      // The runner dereferences ParseIso's result unchecked and relies on this test.
      ok = a.size() == 1 && ParseIso(a[0]).has_value();
      why = "clock needs a date-time like 2026-12-23T08:00:00";
    } else if (n == "scene" || n == "country") {
      // Only the number of words is checked for a scene; whether the name is registered is tested
      // when the command is executed.
      ok = a.size() == 1 && (n != "country" || a[0].size() == 2);
      why = n + (n == "country" ? " needs two letters" : " needs a name");
    } else if (n == "key") {
      ok = a.size() == 1 && SDL_GetKeyFromName(a[0].c_str()) != SDLK_UNKNOWN;
      why = "key needs a key name such as F1, Escape, Return or A";
    } else if (n == "tap" || n == "press" || n == "move" || n == "release") {
      size_t i = 0;
      // Comparing `i` with the size refuses words left over after the target.
      ok = target(i, c.target) && i == a.size();
      why = n + " needs X Y (canvas units) or @Node/Path";
    } else if (n == "drag") {
      size_t i = 0;
      ok = target(i, c.target) && target(i, c.target2);
      // Steps default to 10. In "drag 0 0 100 0 20" the two points use four words, so a[4] sets
      // 20; in "drag @A @B" nothing is left and 10 stands.
      c.number = 10;
      if (ok && i < a.size()) ok = ToWhole(a[i++], 1, kMaxCount, c.number);
      ok = ok && i == a.size();
      why = "drag needs X1 Y1 X2 Y2 [STEPS] (points or @Node/Path), STEPS from 1 to 2147483647";
    } else if (n == "back" || n == "quit" || n == "pause" || n == "resume" || n == "close") {
      ok = a.empty();
      why = n + " takes nothing";
    } else if (n == "monkey") {
      ok = a.size() == 1 && ToWhole(a[0], 1, 1000000, c.number);
      why = "monkey needs a number of random events, 1 to 1000000";
    } else if (n == "allow-error") {
      ok = a.size() == 1 && !a[0].empty();
      why = "allow-error needs the \"fragment\" of an error line a monkey run may meet";
    } else if (n == "wait") {
      ok = a.size() == 1 && ParseFinite(a[0], 0, kMaxWaitSeconds, c.number);
      why = "wait needs seconds, from 0 to 86400";
    } else if (n == "frames") {
      ok = a.size() == 1 && ToWhole(a[0], 0, kMaxCount, c.number);
      why = "frames needs a count from 0 to 2147483647";
    } else if (n == "screenshot" || n == "dump") {
      const std::string ext = n == "screenshot" ? ".png" : ".json";
      // The size must exceed the extension's, so a bare ".png" is refused; this also keeps the
      // subtraction below from wrapping.
      ok = a.size() == 1 && a[0].size() > ext.size() &&
           a[0].compare(a[0].size() - ext.size(), ext.size(), ext) == 0;
      why = n + " needs a file ending in " + ext;
    } else if (n == "expect") {
      // The counts below include the kind itself: "text" takes three words, the kind, the path and
      // the expected text.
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
    // Any command not listed here closes the setup stage, even expect and dump, which finish
    // within the frame they start in.
    if (!c.setup && n != "seed" && n != "clock" && n != "country" && n != "scene" && n != "allow-error")
      ran_frames = true;
    out.commands.push_back(std::move(c));
  }
  return out;
}

}  // namespace engine

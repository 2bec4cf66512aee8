/*
 * Executes a parsed script against the running game, spread over frames. Load must succeed first;
 * RunLeadingSetup then consumes the setup commands at the top, and Step, called with each frame's
 * time, continues from there. Execute performs one phase of a command and its Result tells Step
 * whether to repeat the command, go on within the frame, or go on in the next one. Errors meet in
 * Fail, which ends the run with exit code 1.
 */
#include "engine/automation/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Uses /tmp when TMPDIR is unset or empty. Returns an empty string when the folder cannot be
// created.
std::string FreshDataDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hexfit-data-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in a null.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return {};
  return buffer.data();
}

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

// The runner's own members change only after the whole script has parsed, so a failed Load leaves
// them as they were.
bool ScriptRunner::Load(const std::string& file, std::string& error) {
  if (Files::IsDirectory(file)) {
    error = file + ": is a folder, not a script\n";
    return false;
  }
  auto text = Files::ReadText(file);
  if (!text) {
    error = file + ": cannot read the script\n";
    return false;
  }
  ParsedScript parsed = ParseScript(*text, file);
  if (!parsed.errors.empty()) {
    error.clear();
    for (const auto& e : parsed.errors) error += e + "\n";
    return false;
  }
  m_file = file;
  const size_t slash = file.rfind('/');
  // Relative paths start from the script's folder: "tests/a.txt" gives "tests", and a bare file
  // name gives ".".
  m_dir = slash == std::string::npos ? "." : file.substr(0, slash);
  m_commands = std::move(parsed.commands);
  return true;
}

// Seed, clock and country take effect here; the scene, prefs and data folder are handed back for
// the caller to apply. The first other command ends the loop, and m_index is left on it for Step.
// A repeated scene or data-dir replaces the earlier one, while prefs add up in order.
ScriptRunner::Setup ScriptRunner::RunLeadingSetup() {
  Setup setup;
  while (m_index < m_commands.size()) {
    const ScriptCommand& c = m_commands[m_index];
    if (c.name == "seed") {
      Random::Seed(uint64_t(c.number));
    } else if (c.name == "clock") {
      LocalTime::Pin(*ParseIso(c.args[0]));
    } else if (c.name == "country") {
      Device::SetCountryOverride(c.args[0]);
    } else if (c.name == "scene") {
      setup.start_scene = c.args[0];
    } else if (c.name == "pref") {
      setup.prefs.emplace_back(c.args[0], int(c.number));
    } else if (c.name == "data-dir") {
      if (c.args[0] == "fresh") {
        setup.data_dir = FreshDataDir();
        if (setup.data_dir.empty()) Fail(c.line, "cannot create a fresh data folder");
        Log::Infof("Script: fresh data folder {}", setup.data_dir);
      } else {
        setup.data_dir = Resolve(c.args[0]);
      }
    } else {
      break;
    }
    ++m_index;
  }
  return setup;
}

// Absolute paths pass unchanged; others go under the output folder if one is set, else under the
// script's folder.
std::string ScriptRunner::Resolve(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  return Files::Join(m_out_dir.empty() ? m_dir : m_out_dir, path);
}

int ScriptRunner::CurrentLine() const {
  return m_index < m_commands.size() ? m_commands[m_index].line : 0;
}

void ScriptRunner::Fail(int line, const std::string& what) {
  // The first failure keeps its message and line. A run that finished with code 0 can still be
  // turned into a failure here.
  if (m_finished && m_exit_code != 0) return;
  const std::string message = m_file + ":" + std::to_string(line) + ": " + what;
  Log::Error("Script failed: " + message);
  std::fprintf(stderr, "%s\n", message.c_str());
  m_finished = true;
  m_exit_code = 1;
}

std::string ScriptRunner::TakePendingScreenshot() {
  std::string s;
  // The swap empties the member, so a request is handed out once.
  s.swap(m_pending_screenshot);
  return s;
}

// The node is looked up on each call, so a tap's release goes to where the node is in that frame.
// On failure x and y are left alone and the run has already been failed.
bool ScriptRunner::Point(const ScriptCommand& c, const ScriptTarget& t, float& x, float& y) {
  Vec2 world = t.point;
  if (t.on_node) {
    Node* n = Automation::FindNode(t.path);
    if (!n) {
      Fail(c.line, c.name + ": no node '" + t.path + "'");
      return false;
    }
    const Widget* w = n->GetComponent<Widget>();
    world = w ? w->WorldRect().Center() : n->WorldPosition();
  }
  const Vec2 screen = Canvas::WorldToScreen(world);
  x = screen.x;
  y = screen.y;
  return true;
}

// The outcome travels through Fail; the return value is true whether or not the expectation held.
bool ScriptRunner::Expect(const ScriptCommand& c) {
  const std::string& kind = c.args[0];
  const std::string what =
      "expect " + kind + " " + c.args[1] + (c.args.size() > 2 ? " " + Quote(c.args[2]) : "");
  if (kind == "log") {
    if (!Log::Seen(c.args[1])) Fail(c.line, what + ": no such log line");
    return true;
  }
  if (kind == "scene") {
    if (SceneManager::ActiveName() != c.args[1])
      Fail(c.line, what + ": the scene is " + Quote(SceneManager::ActiveName()));
    return true;
  }
  if (kind == "state") {
    auto value = Automation::State(c.args[1]);
    if (!value)
      Fail(c.line, what + ": no state named " + Quote(c.args[1]));
    else if (*value != c.args[2])
      Fail(c.line, what + ": saw " + Quote(*value));
    return true;
  }
  // The kinds left, active, inactive and text, concern a node. A missing node fails "inactive"
  // too, so a mistyped path cannot pass as hidden.
  Node* n = Automation::FindNode(c.args[1]);
  if (!n) {
    Fail(c.line, what + ": no node '" + c.args[1] + "'");
    return true;
  }
  if (kind == "active" && !n->IsActiveInTree()) Fail(c.line, what + ": it is inactive");
  if (kind == "inactive" && n->IsActiveInTree()) Fail(c.line, what + ": it is active");
  if (kind == "text") {
    const Text* t = n->GetComponent<Text>();
    if (!t)
      Fail(c.line, what + ": the node has no Text");
    else if (t->text() != c.args[2])
      Fail(c.line, what + ": saw " + Quote(t->text()));
  }
  return true;
}

// Next goes on to the following command in the same frame, YieldNext does so in the next frame,
// and Yield calls this command again next frame with m_phase one higher. After Fail the returned
// value no longer matters, because Step looks at m_finished first.
ScriptRunner::Result ScriptRunner::Execute(const ScriptCommand& c, double dt) {
  const std::string& n = c.name;
  float x = 0, y = 0;
  if (n == "seed") {
    Random::Seed(uint64_t(c.number));
  } else if (n == "clock") {
    LocalTime::Pin(*ParseIso(c.args[0]));
  } else if (n == "country") {
    Device::SetCountryOverride(c.args[0]);
  } else if (n == "scene") {
    if (!SceneManager::IsRegistered(c.args[0])) {
      Fail(c.line, "scene: no scene named " + Quote(c.args[0]));
      return Result::Next;
    }
    Input::Reset();
    SceneManager::Load(c.args[0]);
    return Result::YieldNext;
  } else if (n == "tap") {
    if (!Point(c, c.target, x, y)) return Result::Next;
    // The press and the release fall in separate frames, so the game gets a frame with the pointer
    // down.
    if (m_phase == 0) {
      Input::PointerDown({x, y});
      return Result::Yield;
    }
    Input::PointerUp({x, y});
    return Result::YieldNext;
  } else if (n == "press" || n == "move" || n == "release") {
    if (!Point(c, c.target, x, y)) return Result::Next;
    if (n == "press") Input::PointerDown({x, y});
    if (n == "move") Input::PointerMove({x, y});
    if (n == "release") Input::PointerUp({x, y});
    return Result::YieldNext;
  } else if (n == "drag") {
    const int steps = int(c.number);
    if (m_phase == 0) {
      // Both ends are resolved once, in phase 0, and kept in screen coordinates, so the path stays
      // straight even if a node moves during the drag.
      if (!Point(c, c.target, m_from[0], m_from[1]) || !Point(c, c.target2, m_to[0], m_to[1]))
        return Result::Next;
      Input::PointerDown({m_from[0], m_from[1]});
      return Result::Yield;
    }
    // With 10 steps, phase 0 presses, phases 1 to 10 move to 0.1 up to 1.0 of the way, and phase
    // 11 releases: 12 frames.
    if (m_phase <= steps) {
      const float t = float(m_phase) / float(steps);
      Input::PointerMove({m_from[0] + (m_to[0] - m_from[0]) * t, m_from[1] + (m_to[1] - m_from[1]) * t});
      return Result::Yield;
    }
    Input::PointerUp({m_to[0], m_to[1]});
    return Result::YieldNext;
  } else if (n == "pause" || n == "resume") {
    App::SetPaused(n == "pause");
    return Result::YieldNext;
  } else if (n == "close") {
    App::RequestQuit();
    return Result::YieldNext;
  } else if (n == "back") {
    Input::Back();
    return Result::YieldNext;
  } else if (n == "key") {
    if (m_phase == 0) {
      Input::KeyDown(c.args[0]);
      return Result::Yield;
    }
    Input::KeyUp(c.args[0]);
    return Result::YieldNext;
  } else if (n == "wait") {
    if (c.number <= 0) return Result::Next;
    if (m_phase == 0) m_elapsed = 0;
    m_elapsed += dt;
    // The tolerance absorbs rounding in the sum: ten frames of 0.1 add up to just under 1.0, and
    // "wait 1" would otherwise take an eleventh.
    return m_elapsed >= c.number - 1e-6 ? Result::YieldNext : Result::Yield;
  } else if (n == "frames") {
    if (c.number <= 0) return Result::Next;
    // "frames 3" runs in phases 0, 1 and 2 and is done when 2 + 1 reaches 3.
    return m_phase + 1 >= int(c.number) ? Result::YieldNext : Result::Yield;
  } else if (n == "screenshot") {
    // Only a request is stored. Ending the frame here leaves the caller a chance to take it before
    // a later screenshot command overwrites it.
    m_pending_screenshot = Resolve(c.args[0]);
    // Step moves m_index on right after this, so the line is kept separately.
    m_pending_line = c.line;
    return Result::YieldNext;
  } else if (n == "dump") {
    const std::string file = Resolve(c.args[0]);
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos) Files::MakeDirectories(file.substr(0, slash));
    std::string error;
    if (!Files::WriteTextAtomic(file, Automation::Dump().dump(2) + "\n", &error))
      Fail(c.line, "dump: cannot write " + file + ": " + error);
  } else if (n == "expect") {
    Expect(c);
  } else if (n == "allow-error") {
    // Affects monkey commands further down, as each one receives the list when it is created.
    m_allowed_errors.push_back(c.args[0]);
  } else if (n == "monkey") {
    if (m_phase == 0) m_monkey = std::make_unique<Monkey>(int(c.number), m_allowed_errors);
    if (m_monkey->Step()) return Result::Yield;
    // Copied, because the reset below destroys the string that Failure refers to.
    const std::string failure = m_monkey->Failure();
    Log::Info("Monkey: " + m_monkey->Summary());
    m_monkey.reset();
    if (!failure.empty()) {
      Fail(c.line, "monkey: " + failure);
      return Result::Next;
    }
    return Result::YieldNext;
  } else if (n == "quit") {
    m_finished = true;
  } else if (n == "data-dir" || n == "pref") {
    // RunLeadingSetup consumes these at the top of the script; one that gets this far comes too
    // late to apply.
    Fail(c.line, n + " must come before the first command that runs frames");
  }
  return Result::Next;
}

// Runs commands until one needs another frame or the script ends. Reaching the end finishes the
// run just as "quit" does, without touching the exit code.
void ScriptRunner::Step(double dt) {
  while (!m_finished) {
    if (m_index >= m_commands.size()) {
      m_finished = true;
      return;
    }
    const ScriptCommand& c = m_commands[m_index];
    const Result r = Execute(c, dt);
    // Returns before m_index advances, so CurrentLine still names the command that ended the run.
    if (m_finished) return;
    if (r == Result::Yield) {
      ++m_phase;
      return;
    }
    ++m_index;
    // Each command must start at phase 0, which is where tap, drag, key, wait and monkey set
    // themselves up.
    m_phase = 0;
    if (r == Result::YieldNext) return;
  }
}

}  // namespace engine

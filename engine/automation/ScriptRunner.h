#pragma once
// Runs a parsed script against the live game, a few commands per frame: the app calls Step before each
// frame's update; input commands take the frames they need (a tap presses in one frame and releases in the
// next), checks and dumps take none, a screenshot is taken after the frame's drawing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/Monkey.h"
#include "engine/automation/Script.h"

namespace engine {

class ScriptRunner {
 public:
  // Reads and checks the whole file; false with every problem in `error` (one per line).
  bool Load(const std::string& file, std::string& error);
  // Relative screenshot and dump paths resolve against this folder (default: the script's folder).
  void SetOutDir(std::string dir) { m_out_dir = std::move(dir); }

  // The set-up lines at the top (seed, data-dir, clock, country, scene) run before the first scene
  // loads; seed, clock and country take effect here, the data folder and scene go back to the app.
  struct Setup {
    std::string data_dir;  // "" = not given; a fresh folder is already created
    std::string start_scene;
    // Integer preferences written into the data folder's store before the first scene loads.
    std::vector<std::pair<std::string, int>> prefs;
  };
  Setup RunLeadingSetup();

  void Step(double dt);
  bool Finished() const { return m_finished; }
  int ExitCode() const { return m_exit_code; }
  // The screenshot to take after this frame's drawing ("" = none); cleared by reading.
  std::string TakePendingScreenshot();
  bool HasPendingScreenshot() const { return !m_pending_screenshot.empty(); }
  // Reports a failure from outside (a screenshot that could not be written).
  void Fail(int line, const std::string& what);
  // The line of the command running now.
  int CurrentLine() const;
  // The line of the last screenshot command (for its error).
  int ScreenshotLine() const { return m_pending_line; }

  std::string Resolve(const std::string& path) const;

 private:
  enum class Result { Next, Yield, YieldNext };
  Result Execute(const ScriptCommand& c, double dt);
  bool Point(const ScriptCommand& c, const ScriptTarget& t, float& x, float& y);
  bool Expect(const ScriptCommand& c);

  std::string m_file, m_dir, m_out_dir;
  std::vector<ScriptCommand> m_commands;
  size_t m_index = 0;
  int m_phase = 0;
  double m_elapsed = 0;
  float m_from[2] = {0, 0}, m_to[2] = {0, 0};
  std::string m_pending_screenshot;
  int m_pending_line = 0;                     // the screenshot's line, for its error
  std::vector<std::string> m_allowed_errors;  // error-line fragments a monkey run may meet
  std::unique_ptr<Monkey> m_monkey;
  bool m_finished = false;
  int m_exit_code = 0;
};

}  // namespace engine

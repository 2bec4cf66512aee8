/*
 * Turns game events into a name, a parameter and a value, and sends each one to two services,
 * `cloud` and `engine`. The Send methods build the labels; both LogEvent overloads write the event
 * to the app log and then pass it to the services in that order. Stage events take their mode,
 * theme and stage from a selection source that is installed separately and asked anew for each
 * event. Init starts both services and connects the app's pause event.
 */
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {
// Kept outside the manager, so a source can be installed before any instance exists.
std::function<AnalyticsManager::Selection()>& SelectionSource() {
  static std::function<AnalyticsManager::Selection()> source;
  return source;
}
// Without an installed source, stage events are labelled from a default-constructed Selection.
AnalyticsManager::Selection CurrentSelection() {
  return SelectionSource() ? SelectionSource()() : AnalyticsManager::Selection{};
}
}  // namespace

// These names go into the event labels, so renaming one splits its events from those already
// recorded. A value outside the enum falls through to "NONE".
const char* ToString(MODE_TYPE mode) {
  switch (mode) {
    case MODE_TYPE::NONE:
      return "NONE";
    case MODE_TYPE::CLASSIC:
      return "CLASSIC";
    case MODE_TYPE::DOUBLE:
      return "DOUBLE";
    case MODE_TYPE::TRICK:
      return "TRICK";
    case MODE_TYPE::MAX:
      return "MAX";
  }
  return "NONE";
}

// A value outside the enum yields "UNKNOWN", so the event is still sent.
const char* ToString(AnalyticsManager::GET_HINT_PLACE place) {
  using P = AnalyticsManager::GET_HINT_PLACE;
  switch (place) {
    case P::DAILY_LOGIN:
      return "DAILY_LOGIN";
    case P::DAILY_MISSION:
      return "DAILY_MISSION";
    case P::SHOW_AD_HINT_VIDEO:
      return "SHOW_AD_HINT_VIDEO";
    case P::SHOW_AD_INGAME:
      return "SHOW_AD_INGAME";
    case P::CLEAR_STAGE_20TH:
      return "CLEAR_STAGE_20TH";
    case P::CLEAR_THEME:
      return "CLEAR_THEME";
    case P::MISSION_LOGIN:
      return "MISSION_LOGIN";
    case P::MISSION_SHOW_ADS:
      return "MISSION_SHOW_ADS";
    case P::MISSION_GET_STAR:
      return "MISSION_GET_STAR";
    case P::MISSION_CLEAR_THEME:
      return "MISSION_CLEAR_THEME";
  }
  return "UNKNOWN";
}

const char* ToString(AnalyticsManager::ANALYTICS_SCENE_TYPE scene) {
  using S = AnalyticsManager::ANALYTICS_SCENE_TYPE;
  switch (scene) {
    case S::NONE:
      return "NONE";
    case S::QUEST:
      return "QUEST";
    case S::HINT_VIDEO:
      return "HINT_VIDEO";
    case S::DAILY_MISSION:
      return "DAILY_MISSION";
  }
  return "NONE";
}

// Replaces the earlier source. It is called at the moment a stage event is sent, so whatever it
// captures must live as long as it stays installed.
void AnalyticsManager::SetSelectionSource(std::function<Selection()> source) {
  SelectionSource() = std::move(source);
}

// Returns the cached instance, else adopts a component already in the persistent or active scene,
// in that order, else creates one under the persistent scene's root. Searching first avoids a
// second manager beside one that a scene already holds.
AnalyticsManager* AnalyticsManager::Instance() {
  if (instance) return instance;
  for (::engine::Scene* scene : {::engine::SceneManager::Persistent(), ::engine::SceneManager::Active()}) {
    if (!scene) continue;
    if (auto* found = scene->root()->FindInTree<AnalyticsManager>(true)) return instance = found;
  }
  ::engine::Node* node = ::engine::SceneManager::Persistent()->root()->CreateChild("AnalyticsManager");
  instance = node->AddComponent<AnalyticsManager>();
  return instance;
}

AnalyticsManager::~AnalyticsManager() {
  // Only the cached object clears the pointer; destroying another manager leaves the current one
  // in place.
  if (instance == this) instance = nullptr;
}

void AnalyticsManager::Init() {
  // A repeated call neither restarts the services nor connects a second pause handler.
  if (m_initialized) return;
  m_initialized = true;
  cloud.Init();
  // `engine` is the member service here; the namespace is written `::engine`.
  engine.Init();
  // The third service the phone build starts receives no events from the game; there is none here.
  m_links.push_back(::engine::App::PauseEvent().Connect(this, &AnalyticsManager::OnAppPause));
  // Scripts read back what reached the first service's file: "<event> <param>=<value>" of its last line.
  m_links.push_back(::engine::Automation::RegisterState("analytics.cloud_last",
                                                        [this] { return cloud.file().LastEvent(); }));
  ::engine::Log::Infof("AnalyticsManager Init: events go to {} and {}", cloud.file().Path(),
                       engine.file().Path());
}

// Only `engine` is told about pauses and resumes; `cloud` is not.
void AnalyticsManager::OnAppPause(bool paused) {
  engine.OnPause(paused);
}

// CLASSIC and theme 3 give "CLASSIC03", without the underscore that ThemeCode writes
// ("CLASSIC_03"). The two forms serve different events and are not interchangeable.
std::string AnalyticsManager::ThemeLabel(MODE_TYPE mode, int theme_index) {
  return fmt::format("{0}{1:02}", ToString(mode), theme_index);
}
// CLASSIC, theme 3, stage 7 give "CLASSIC_03_007". The widths are minimums, so larger numbers are
// not cut.
std::string AnalyticsManager::StageLabel(MODE_TYPE mode, int theme_index, int stage_index) {
  return fmt::format("{0}_{1:02}_{2:03}", ToString(mode), theme_index, stage_index);
}
std::string AnalyticsManager::StageNumber(int stage_index) {
  return fmt::format("{0:03}", stage_index);
}
std::string AnalyticsManager::ThemeCode(MODE_TYPE mode, int theme_index) {
  return fmt::format("{0}_{1:02}", ToString(mode), theme_index);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& param, const std::string& value) {
  ::engine::Log::Infof("Analytics: {} {}={}", name, param, value);
  cloud.LogEvent(name, param, value);
  engine.LogEvent(name, param, value);
}

// Hands the services the int itself rather than its text, for values that are amounts.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& param, int value) {
  ::engine::Log::Infof("Analytics: {} {}={}", name, param, value);
  cloud.LogEvent(name, param, value);
  engine.LogEvent(name, param, value);
}

// DOUBLE, theme 2, stage 15 are sent as parameter "DOUBLE02" and value "015".
void AnalyticsManager::SendStartStage() {
  const Selection s = CurrentSelection();
  LogEvent("Start_Stage", ThemeLabel(s.mode, s.theme_index), StageNumber(s.stage_index));
}

void AnalyticsManager::SendClearStage() {
  const Selection s = CurrentSelection();
  LogEvent("Clear_Stage", ThemeLabel(s.mode, s.theme_index), StageNumber(s.stage_index));
}

// The value carries the time, so the whole stage position moves into the parameter, as in
// SendUseHint.
void AnalyticsManager::SendClearTime(int time) {
  const Selection s = CurrentSelection();
  LogEvent("Clear_Time", StageLabel(s.mode, s.theme_index, s.stage_index), time);
}

void AnalyticsManager::SendUseHint(int hint_count) {
  // A stage played without hints sends no event.
  if (hint_count == 0) return;
  const Selection s = CurrentSelection();
  LogEvent("Use_Hint", StageLabel(s.mode, s.theme_index, s.stage_index), hint_count);
}

void AnalyticsManager::SendGetHint(GET_HINT_PLACE hint_place, int count) {
  LogEvent("Get_Hint", ToString(hint_place), count);
}

// Mode and theme come from the caller, not from the current selection.
void AnalyticsManager::SendQuestTheme(MODE_TYPE mode, int theme_index) {
  LogEvent("Quest_Theme", ThemeLabel(mode, theme_index), "");
}

void AnalyticsManager::SendQuestStar(int count) {
  // Each count stands for 50: a count of 3 is sent as "0150". Four digits are a minimum, so 200
  // gives "10000".
  LogEvent("Quest_Star", fmt::format("{:04}", count * 50), "");
}

void AnalyticsManager::SendUseStar(MODE_TYPE mode, int themeIndex) {
  // An index of -1 means a whole mode was opened, and the value is just its name, such as "TRICK";
  // otherwise theme 4 gives "TRICK_04".
  if (themeIndex == -1)
    LogEvent("Use_Star", "OpenMode", ToString(mode));
  else
    LogEvent("Use_Star", "OpenTheme", ThemeCode(mode, themeIndex));
}

// The scene's name travels as the parameter, so each scene is told apart under the one event
// "View".
void AnalyticsManager::SendViewScene(ANALYTICS_SCENE_TYPE scene) {
  LogEvent("View", ToString(scene), "");
}

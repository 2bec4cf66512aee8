// hexfit-play, the engine loop with the in-game screen alone: "Main" loads every table and save file, builds
// the screen and opens the stage given by --stage (default Classic 1-1-1). --drag-loop keeps the first
// waiting block held and circling over the board, for the frame figures of dragging. --hints N sets the hint
// count.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/AllocationCounter.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Prefs.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "play/BlockTileManager.h"
#include "play/GameBlock.h"
#include "play/GameBlockManager.h"
#include "play/GameBlockTile.h"
#include "play/GameManager.h"
#include "play/PlayBridge.h"
#include "play/PlayComponents.h"
#include "play/PlayDebug.h"
#include "services/ProgressServices.h"

namespace {

// The scene builder is a callback without arguments, so main leaves the parsed command line in
// these variables, and StageOpener reads them once the scene runs.
int g_mode = 1, g_theme = 1, g_stage = 1;
bool g_daily = false;
bool g_drag_loop = false;
// Minus one means that --hints was not given. The flag accepts 0 and above, so --hints 0 is still
// a real request for no hints.
int g_hints = -1;

// Opens the stage once the scene runs, then (with --drag-loop) keeps a block dragged.
class StageOpener : public engine::Component {
 protected:
  void Start() override {
    // The scene builder calls LoadAllData before it adds this component, so a count read from a
    // save file cannot replace the one from the command line.
    if (g_hints >= 0) DataManager::Instance().SetHintCount(g_hints);
    OpenStageForDebug(g_mode, g_theme, g_stage, g_daily);
  }
  void Update(float dt) override {
    // Outside PLAY nothing is sent and m_time stands still, so the circle goes on from the same
    // angle when play resumes.
    if (!g_drag_loop || DataManager::Instance().m_game_state != GAME_STATE::PLAY) return;
    GameBlockManager* blocks = GameManager::Instance()->blockmanager;
    if (!blocks || blocks->m_list_blocks.empty()) return;
    m_time += dt;
    const engine::Vec2 centre(0, 200);
    // The angle grows by 3 radians a second, so a turn takes about 2.1 seconds. With radius 180
    // around (0, 200), x runs from -180 to 180 and y from 20 to 380, in world units.
    const engine::Vec2 p = centre + engine::Vec2(std::cos(m_time * 3.0f), std::sin(m_time * 3.0f)) * 180.0f;
    // The press has a frame to itself and the moves start in the next one. While the first block
    // is not in PUT_WAIT the press is tried again each frame. Once made it is not repeated,
    // because m_holding is never reset and this component sends no pointer-up.
    if (!m_holding) {
      GameBlock* b = blocks->m_list_blocks.front();
      if (b->BlockState() != BLOCK_STATE::PUT_WAIT) return;
      // The press aims at a tile rather than at the block's own node, since it has to land on
      // something that can be gripped. Input takes screen coordinates, hence the conversion from
      // world space.
      engine::Input::PointerDown(
          engine::Canvas::WorldToScreen(b->m_list_tiles.front()->node()->WorldPosition()));
      m_holding = true;
      return;
    }
    engine::Input::PointerMove(engine::Canvas::WorldToScreen(p));
  }

 private:
  float m_time = 0;
  bool m_holding = false;
};

// Handed to the engine as a callback. The body of the "Main" lambda runs when that scene is built,
// not here.
void RegisterPlayScenes() {
  RegisterPlayComponents();
  engine::SceneManager::Register("Main", [](engine::Scene& scene) {
    ConnectProgressServices();
    StartupLoad::LoadAllData();
    engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
    canvas->CreateChild("StageOpener")->AddComponent<StageOpener>();
  });
  static std::vector<engine::Connection> states;  // for the whole run
  // A second call starts from an empty list, so it replaces the connections instead of adding
  // another set.
  states.clear();
  const auto state = [](const char* name, std::function<std::string()> getter) {
    states.push_back(engine::Automation::RegisterState(name, std::move(getter)));
  };
  state("game_state", [] { return std::to_string(static_cast<int>(DataManager::Instance().m_game_state)); });
  state("hint_count", [] { return std::to_string(DataManager::Instance().m_hint_count); });
  // HasInstance is asked first, so the state reads 0 while there is no tile manager.
  state("created_tiles", [] {
    return BlockTileManager::HasInstance() ? std::to_string(BlockTileManager::Existing()->CreatedTiles())
                                           : "0";
  });
  state("created_blocks", [] {
    return BlockTileManager::HasInstance() ? std::to_string(BlockTileManager::Existing()->CreatedBlocks())
                                           : "0";
  });
  state("tutorial_first", [] { return std::to_string(engine::Prefs::GetInt("TUTORIAL_CLASSIC_FIRST", 0)); });
  state("tutorial_second",
        [] { return std::to_string(engine::Prefs::GetInt("TUTORIAL_CLASSIC_SECOND", 0)); });
  // Counts the entries of the bridge history equal to this one text, each true comparison adding
  // 1.
  state("put_fail_count", [] {
    int n = 0;
    for (const auto& c : play_bridge::History()) n += c == "sfx BLOCK_PUT_FAIL";
    return std::to_string(n);
  });
  state("twinkle", [] {
    return std::string(GameManager::HasInstance() && GameManager::Existing()->m_twinkle_show ? "1" : "0");
  });
  // Walks the history from its newest entry and returns the first popup or scene request whole,
  // prefix included. With "popup POPUP_RESULT_CLEAR_STAGE" followed by "sfx BLOCK_SELECT" it gives
  // the popup entry, as sounds are passed over.
  state("last_request", [] {
    const auto& h = play_bridge::History();
    for (auto it = h.rbegin(); it != h.rend(); ++it)
      if (it->rfind("popup ", 0) == 0 || it->rfind("scene ", 0) == 0) return *it;
    return std::string("none");
  });
}

}  // namespace

// The whole word as a number from min to max, or a message naming the flag and the word.
bool ReadNumber(const char* flag, const char* word, int min, int max, int& out) {
  int64_t value = 0;
  // On failure out keeps its old value. The narrowing to int loses nothing, because the accepted
  // range is itself given in ints.
  if (word && engine::ParseWhole(word, min, max, value)) {
    out = int(value);
    return true;
  }
  std::fprintf(stderr, "hexfit-play: %s needs whole numbers from %d to %d; got '%s'\n", flag, min, max,
               word ? word : "");
  return false;
}

// Takes out the flags known here and passes the others to the engine in their order. The loop
// starts at 0 so that the program name stays first in the list. A bad number ends the run with
// exit code 2 before the engine starts.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    // Gives null past the last argument, so "--stage 1 2" ends in the message for the absent third
    // number.
    auto word = [&](int k) { return i + k < argc ? argv[i + k] : nullptr; };
    if (std::strcmp(argv[i], "--stage") == 0) {
      // The chain stops at the first bad word, so one message is printed. On success the three
      // words are skipped below, otherwise they would be passed to the engine as its own
      // arguments.
      if (!ReadNumber("--stage", word(1), 1, 999, g_mode) ||
          !ReadNumber("--stage", word(2), 1, 999, g_theme) ||
          !ReadNumber("--stage", word(3), 1, 999, g_stage))
        return 2;
      i += 3;
    } else if (std::strcmp(argv[i], "--daily") == 0) {
      g_daily = true;
    } else if (std::strcmp(argv[i], "--hints") == 0) {
      if (!ReadNumber("--hints", word(1), 0, 1000000, g_hints)) return 2;
      ++i;
    } else if (std::strcmp(argv[i], "--drag-loop") == 0) {
      g_drag_loop = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  engine::App::Config config;
  config.start_scene = "Main";
  config.register_scenes = RegisterPlayScenes;
  config.allocations = hexfit::AllocationCounting();
  config.default_asset_roots = {HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS};
  return engine::App::Main(int(rest.size()), rest.data(), std::move(config));
}

#pragma once
// A live main scene with the in-game screen on a real stage, a fixed-step frame and pointer helpers in
// canvas units (the screen is the 720 x 1280 reference, so one pixel is one unit).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/HexGrid.h"
#include "core/TableManager.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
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

class PlayScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    engine::Time::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    engine::Input::Reset();
    engine::Random::Seed(7);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("hexfit_play_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Files::SetDataDir(dir_.string());
    engine::Prefs::Open((dir_ / "prefs.json").string());
    engine::Assets::SetRoots({HEXFIT_SOURCE_ASSETS});
    DataManager::DestroyInstance();
    TableManager::DestroyInstance();
    ConnectProgressServices();
    StartupLoad::LoadAllData();
    engine::Canvas::SetScreenSize(720, 1280);
    RegisterPlayComponents();
    play_bridge::ClearHistory();
    engine::SceneManager::Register("Main", [](engine::Scene&) {});
    engine::SceneManager::Load("Main");
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Sequences::Shutdown();
    engine::SceneManager::Shutdown();
    std::filesystem::remove_all(dir_);
  }

  // Opens a stage and runs its start sequence (PLAY after 0.8 s) and the slides it starts.
  void Open(int mode, int theme, int stage, bool daily = false) {
    ASSERT_TRUE(OpenStageForDebug(mode, theme, stage, daily));
    Run(1.3f);
    ASSERT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
  }

  static void Step(float dt = kStep) { engine::StepFrame(dt); }
  static void Run(float seconds) {
    const int frames = int(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) Step();
  }

  static GameManager* GM() { return GameManager::Instance(); }
  static GameBlockManager* Blocks() { return GM()->blockmanager; }
  static GameBlock* View(int index) { return Blocks()->GetBlockByIndex(index); }
  static const TableBlock& Record(int index) { return *View(index)->GetBlockData(); }
  static BLOCK_STATE Logical(int index) {
    for (const BlockData& b : GM()->hexamanager->GetListBlockData())
      if (b.table_data->index == index) return b.state;
    return BLOCK_STATE::RESET_BLOCK;
  }

  static engine::Vec2 ToScreen(engine::Vec2 world) { return engine::Canvas::WorldToScreen(world); }
  // A point on the block's first tile.
  static engine::Vec2 Grip(int index) { return View(index)->m_list_tiles.front()->node()->WorldPosition(); }
  // The pointer point that holds a block with its anchor exactly on cell (x, y).
  static engine::Vec2 PointerFor(int index, int x, int y) {
    const engine::Vec2 local =
        GridPositionFloat(x, y) - View(index)->GetCenterPosition() - engine::Vec2(0, kDragLift);
    return Blocks()->m_trans_root_block->LocalToWorld(local);
  }

  static void Press(engine::Vec2 world) {
    engine::Input::PointerDown(ToScreen(world));
    Step();
  }
  static void MoveTo(engine::Vec2 world) {
    engine::Input::PointerMove(ToScreen(world));
    Step();
  }
  static void Release(engine::Vec2 world) {
    engine::Input::PointerUp(ToScreen(world));
    Step();
  }
  // Presses the block, drags it in a few steps and lets go with its anchor on (x, y).
  static void DragTo(int index, int x, int y) {
    const engine::Vec2 from = Grip(index);
    const engine::Vec2 to = PointerFor(index, x, y);
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (float(i) / 4.0f));
    Release(to);
  }

  static int CountCalls(const std::string& call) {
    int n = 0;
    for (const auto& c : play_bridge::History()) n += c == call;
    return n;
  }

  std::filesystem::path dir_;
};

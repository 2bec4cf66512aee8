#pragma once
// Runs one stage from its start effect to its result: loads the stage into the logical board and the
// views, plays the start sequence, turns the block views' pointer reports into moves on the board,
// detects the cleared board, plays the end sequence and hands over to the progress model and the result
// popups. It also watches for idleness (the sparkle nudge) and for a drag whose release never came, and
// reacts to the app being paused or closed. Set up once, reused for every stage.
#include <memory>
#include <vector>

#include "core/HexaManager.h"
#include "engine/base/Connection.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/seq/Sequence.h"

class GameBlockManager;
class GameMapManager;
class HintEffect;
class InGameUI;

class GameManager : public SceneSingleton<GameManager> {
 public:
  static constexpr float kIdleSeconds = 10.0f;
  static constexpr int kInGameDragThreshold = 5;

  GameMapManager* mapmanager = nullptr;
  GameBlockManager* blockmanager = nullptr;
  InGameUI* inGameUI = nullptr;
  HintEffect* hintEffect = nullptr;
  std::unique_ptr<HexaManager> hexamanager;
  float m_max_x = 0;
  float m_max_y = 0;
  int current_x = -1;
  int current_y = -1;
  bool m_twinkle_show = false;
  float m_any_action_time = 0;
  bool m_check_any_action = false;

  void Init();
  // The in-game screen hands over its views when it is built (before or after Init).
  void SetViews(GameMapManager* map, GameBlockManager* blocks, InGameUI* ui, HintEffect* hint);
  bool IsInitialized() const { return m_initialized; }

  void StartGame();
  // Plays the selected stage again from an empty board, also when it is cleared and cleared stages are
  // shown solved (the result popup's restart).
  void RestartGame();
  bool LoadStageData();
  engine::Sequence ShowStartEffect();
  void CheckTutorial();

  void CallBackSelectBlock(int block_index, int posi_x, int posi_y);
  void CallBackDragBlock(int block_index, int posi_x, int posi_y);
  void CallBackEndDragBlock(int block_index, int posi_x, int posi_y);
  void PutFailedBlock(int block_index);
  void CheckEndGame();
  engine::Sequence EndGame();
  void ReSetAllBlocks();
  bool ShowHintBlock();

  void ChangeDragThreshold(bool inGame);
  void SetActiveWaitTimeOutAction(bool isActive);
  void CheckAnimAction();
  void CloseGame();

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  // The stage the views show now (nullptr before the first load).
  const TableStage* CurrentStage() const { return m_stage; }
  // Puts every waiting block at its solution cell through the same path as a drop (debug clear key).
  bool PlaceAllAtSolution();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void InitViews();
  bool m_initialized = false;
  bool m_views_ready = false;
  std::vector<engine::Connection> m_app_links;  // pause and quit of the app
  bool m_end_pending = false;
  bool m_replay = false;  // the running start is a restart: the saved layout is not shown
  const TableStage* m_stage = nullptr;
  engine::SequenceHandle m_start_sequence;
  engine::SequenceHandle m_end_sequence;
};

/*
 * Takes one stage through loading, start effect, play, end effect and result. Pointer reports
 * arrive from the block views as a block index and an anchor cell; the logical board in
 * hexamanager decides whether a drop fits, and the views are then told to follow, so the two sides
 * change in pairs. The hub's game state is shared with the HUD and moves through START_EFFECT,
 * PLAY, END_EFFECT and END. Init and SetViews may come in either order, but a stage starts only
 * once the board and block views are wired. Update covers what no pointer report brings: a
 * deferred end sequence, abandoned drags and idle time.
 */
#include "play/GameManager.h"

#include <vector>

#include "core/HexGrid.h"
#include "core/TableManager.h"
#include "data/DataManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "play/GameBlock.h"
#include "play/GameBlockManager.h"
#include "play/GameMapManager.h"
#include "play/HintEffect.h"
#include "play/InGameUI.h"
#include "play/PlayBridge.h"
#include "play/SceneInGame.h"
#include "play/TutorialClassic.h"
#include "services/AdManager.h"

namespace {
constexpr const char* kTutorialTemplate = "Tutorial/TutorialClassic";

DataManager& Hub() {
  return DataManager::Instance();
}
}  // namespace

// The empty check keeps a repeated Awake from connecting the app events a second time, which would
// run each handler twice per event.
void GameManager::Awake() {
  if (m_app_links.empty()) {
    m_app_links.push_back(engine::App::PauseEvent().Connect(this, &GameManager::OnApplicationPause));
    m_app_links.push_back(engine::App::QuitRequestedEvent().Connect(this, &GameManager::OnApplicationQuit));
  }
}

void GameManager::OnDestroy() {
  m_app_links.clear();
}

// Can be repeated: an existing board model is kept, and InitViews returns at once when the views
// are already wired. The limits are stored as floats and are the exclusive upper bounds that
// CallBackDragBlock tests.
void GameManager::Init() {
  m_max_x = float(TableManager::m_map_max_x);
  m_max_y = float(TableManager::m_map_max_y);
  if (!hexamanager) {
    hexamanager = std::make_unique<HexaManager>();
    hexamanager->Init();
  }
  // Must be set before Build. When the screen hands its views over through SetViews during the
  // build, that method wires them only if this flag is already true.
  m_initialized = true;
  // The screen manager keeps the in-game screen hidden until a stage opens; build its views now so the
  // board and the pool exist from the start, as the first stage expects.
  if (!m_views_ready)
    if (SceneInGame* screen = play_bridge::InGameScreen()) screen->Build();
  InitViews();
  ChangeDragThreshold(false);
}

// Clearing m_views_ready is what gets a new set of views initialised. Without it InitViews would
// return early and the new block manager would have no callbacks.
void GameManager::SetViews(GameMapManager* map, GameBlockManager* blocks, InGameUI* ui, HintEffect* hint) {
  mapmanager = map;
  blockmanager = blocks;
  inGameUI = ui;
  hintEffect = hint;
  m_views_ready = false;
  if (m_initialized) InitViews();
}

// Needs both the board and the block views; the HUD and the hint effect are optional and are
// null-checked where they are used. The lambdas capture this object, so it has to outlive their
// use by the block manager.
void GameManager::InitViews() {
  if (m_views_ready || !blockmanager || !mapmanager) return;
  blockmanager->Init();
  mapmanager->Init();
  blockmanager->SetBlockActions([this](int i, int x, int y) { CallBackSelectBlock(i, x, y); },
                                [this](int i, int x, int y) { CallBackDragBlock(i, x, y); },
                                [this](int i, int x, int y) { CallBackEndDragBlock(i, x, y); });
  blockmanager->m_action_put_failed = [this](int i) { PutFailedBlock(i); };
  m_views_ready = true;
  engine::Log::Info("GameManager: board and block views ready");
}

void GameManager::StartGame() {
  if (!m_initialized) Init();
  if (!m_views_ready) {
    engine::Log::Error("GameManager.StartGame: the in-game screen is not built");
    return;
  }
  // Sequences left from the previous stage are stopped before any loading, and a pending end is
  // dropped. Otherwise an old end effect could go on and open a result popup over the new stage.
  m_end_sequence.Stop();
  m_end_pending = false;
  m_start_sequence.Stop();
  m_check_any_action = true;
  SetActiveWaitTimeOutAction(false);
  engine::Input::SetDragThreshold(kInGameDragThreshold);
  play_bridge::SetModeBackground();
  if (!LoadStageData()) {
    // No table, or a broken one: nothing to play. Rather than leave the player on the old board with
    // inert controls, go back to the list the stage came from. Every caller starts a stage behind a
    // fade to black, so the list shows as the fade clears.
    const auto& stage = *Hub().stage;
    engine::Log::Errorf("GameManager: stage {}-{}-{} cannot be loaded; back to its list",
                        static_cast<int>(stage.m_select_mode), stage.m_select_theme_index,
                        stage.m_select_stage_index);
    m_check_any_action = false;
    Hub().SetGameState(GAME_STATE::END);
    play_bridge::OpenScene(Hub().m_game_type == GAME_TYPE::DAILY ? SCENE_TYPE::DAILY_LIST
                                                                 : SCENE_TYPE::STAGE_LIST);
    CloseGame();
    return;
  }
  // The start poses are set before the sequence begins, because the sequence moves the board and
  // blocks only after its first 0.5 s wait.
  if (inGameUI) inGameUI->InitStartEffect();
  mapmanager->InitStartEffect();
  blockmanager->InitStartEffect();
  Hub().stage->StartStage();
  m_start_sequence = engine::StartSequence(this, ShowStartEffect());
}

// The flag is needed only during the call: StartGame runs LoadStageData directly, not inside the
// start sequence, so the saved layout has been ruled out by the time the flag is cleared.
void GameManager::RestartGame() {
  m_replay = true;
  StartGame();
  m_replay = false;
}

// A missing table returns false before anything is touched, so m_stage and the block views stay as
// they were. After that the order matters: old views are removed, the model is loaded, and the
// block views are built from the model's block list.
bool GameManager::LoadStageData() {
  auto& stage = *Hub().stage;
  const TableStage* table = TableManager::Instance().stage->GetStageData(
      stage.m_select_mode, stage.m_select_theme_index, stage.m_select_stage_index);
  if (!table) return false;
  m_stage = table;
  blockmanager->RemoveBlocks();
  // A restart plays the stage afresh; opened from the list, a cleared stage shows how it was solved.
  const StageSaveData* saved = m_replay ? nullptr : stage.m_select_stage_data;
  // All four conditions must hold for the solved layout. A cleared stage opened as a daily game,
  // or with isLoadClearData off, gets a null layout instead. In a restart `saved` is already null.
  const bool clear_layout =
      saved && saved->isClear && Hub().m_game_type == GAME_TYPE::NORMAL && Hub().isLoadClearData;
  hexamanager->SetStageData(*table, clear_layout ? &saved->list_clear_blocks : nullptr);
  mapmanager->SetStageData(*table);
  blockmanager->SetStageData(*table, saved, &hexamanager->GetListBlockData());
  // Hint items fly in the blocks' board space.
  if (hintEffect && hintEffect->m_trans_show)
    hintEffect->m_trans_show->SetLocalPosition(BoardOrigin(table->isEvenMap));
  return true;
}

// Counted from the start, the title slides at 0 s, the board and the first block effect follow at
// 0.5 s, and the second block effect at 0.8 s. PLAY is set only then, so HUD clicks are ignored
// until the effect is through.
engine::Sequence GameManager::ShowStartEffect() {
  Hub().SetGameState(GAME_STATE::START_EFFECT);
  if (inGameUI) inGameUI->ShowStartEffect();
  co_await engine::WaitSeconds(0.5f);
  mapmanager->ShowStartEffect();
  blockmanager->ShowStartEffectClearBlock();
  co_await engine::WaitSeconds(0.3f);
  blockmanager->ShowStartEffect();
  Hub().SetGameState(GAME_STATE::PLAY);
  CheckTutorial();
}

// Applies to stages 1 and 2 of the first classic theme, each with its own preference key. A key
// that was never written reads as 0, which counts as not yet done.
void GameManager::CheckTutorial() {
  auto& stage = *Hub().stage;
  if (stage.m_select_mode != MODE_TYPE::CLASSIC || stage.m_select_theme_index != 1) return;
  const bool first = stage.m_select_stage_index == 1 &&
                     engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_FIRST, 0) == 0;
  const bool second = stage.m_select_stage_index == 2 &&
                      engine::Prefs::GetInt(TutorialClassic::TUTORIAL_CLASSIC_SECOND, 0) == 0;
  if (!first && !second) return;
  // The tutorial moves itself under "Canvas/Tutorial" when it starts.
  engine::Node* parent = node();
  if (engine::Scene* scene = engine::SceneManager::Active())
    if (engine::Node* holder = scene->Find("Canvas/Tutorial")) parent = holder;
  if (!engine::Templates::Instantiate(kTutorialTemplate, parent))
    engine::Log::Errorf("No Resources = {}", kTutorialTemplate);
}

// Resetting the remembered cell to -1, -1 makes the first drag report on the board count as a
// change, even if it names the cell where the previous drag ended.
void GameManager::CallBackSelectBlock(int block_index, int posi_x, int posi_y) {
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_SELECT);
  hexamanager->SelectBlock(block_index, posi_x, posi_y);
  hexamanager->ChangeBlockState(block_index, BLOCK_STATE::SELECTED);
  blockmanager->SetBlockStage(block_index, BLOCK_STATE::SELECTED);
  current_x = -1;
  current_y = -1;
}

// Reports repeat while the finger stays over one cell, so the board is asked only when the anchor
// cell changes. If m_max_x is 9, column 8 is still tested and column 9 hides the preview. The fit
// test is the one used on release, so the preview shows where a drop would be accepted.
void GameManager::CallBackDragBlock(int block_index, int posi_x, int posi_y) {
  if (posi_x == current_x && posi_y == current_y) return;
  current_x = posi_x;
  current_y = posi_y;
  if (posi_x < 0 || posi_y < 0 || float(posi_x) >= m_max_x || float(posi_y) >= m_max_y) {
    blockmanager->HideShadowBlock(block_index);
  } else if (hexamanager->IsEnablePutBlock(block_index, posi_x, posi_y)) {
    blockmanager->ShowShadowBlock(block_index, posi_x, posi_y);
  } else {
    blockmanager->HideShadowBlock(block_index);
  }
}

// The preview goes first, whatever the outcome. On a fit the model is changed before the view, and
// both are up to date before CheckEndGame asks whether the board is complete.
void GameManager::CallBackEndDragBlock(int block_index, int posi_x, int posi_y) {
  blockmanager->HideShadowBlock(block_index);
  if (hexamanager->IsEnablePutBlock(block_index, posi_x, posi_y)) {
    play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_PUT_MAP);
    hexamanager->PutBlockToMap(block_index, posi_x, posi_y);
    hexamanager->ChangeBlockState(block_index, BLOCK_STATE::PUT_MAP);
    blockmanager->SetBlockStage(block_index, BLOCK_STATE::PUT_MAP);
    blockmanager->PutBlockToMap(block_index, posi_x, posi_y);
  } else {
    PutFailedBlock(block_index);
  }
  current_x = -1;
  current_y = -1;
  CheckEndGame();
}

// Reached from a refused drop and, through m_action_put_failed, from a block still held with no
// touch left. The model goes straight to PUT_WAIT while the view gets RESET_BLOCK and slides home,
// as the false argument asks for a move that is not immediate.
void GameManager::PutFailedBlock(int block_index) {
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_PUT_FAIL);
  hexamanager->PuBlockToWait(block_index);
  hexamanager->ChangeBlockState(block_index, BLOCK_STATE::PUT_WAIT);
  if (GameBlock* view = blockmanager->GetBlockByIndex(block_index)) {
    view->BlockState(BLOCK_STATE::RESET_BLOCK);
    blockmanager->ResetWaitPoision(view, false);
  }
}

void GameManager::CheckEndGame() {
  if (!hexamanager->IsEndGame()) return;
  if (m_end_sequence.IsRunning() || m_end_pending) return;  // one end sequence per stage
  engine::Log::Info("End Game");
  // Input arrives before the frame clock moves on; starting the sequence in this frame's update keeps
  // its 0.2 s steps exact from the frame that shows the drop.
  if (engine::SceneManager::InFrame())
    m_end_sequence = engine::StartSequence(this, EndGame());
  else
    m_end_pending = true;
}

// Input is shut off before the first wait: idle checks stop, blocks can't be moved, and END_EFFECT
// makes the HUD ignore clicks. With three placed blocks the effects start at 0, 0.2 and 0.4 s, and
// END is set at 0.8 s.
engine::Sequence GameManager::EndGame() {
  m_check_any_action = false;
  SetActiveWaitTimeOutAction(false);
  blockmanager->SetEnableMoveBlock(false);
  ChangeDragThreshold(false);
  Hub().SetGameState(GAME_STATE::END_EFFECT);
  play_bridge::ClosePopup(POPUP_TYPE::POPUP_PAUSE);
  play_bridge::SetBlockClearEffectIndex(0);

  // Copy the indices first: the list belongs to the board model and must not be walked across waits.
  std::vector<int> placed;
  for (const BlockData& b : hexamanager->GetListBlockData())
    if (b.state == BLOCK_STATE::PUT_MAP && b.table_data) placed.push_back(b.table_data->index);
  for (const int index : placed) {
    blockmanager->ShowGameEndBlockEffect(index);
    play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_CLEAR_EFFECT);
    co_await engine::WaitSeconds(0.2f);
  }
  co_await engine::WaitSeconds(0.2f);
  Hub().SetGameState(GAME_STATE::END);
  // Normal games record the result through ClearStage; daily games go through CheckClearDaily
  // instead and never call it here.
  if (Hub().m_game_type == GAME_TYPE::NORMAL) {
    Hub().stage->ClearStage();
    if (Hub().uidata->m_is_show_bonus_stage_popup)
      play_bridge::OpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE);
    else
      play_bridge::OpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  } else if (Hub().daily->CheckClearDaily()) {
    play_bridge::OpenPopup(POPUP_TYPE::POPUP_DAILY_CLEAR);
  } else {
    // The daily mission was not counted (already cleared, or no mission selected): no popup would open
    // and every control is inert, so take the player back to the mission list.
    engine::Log::Info("Daily stage ended without a clear: back to the daily list");
    play_bridge::ShowFadeInOut(0.5f, [this] {
      play_bridge::OpenScene(SCENE_TYPE::DAILY_LIST);
      CloseGame();
    });
  }
}

void GameManager::ReSetAllBlocks() {
  hexamanager->ReSetAllBlocks();
  blockmanager->SetEnableMoveBlock(true);
  blockmanager->ReSetAllBlocks();
}

// The result tells the HUD whether to charge a hint, so both refusals return before any sound or
// flight starts.
bool GameManager::ShowHintBlock() {
  const int index = hexamanager->ShowHintBlockIndex();
  if (index < 0) return false;
  const TableBlock* record = nullptr;
  // The hint index is the block's table index, not its place in the list, so the record has to be
  // searched for.
  for (const BlockData& b : hexamanager->GetListBlockData())
    if (b.table_data && b.table_data->index == index) record = b.table_data;
  if (!record) return false;
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::HINT_USE);
  const engine::Vec2 to = GridPositionFloat(record->hint_posi_x, record->hint_posi_y);
  // The index is captured by value because the ghost appears only when the flight completes, after
  // this method has returned. Without a hint effect it is shown at once.
  auto show_ghost = [this, index] {
    if (blockmanager) blockmanager->ShowHintBlock(index);
  };
  if (hintEffect)
    hintEffect->ShowHintItem(Vec3(to.x, to.y, 0), show_ghost);
  else
    show_ghost();
  return true;
}

void GameManager::ChangeDragThreshold(bool inGame) {
  if (inGame) {
    engine::Input::SetDragThreshold(kInGameDragThreshold);
  } else {
    // Half a centimetre in pixels: at 160 dpi, 160 * 0.5 / 2.54 is 31.5, cut to 31. During play
    // the much smaller fixed threshold lets a block follow the finger almost at once.
    engine::Input::SetDragThreshold(int(engine::Device::Dpi() * 0.5f / 2.54f));
  }
}

// Switches the block sparkle and the hint nudge together. m_twinkle_show remembers the result,
// which stops the idle clock while they run and tells Update that there is something to turn off.
void GameManager::SetActiveWaitTimeOutAction(bool isActive) {
  if (blockmanager) blockmanager->SetActiveTwinkleAnmation(isActive);
  if (inGameUI) inGameUI->ShowHintAnimation(isActive);
  m_twinkle_show = isActive;
}

// The limit must be exceeded, not just reached: with frames of 0.25 s, the fortieth gives exactly
// 10 s and the forty-first starts the nudge.
void GameManager::CheckAnimAction() {
  if (m_twinkle_show) return;
  m_any_action_time += engine::Time::DeltaTime();
  if (m_any_action_time > kIdleSeconds) {
    m_any_action_time = 0;
    SetActiveWaitTimeOutAction(true);
  }
}

void GameManager::Update(float /*dt*/) {
  // Handled ahead of the early return below, and the flag is cleared first so that one request
  // starts one sequence.
  if (m_end_pending) {
    m_end_pending = false;
    m_end_sequence = engine::StartSequence(this, EndGame());
  }
  if (!m_check_any_action || !m_views_ready) return;
  // A held mouse button counts as a touch: the input layer reports mouse and first finger as one pointer.
  const bool touch = engine::Input::AnyTouchHeld();
  // With no touch left, a block still marked as held has missed its release; the block manager
  // sends it back through PutFailedBlock.
  if (!touch) blockmanager->CheckAnySelectedBlock();
  if (!touch && !engine::Input::AnyKeyHeld()) {
    CheckAnimAction();
  } else {
    m_any_action_time = 0;
    // The sparkle is already off unless it shows; skipping the redundant switch keeps dragging free of work.
    if (m_twinkle_show) SetActiveWaitTimeOutAction(false);
  }
}

void GameManager::CloseGame() {
  m_check_any_action = false;
  SetActiveWaitTimeOutAction(false);
  ChangeDragThreshold(false);
  Hub().SetGameState(GAME_STATE::END);
}

void GameManager::OnApplicationPause(bool paused) {
  Hub().stage->PauseGame(paused);
  if (!paused) {
    engine::Prefs::Save();
    if (blockmanager) blockmanager->ApplicationFocus();
  }
}

void GameManager::OnApplicationQuit() {
  if (AdManager::HasInstance()) AdManager::Instance()->Release();
  // Preferences are written before the device is told to quit, since nothing after that call can
  // be relied on to run.
  engine::Prefs::Save();
  engine::App::CancelQuit();
  engine::Device::Quit();
}

// Works only in PLAY with the views wired. True means the drops were attempted, not that each one
// was accepted.
bool GameManager::PlaceAllAtSolution() {
  if (!m_views_ready || !hexamanager || Hub().m_game_state != GAME_STATE::PLAY) return false;
  auto& blocks = hexamanager->GetListBlockData();
  // Lift blocks lying anywhere but their solution cell, so the solution has room.
  for (BlockData& b : blocks) {
    if (!b.table_data || b.state != BLOCK_STATE::PUT_MAP) continue;
    const TableBlock& t = *b.table_data;
    // Blocks already on their solution cell stay put; lifting them would gain nothing.
    if (b.m_put_posi_x == t.hint_posi_x && b.m_put_posi_y == t.hint_posi_y) continue;
    hexamanager->SelectBlock(t.index, b.m_put_posi_x, b.m_put_posi_y);
    hexamanager->PuBlockToWait(t.index);
    hexamanager->ChangeBlockState(t.index, BLOCK_STATE::PUT_WAIT);
    blockmanager->ResetWaitPoision(t.index, true);
  }
  // Indices are gathered first because every drop changes block states, which are the condition of
  // this walk. A negative hint column leaves a block out.
  std::vector<int> indices;
  for (const BlockData& b : blocks)
    if (b.table_data && b.state != BLOCK_STATE::PUT_MAP && b.table_data->hint_posi_x >= 0)
      indices.push_back(b.table_data->index);
  for (const int index : indices) {
    const TableBlock* t = nullptr;
    for (const BlockData& b : blocks)
      if (b.table_data && b.table_data->index == index) t = b.table_data;
    if (!t) continue;
    // Using the pointer callbacks gives the same sounds, state changes and end check as a real
    // drop.
    CallBackSelectBlock(t->index, t->hint_posi_x, t->hint_posi_y);
    CallBackEndDragBlock(t->index, t->hint_posi_x, t->hint_posi_y);
  }
  return true;
}

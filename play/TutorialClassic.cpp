/*
 * Runs the two-block tutorial as a sequence plus three pointer handlers that it installs on the
 * block views. Each handler has two forms: the one taking a view moves that view and works out the
 * board cell under it, then calls the one taking an index, which updates the board model, the
 * ghost and the sounds. The step counter current_index links it all, deciding which block may
 * move, which hand shows and which hint is drawn. It advances on an accepted drop, and the game
 * state event ends the tutorial.
 */
#include "play/TutorialClassic.h"

#include <memory>

#include "core/HexGrid.h"
#include "data/DataManager.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "play/GameBlock.h"
#include "play/GameBlockManager.h"
#include "play/GameManager.h"
#include "play/PlayBridge.h"

namespace {

DataManager& Hub() {
  return DataManager::Instance();
}

// The accepted anchor cell of each step, by stage.
struct Cell {
  int x, y;
};
// Indexed by block: in stage 1, block 0 belongs at (1, 3) and block 1 at (5, 2).
constexpr Cell kStageOne[2] = {{1, 3}, {5, 2}};
constexpr Cell kStageTwo[2] = {{2, 1}, {3, 1}};

}  // namespace

void TutorialClassic::Start() {
  m_stage = Hub().stage->m_select_stage_index;
  engine::StartSequence(this, StartSequence());
}

engine::Sequence TutorialClassic::StartSequence() {
  // Set before anything else, because OnDestroy() does its cleanup only while this is true.
  m_running = true;
  // While this is set, SceneInGame ignores the back key, so the pause popup cannot open over the
  // tutorial.
  Hub().uidata->m_is_tutorial = true;
  m_state_link = Hub().m_event_change_game_state.Connect(this, &TutorialClassic::ChangeGameState);

  if (engine::Scene* scene = engine::SceneManager::Active())
    if (engine::Node* holder = scene->Find("Canvas/Tutorial"); holder && node()->parent() != holder)
      node()->SetParent(holder);
  node()->SetLocalPosition({0, 0});
  node()->SetLocalScale(1.0f);

  if (!m_img_howtoplay)
    if (engine::Node* n = node()->Find("HowToPlay")) m_img_howtoplay = n->GetComponent<engine::Image>();
  if (!m_trans_root_block) m_trans_root_block = node()->Find("Held");
  const char* hand_group = m_stage == 1 ? "Stage1" : "Stage2";
  if (engine::Node* group = node()->Find(hand_group)) {
    obj_hands[0] = group->Find("Hand0");
    obj_hands[1] = group->Find("Hand1");
    group->SetActive(true);
  }
  if (engine::Node* other = node()->Find(m_stage == 1 ? "Stage2" : "Stage1")) other->SetActive(false);
  // Both hands stay hidden until the intro is over; the last line of the sequence shows the first
  // one.
  for (engine::Node* h : obj_hands)
    if (h) h->SetActive(false);

  current_index = 0;
  GameBlockManager* manager = GameManager::Instance()->blockmanager;
  // The handlers hold this token by value while the tutorial keeps only a weak reference. They
  // capture a raw this, so they must test the token before touching any member: the views can
  // still call them after the tutorial is gone.
  auto alive = std::make_shared<TutorialLiveness>();
  m_alive_token = alive;
  for (int i = 0; i < 2; ++i) {
    blocks[i] = manager ? manager->GetBlockByIndex(i) : nullptr;
    if (!blocks[i]) continue;
    blocks[i]->SetPointerActions(
        [this, alive](GameBlock* b, engine::Vec2 w, engine::Vec2 c) {
          if (alive->alive) CallBackSelectBlock(b, w, c);
        },
        [this, alive](GameBlock* b, engine::Vec2 w, engine::Vec2 c) {
          if (alive->alive) CallBackDragBlock(b, w, c);
        },
        [this, alive](GameBlock* b, engine::Vec2 w, engine::Vec2 c) {
          if (alive->alive) CallBackEndDragBlock(b, w, c);
        });
  }
  // Puts the drag container at the board's origin, so that a view's local position inside it can
  // be read as a board position.
  if (m_trans_root_block && manager && manager->m_trans_root_block)
    m_trans_root_block->SetWorldPosition(manager->m_trans_root_block->WorldPosition());

  if (m_img_howtoplay) {
    float t = 0;
    m_img_howtoplay->color = engine::Color::White().WithAlpha(0);
    // Fades the picture in over about one second. With frames of 0.25 s the alpha goes 0.25, 0.5,
    // 0.75, 1, and the clamp keeps a long last frame from passing 1.
    while (t < 1) {
      t += engine::Time::DeltaTime();
      m_img_howtoplay->color = engine::Color::White().WithAlpha(t < 1 ? t : 1);
      co_await engine::WaitFrame();
    }
  }
  co_await engine::WaitSeconds(1.0f);
  // The handlers are live during the fade and the wait, so the player may already have placed a
  // block. The current step is therefore read here instead of assuming step 0.
  if (manager && current_index < 2) manager->ShowHintBlock(current_index);
  ActiveHandAnimation(current_index, true);
}

// Gate for all pointer handlers: only the block whose index equals the current step may move.
// After the second drop the step is 2 and no block passes.
bool TutorialClassic::Accepts(const GameBlock* block) const {
  return m_running && !m_removed && block && block->Index() == current_index && current_index < 2;
}

void TutorialClassic::GetWorldToLocalPotion(GameBlock* target, engine::Vec2 world_position) {
  target->node()->SetWorldPosition(world_position);
}

// Adds to the present local position, so GetWorldToLocalPotion() must place the view under the
// pointer first. Without that reset the lift and the centre offset would pile up with each drag
// event.
void TutorialClassic::SetSelectBlockPosition(GameBlock* target, engine::Vec2 vec_center) {
  engine::Node* n = target->node();
  n->SetLocalPosition(n->localPosition() + vec_center + engine::Vec2(0, kDragLift));
}

namespace {
// The anchor under a view held in the tutorial's container, which stands at the board's origin.
GridCell AnchorUnder(const GameBlock* block, const engine::Node* held) {
  engine::Vec2 p = block->node()->localPosition();
  // Measured against the board's root when there is one; the position in the view's own parent is
  // the fallback.
  if (GameBlockManager* m = GameManager::Instance()->blockmanager; m && m->m_trans_root_block && held)
    p = m->m_trans_root_block->WorldToLocal(block->node()->WorldPosition());
  return SnapAnchor(p);
}
}  // namespace

void TutorialClassic::CallBackSelectBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  if (!Accepts(block)) return;
  block->SetActiveShadow(false);
  block->SetActiveTileBack(true);
  if (m_trans_root_block) {
    block->node()->SetParent(m_trans_root_block, true);
    block->node()->SetAsLastSibling();
  }
  block->node()->SetLocalScale(1.0f);
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  const GridCell c = AnchorUnder(block, m_trans_root_block);
  CallBackSelectBlock(block->Index(), c.x, c.y);
}

void TutorialClassic::CallBackDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  if (!Accepts(block)) return;
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  const GridCell c = AnchorUnder(block, m_trans_root_block);
  CallBackDragBlock(block->Index(), c.x, c.y);
}

void TutorialClassic::CallBackEndDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  if (!Accepts(block)) return;
  block->SetActiveTileBack(false);
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  const GridCell c = AnchorUnder(block, m_trans_root_block);
  CallBackEndDragBlock(block->Index(), c.x, c.y);
}

void TutorialClassic::CallBackSelectBlock(int index, int posi_x, int posi_y) {
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_SELECT);
  GameManager* gm = GameManager::Instance();
  gm->hexamanager->SelectBlock(index, posi_x, posi_y);
  gm->hexamanager->ChangeBlockState(index, BLOCK_STATE::SELECTED);
  // (-1, -1) lies off the board, so the first board cell reached by the drag counts as a change.
  current_x = -1;
  current_y = -1;
}

void TutorialClassic::CallBackDragBlock(int index, int posi_x, int posi_y) {
  // Drag events come far more often than the cell changes; the ghost is touched only when it does.
  if (posi_x == current_x && posi_y == current_y) return;
  current_x = posi_x;
  current_y = posi_y;
  GameBlockManager* m = GameManager::Instance()->blockmanager;
  // The board spans x 0 to 8 and y 0 to 5. Off the board, or on a cell that is not the accepted
  // one, the ghost is hidden.
  if (posi_x < 0 || posi_y < 0 || posi_x >= 9 || posi_y >= 6)
    m->HideShadowBlock(index);
  else if (isEnableBlock(index, posi_x, posi_y))
    m->ShowShadowBlock(index, posi_x, posi_y);
  else
    m->HideShadowBlock(index);
}

// Finishes a drop. On the accepted cell the model is updated before the view, the old hand is
// hidden while current_index still names it, and only then does the step advance. For block 0 of
// stage 1 dropped at (1, 3), the step goes from 0 to 1 and ChangeGameState() brings up hand 1 and
// the hint for block 1.
void TutorialClassic::CallBackEndDragBlock(int index, int posi_x, int posi_y) {
  GameManager* gm = GameManager::Instance();
  GameBlockManager* m = gm->blockmanager;
  m->HideShadowBlock(index);
  if (isEnableBlock(index, posi_x, posi_y)) {
    play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_PUT_MAP);
    gm->hexamanager->PutBlockToMap(index, posi_x, posi_y);
    gm->hexamanager->ChangeBlockState(index, BLOCK_STATE::PUT_MAP);
    m->SetBlockStage(index, BLOCK_STATE::PUT_MAP);
    m->PutBlockToMap(index, posi_x, posi_y);
    ActiveHandAnimation(current_index, false);
    current_index += 1;
    current_x = -1;
    current_y = -1;
    gm->CheckEndGame();
    ChangeGameState();
    return;
  }
  // A wrong cell sends the block back to the waiting area in both model and view. The step stays
  // as it is, so the same block can be tried again.
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_PUT_FAIL);
  gm->hexamanager->PuBlockToWait(index);
  gm->hexamanager->ChangeBlockState(index, BLOCK_STATE::PUT_WAIT);
  m->SetBlockStage(index, BLOCK_STATE::PUT_WAIT);
  m->ResetWaitPoision(index, false);
  current_x = -1;
  current_y = -1;
}

bool TutorialClassic::isEnableBlock(int index, int posi_x, int posi_y) const {
  // Keeps the index within the two-entry tables below.
  if (index < 0 || index > 1) return false;
  const Cell c = m_stage == 1 ? kStageOne[index] : kStageTwo[index];
  return c.x == posi_x && c.y == posi_y;
}

// Called by the state event and directly after an accepted drop. At the end of the stage it stores
// the seen mark for that stage and removes the tutorial; in other states it shows the hand and
// hint of the current step again.
void TutorialClassic::ChangeGameState() {
  if (m_removed) return;
  const GAME_STATE state = Hub().m_game_state;
  if (state == GAME_STATE::END_EFFECT || state == GAME_STATE::END) {
    if (m_stage == 1) engine::Prefs::SetInt(TUTORIAL_CLASSIC_FIRST, 1);
    if (m_stage == 2) engine::Prefs::SetInt(TUTORIAL_CLASSIC_SECOND, 1);
    Remove();
    return;
  }
  ActiveHandAnimation(current_index, true);
  if (current_index < 2)
    if (GameBlockManager* m = GameManager::Instance()->blockmanager) m->ShowHintBlock(current_index);
}

void TutorialClassic::Update(float /*dt*/) {
  if (!m_running || m_removed) return;
  // Any touch or key hides the hand and restarts the idle count, which must pass kHandIdleSeconds
  // before the hand returns.
  if (engine::Input::AnyTouchHeld() || engine::Input::AnyKeyHeld()) {
    m_time_any_input = 0;
    ActiveHandAnimation(current_index, false);
  }
  CheckShowHandAniTime();
}

void TutorialClassic::CheckShowHandAniTime() {
  m_time_any_input += engine::Time::DeltaTime();
  if (m_time_any_input > kHandIdleSeconds) ActiveHandAnimation(current_index, true);
}

void TutorialClassic::ActiveHandAnimation(int index, bool isShow) {
  if (index < 0 || index > 1 || !obj_hands[index]) return;
  // Switches only on a real change, since Update() asks for the same state frame after frame.
  if (obj_hands[index]->IsActiveSelf() != isShow) obj_hands[index]->SetActive(isShow);
}

void TutorialClassic::Remove() {
  if (m_removed) return;
  m_removed = true;
  // Cleans up at once instead of waiting for the node to go. A further call of OnDestroy() does
  // nothing, because m_running is false by then.
  OnDestroy();
  node()->Destroy();
}

void TutorialClassic::OnDestroy() {
  if (!m_running) return;
  m_running = false;
  // Silences the handlers left on the block views. The lock fails only when no handler holds the
  // token any more.
  if (auto alive = m_alive_token.lock()) alive->alive = false;
  m_state_link.Reset();
  // At shutdown the data manager may be gone before this component, and asking for it then must be
  // avoided.
  if (DataManager::HasInstance()) Hub().uidata->m_is_tutorial = false;
}

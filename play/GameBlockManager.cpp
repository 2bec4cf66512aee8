/*
 * Fills a stage with block views and turns pointer events on them into grid cells for the select,
 * drag and end-drag actions. SetStageData first returns the old views to the pool, then builds one
 * hidden preview and one playable block per table record; hint ghosts are added on request. A
 * block moves between the waiting, held and placed containers, and its BLOCK_STATE decides which
 * pointer events count. The manager itself does not judge whether a block fits: it reports the
 * snapped cell, and methods such as PutBlockToMap, ResetWaitPoision and SetBlockStage carry out
 * the answer.
 */
#include "play/GameBlockManager.h"

#include "core/BlockData.h"
#include "core/HexGrid.h"
#include "core/TableManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "kit/TweenPosition.h"
#include "play/BlockTileManager.h"
#include "play/GameBlock.h"

namespace {

// The model's record of the block with that table index when the model put it on the board.
const BlockData* PlacedByModel(const std::vector<BlockData>& model, int index) {
  // The first record with that index decides: if its state is not PUT_MAP the answer is nullptr,
  // and later records are not searched.
  for (const BlockData& b : model)
    if (b.table_data && b.table_data->index == index) return b.state == BLOCK_STATE::PUT_MAP ? &b : nullptr;
  return nullptr;
}

}  // namespace

// Looks up only the containers and tweens that are still null, so it can run again after Init has
// called it and does not replace parts that were assigned beforehand.
void GameBlockManager::Awake() {
  auto find = [this](engine::Node*& field, const char* name) {
    if (!field) field = node()->Find(name);
  };
  find(m_trans_root_put, "Put");
  find(m_trans_root_hint, "Hint");
  find(m_trans_root_shadow, "Shadow");
  find(m_trans_root_wait, "Wait");
  find(m_trans_root_block, "Held");
  if (m_trans_root_put && !m_twp_put_block) m_twp_put_block = m_trans_root_put->GetComponent<TweenPosition>();
  if (m_trans_root_wait && !m_twp_wait_block)
    m_twp_wait_block = m_trans_root_wait->GetComponent<TweenPosition>();
}

void GameBlockManager::Init() {
  Awake();  // the screen may still be inactive: find the parts now
  m_tile_gap_x = TableManager::m_tile_gap_x;
  m_tile_gap_y = TableManager::m_tile_gap_y;
  BlockTileManager::Instance();  // the pool fills before the first stage
  m_list_blocks.reserve(16);
  m_list_shadow.reserve(16);
  m_list_hint.reserve(16);
}

void GameBlockManager::SetBlockActions(BlockAction select, BlockAction drag, BlockAction end_drag) {
  m_action_select_block = std::move(select);
  m_action_drag_block = std::move(drag);
  m_action_end_drag_block = std::move(end_drag);
}

void GameBlockManager::SetStageData(const TableStage& table, const StageSaveData* saved,
                                    const std::vector<BlockData>* model) {
  DataManager& hub = DataManager::Instance();
  const bool clear_layout =
      saved && saved->isClear && hub.m_game_type == GAME_TYPE::NORMAL && hub.isLoadClearData;
  // When false, the select, drag and release callbacks all return at once, so a finished layout
  // can be looked at but not changed.
  m_is_enable_move_block = !clear_layout;
  // The player's own layout may be another solution than the table's: a block the model put on the board
  // is drawn on the cells the model gave it, or lifting it would free cells the screen does not show it on.
  // Only a cleared stage without a saved layout falls back to the table's solution positions.
  bool model_layout = false;
  if (clear_layout && model)
    for (const BlockData& b : *model) model_layout = model_layout || b.state == BLOCK_STATE::PUT_MAP;
  // Must come before the shadow and block loops, which both read m_list_tile_sprite by block
  // position. The old blocks must also be gone before new ones are added to the lists.
  SetSpriteList(int(table.blocks.size()));
  RemoveBlocks();
  MoveBlock(table.isEvenMap, table.isEvenWaitBlock);
  CreateShadowBlocks(table);
  BlockTileManager* pool = BlockTileManager::Instance();
  for (size_t i = 0; i < table.blocks.size(); ++i) {
    const TableBlock& record = table.blocks[i];
    GameBlock* block = pool->PopBlock(m_trans_root_wait);
    if (!block) continue;
    block->SetBlockData(record, m_list_tile_sprite[i], true);
    block->SetTouchable(true);
    block->SetPointerActions(
        [this](GameBlock* b, engine::Vec2 w, engine::Vec2 c) { CallBackSelectBlock(b, w, c); },
        [this](GameBlock* b, engine::Vec2 w, engine::Vec2 c) { CallBackDragBlock(b, w, c); },
        [this](GameBlock* b, engine::Vec2 w, engine::Vec2 c) { CallBackEndDragBlock(b, w, c); });
    // Off for a block drawn on the board; ResetWaitPoision switches it back on for one that goes
    // to the waiting area.
    block->SetActiveShadow(false);
    const BlockData* placed = model_layout ? PlacedByModel(*model, record.index) : nullptr;
    // The model's cell wins over the table's. If the model has placed at least one block, a block
    // it has not placed goes to the waiting area even when the table has a hint for it; without a
    // model layout, a negative hint_posi_x sends the block there.
    if (placed || (clear_layout && !model_layout && record.hint_posi_x >= 0)) {
      const int x = placed ? placed->m_put_posi_x : record.hint_posi_x;
      const int y = placed ? placed->m_put_posi_y : record.hint_posi_y;
      block->node()->SetParent(m_trans_root_put, true);
      // Position and scale are set after the change of parent, because both are relative to the
      // new container.
      block->node()->SetLocalPosition(GridPositionFloat(x, y));
      block->node()->SetLocalScale(1.0f);
      block->BlockState(BLOCK_STATE::PUT_MAP);
    } else {
      ResetWaitPoision(block, true);
    }
    m_list_blocks.push_back(block);
  }
}

// Draws the numbers 0 to count - 1 in random order without repeats, so blocks differ in sprite as
// long as there are enough of them. With 8 sprites and 10 blocks, entries 8 and 9 wrap to sprites
// 0 and 1. An empty sprite list still yields one empty name per block, which keeps the lookups by
// block position in range.
void GameBlockManager::SetSpriteList(int count) {
  m_list_tile_sprite.clear();
  std::vector<int> left;
  for (int i = 0; i < count; ++i) left.push_back(i);
  while (!left.empty()) {
    const int pick = engine::Random::Range(0, int(left.size()));
    const int entry = left[size_t(pick)];
    left.erase(left.begin() + pick);
    // A stage with more blocks than colours reuses them rather than reading past the list.
    if (m_sprite_block_tiles.empty())
      m_list_tile_sprite.emplace_back();
    else
      m_list_tile_sprite.push_back(m_sprite_block_tiles[size_t(entry) % m_sprite_block_tiles.size()]);
  }
}

void GameBlockManager::CreateShadowBlocks(const TableStage& table) {
  BlockTileManager* pool = BlockTileManager::Instance();
  for (size_t i = 0; i < table.blocks.size(); ++i) {
    GameBlock* preview = pool->PopBlock();
    if (!preview) continue;
    preview->SetBlockData(table.blocks[i], m_list_tile_sprite[i], false);
    preview->SetActiveShadow(false);
    preview->node()->SetParent(m_trans_root_shadow, true);
    preview->node()->SetLocalScale(1.0f);
    // Built now but kept hidden until ShowShadowBlock, so a drag only has to move the preview
    // instead of building it.
    preview->node()->SetActive(false);
    preview->ChangeColor(engine::Color::White().WithAlpha(0.5f));
    // A preview must not catch the pointer in place of the block being dragged over it.
    preview->SetTouchable(false);
    m_list_shadow.push_back(preview);
  }
}

void GameBlockManager::MoveBlock(bool isEvenMap, bool isEvenWaitBlock) {
  // The hint, preview, placed and held containers all get the same local position. The drag code
  // relies on this: a cell snapped under the held container is used for a block under the placed
  // one.
  const engine::Vec2 board = BoardOrigin(isEvenMap);
  for (engine::Node* n : {m_trans_root_hint, m_trans_root_shadow, m_trans_root_put, m_trans_root_block})
    if (n) n->SetLocalPosition(board);
  if (m_trans_root_wait) m_trans_root_wait->SetLocalPosition(WaitOrigin(isEvenWaitBlock));
}

void GameBlockManager::RemoveBlocks() {
  BlockTileManager* pool = BlockTileManager::Instance();
  for (std::vector<GameBlock*>* list : {&m_list_blocks, &m_list_shadow, &m_list_hint}) {
    for (GameBlock* b : *list) {
      // The tiles go back while the block still lists them; PushBlock returns only the block view
      // itself.
      b->RemoveTiles();
      // The hooks capture this manager, so they are removed before the view waits in the pool for
      // another user.
      b->ClearPointerActions();
      pool->PushBlock(b);
    }
    list->clear();
  }
}

// Moves the view only; the block's state stays as it was and is changed through SetBlockStage. An
// index that is not on the stage is ignored.
void GameBlockManager::PutBlockToMap(int index, int posi_x, int posi_y) {
  GameBlock* block = GetBlockByIndex(index);
  if (!block) return;
  block->node()->SetParent(m_trans_root_put, true);
  block->node()->SetLocalPosition(GridPositionFloat(posi_x, posi_y));
  block->node()->SetLocalScale(1.0f);
}

void GameBlockManager::ResetWaitPoision(GameBlock* block, bool isImmediately) {
  if (!block || !block->GetBlockData()) return;
  // Set before the slide begins, so that a press or drag is refused while the sequence is moving
  // the block. The immediate path replaces it with PUT_WAIT in the same call.
  block->BlockState(BLOCK_STATE::RESET_BLOCK);
  block->SetActiveTileBack(false);
  block->node()->SetParent(m_trans_root_wait, true);
  const TableBlock& record = *block->GetBlockData();
  const engine::Vec2 target = GridPositionInt(record.wait_posi_x, record.wait_posi_y);
  if (isImmediately) {
    // The held or placed container may have left another scale or offset, so both are written in
    // the waiting container's terms.
    block->node()->SetLocalScale(1.0f);
    block->node()->SetLocalPosition(target);
    block->SetActiveShadow(true);
    block->BlockState(BLOCK_STATE::PUT_WAIT);
  } else {
    // Runs on the block rather than on the manager and returns at once; the state becomes PUT_WAIT
    // only when the slide ends.
    engine::StartSequence(block, MoveBlock(block, Vec3(target)));
  }
}

void GameBlockManager::ResetWaitPoision(int blockIndex, bool isImmediately) {
  ResetWaitPoision(GetBlockByIndex(blockIndex), isImmediately);
}

engine::Sequence GameBlockManager::MoveBlock(GameBlock* block, Vec3 vec_target) {
  engine::Node* n = block->node();
  const engine::Vec2 start = n->localPosition();
  const engine::Vec2 start_scale = n->localScale();
  const engine::Vec2 target = vec_target.xy();
  float t = 0;
  while (t < 1) {
    // Ten per second makes the slide last about a tenth of a second. At 0.016 s a frame, t reaches
    // 0.96 after six steps and 1.12 after the seventh.
    t += engine::Time::DeltaTime() * 10.0f;
    // Keeps a late frame from overshooting: a step to t = 1.12 is drawn as 1, exactly on the
    // target.
    const float k = t < 0 ? 0 : (t > 1 ? 1 : t);
    n->SetLocalPosition(start + (target - start) * k);
    n->SetLocalScale(start_scale + (engine::Vec2(1, 1) - start_scale) * k);
    co_await engine::WaitFrame();
  }
  // The shadow returns only once the block has landed, and the new state then lets it be picked up
  // again.
  block->SetActiveShadow(true);
  n->SetLocalScale(1.0f);
  n->SetLocalPosition(target);
  block->BlockState(BLOCK_STATE::PUT_WAIT);
}

// Blocks already waiting take part too, so they also refuse presses for the short time of the
// slide.
void GameBlockManager::ReSetAllBlocks() {
  for (GameBlock* b : m_list_blocks) ResetWaitPoision(b, false);
}

void GameBlockManager::ShowHintBlock(int block_index) {
  GameBlock* source = GetBlockByIndex(block_index);
  if (!source || !source->GetBlockData()) return;
  // Finds the block's place in the list, because the sprite names are kept by place and not by
  // table index. The ghost thus gets the same sprite as its block; a place beyond the sprite list
  // gives an empty name.
  size_t slot = 0;
  while (slot < m_list_blocks.size() && m_list_blocks[slot] != source) ++slot;
  GameBlock* ghost = BlockTileManager::Instance()->PopBlock();
  if (!ghost) return;
  const TableBlock& record = *source->GetBlockData();
  ghost->SetBlockData(record, slot < m_list_tile_sprite.size() ? m_list_tile_sprite[slot] : std::string(),
                      false);
  ghost->SetActiveShadow(false);
  ghost->SetTouchable(false);
  // The ghost leaves the pool's inactive holder before its fade and growth are started.
  ghost->node()->SetParent(m_trans_root_hint, true);
  ghost->node()->SetLocalScale(1.0f);
  ghost->StartHintAlpha();
  ghost->node()->SetLocalPosition(GridPositionFloat(record.hint_posi_x, record.hint_posi_y));
  m_list_hint.push_back(ghost);
}

void GameBlockManager::ShowShadowBlock(int block_index, int posi_x, int posi_y) {
  // Previews are found by table index, the same number the drag action reports. Repeated calls
  // during a drag move the one preview and activate it only if it was hidden.
  GameBlock* preview = GetShadowByIndex(block_index);
  if (!preview) return;
  preview->node()->SetLocalPosition(GridPositionFloat(posi_x, posi_y));
  if (!preview->node()->IsActiveSelf()) preview->node()->SetActive(true);
}

void GameBlockManager::HideShadowBlock(int block_index) {
  HideShadowBlock(GetShadowByIndex(block_index));
}

void GameBlockManager::HideShadowBlock(GameBlock* block) {
  if (block && block->node()->IsActiveSelf()) block->node()->SetActive(false);
}

void GameBlockManager::CheckAnySelectedBlock() {
  // The callback runs inside the loop over m_list_blocks, so it must not add or remove blocks
  // there; changing a block's state or sending it back is fine.
  for (GameBlock* b : m_list_blocks)
    if (b->BlockState() == BLOCK_STATE::SELECTED && m_action_put_failed) m_action_put_failed(b->Index());
}

GameBlock* GameBlockManager::GetShadowByIndex(int index) {
  for (GameBlock* b : m_list_shadow)
    if (b->Index() == index) return b;
  return nullptr;
}

GameBlock* GameBlockManager::GetBlockByIndex(int index) {
  for (GameBlock* b : m_list_blocks)
    if (b->Index() == index) return b;
  return nullptr;
}

// CallBackSelectBlock does not set SELECTED itself. The handler of the select action has to see to
// it, for instance through this method, because drag and release both test for that state.
void GameBlockManager::SetBlockStage(int block_index, BLOCK_STATE state) {
  if (GameBlock* b = GetBlockByIndex(block_index)) b->BlockState(state);
}

void GameBlockManager::SetActiveTwinkleAnmation(bool isActive) {
  // Stopping first also cancels the delayed second half of a running twinkle, which would
  // otherwise light blocks up after they were switched off.
  engine::StopSequence(m_twinkle_sequence);
  if (isActive) {
    m_twinkle_sequence = engine::StartSequence(this, PlayTwinkleAnimation());
  } else {
    for (GameBlock* b : m_list_blocks) b->SetActiveTwinkle(false);
  }
}

engine::Sequence GameBlockManager::PlayTwinkleAnimation() {
  for (GameBlock* b : m_list_blocks)
    if (b->BlockState() == BLOCK_STATE::PUT_MAP) b->SetActiveTwinkle(true);
  co_await engine::WaitSeconds(0.2f);
  // The states are read again after the wait, so a block that was lifted or placed in those 0.2
  // seconds is judged by its new state.
  for (GameBlock* b : m_list_blocks)
    if (b->BlockState() != BLOCK_STATE::PUT_MAP) b->SetActiveTwinkle(true);
}

void GameBlockManager::ApplicationFocus() {
  for (size_t i = 0; i < m_list_blocks.size(); ++i) {
    if (m_list_blocks[i]->BlockState() != BLOCK_STATE::SELECTED) continue;
    // Sends a block that was held back to the waiting area by the animated path; the select, drag
    // and end-drag actions are not called.
    ResetWaitPoision(m_list_blocks[i], false);
    // SetStageData fills both lists in table order, so the same place holds this block's preview.
    if (i < m_list_shadow.size()) HideShadowBlock(m_list_shadow[i]);
  }
}

// Must run after SetStageData has placed the containers, because their current position becomes
// the end of the slide. A container at x = 40 starts at -760 and slides to 40; one that is still
// shifted would take the shifted place as its goal.
void GameBlockManager::InitStartEffect() {
  auto prepare = [](TweenPosition* tw, engine::Node* container) {
    if (!tw || !container) return;
    const engine::Vec2 p = container->localPosition();
    tw->m_from = Vec3(p.x - 800.0f, p.y, 0);
    tw->m_to = Vec3(p.x, p.y, 0);
    tw->ResetStart();
  };
  prepare(m_twp_put_block, m_trans_root_put);
  prepare(m_twp_wait_block, m_trans_root_wait);
}

void GameBlockManager::ShowStartEffectClearBlock() {
  if (m_twp_put_block) m_twp_put_block->Play();
}

void GameBlockManager::ShowStartEffect() {
  if (m_twp_wait_block) m_twp_wait_block->Play();
}

void GameBlockManager::ShowGameEndBlockEffect(int block_index) {
  GameBlock* b = GetBlockByIndex(block_index);
  if (!b) return;
  b->node()->SetAsLastSibling();
  b->EndEffectAction();
}

void GameBlockManager::GetWorldToLocalPotion(GameBlock* target, engine::Vec2 world_position) {
  // Puts the block's anchor right under the pointer; SetSelectBlockPosition has to follow to add
  // the offsets.
  target->node()->SetWorldPosition(world_position);
}

void GameBlockManager::SetSelectBlockPosition(GameBlock* target, engine::Vec2 vec_center) {
  engine::Node* n = target->node();
  // Adds to the current position, so it must follow a fresh GetWorldToLocalPotion each time, or
  // the offset would pile up with every drag event. From (100, 200), a centre of (10, -20) gives x
  // 110 and y 180 plus kDragLift.
  n->SetLocalPosition(n->localPosition() + vec_center + engine::Vec2(0, kDragLift));
}

void GameBlockManager::ReadAnchor(const GameBlock* target, int& px, int& py) {
  // The local position counts from the parent's origin, so the block must already be in the held
  // container for the cell to be a board cell.
  const GridCell cell = SnapAnchor(target->node()->localPosition());
  px = cell.x;
  py = cell.y;
}

void GameBlockManager::CallBackSelectBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  // A block that is sliding back is refused, since MoveBlock would go on writing its position.
  // Waiting and placed blocks both pass, so a placed block can be lifted again.
  if (!m_is_enable_move_block || block->BlockState() == BLOCK_STATE::RESET_BLOCK) return;
  block->SetActiveShadow(false);
  block->SetActiveTileBack(true);
  // The parent changes before the position is worked out, because the offset and the snapped cell
  // are both in the held container's space.
  block->node()->SetParent(m_trans_root_block, true);
  block->node()->SetAsLastSibling();
  block->node()->SetLocalScale(1.0f);
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  int px = 0, py = 0;
  ReadAnchor(block, px, py);
  if (m_action_select_block) m_action_select_block(block->Index(), px, py);
}

void GameBlockManager::CallBackDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  if (!m_is_enable_move_block) return;
  // A drag can arrive for a block that is not selected, for example when the select handler
  // refused the press. It is then tried as a new selection first, and the drag is reported in the
  // same event.
  if (block->BlockState() != BLOCK_STATE::SELECTED) {
    if (block->BlockState() == BLOCK_STATE::RESET_BLOCK) return;
    CallBackSelectBlock(block, world, center);
  }
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  int px = 0, py = 0;
  ReadAnchor(block, px, py);
  if (m_action_drag_block) m_action_drag_block(block->Index(), px, py);
}

void GameBlockManager::CallBackEndDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center) {
  if (!m_is_enable_move_block) return;
  // A release on a block that is not held (still sliding back, or a press the controller refused) is
  // ignored: acting on it would put a block the view is carrying back to the waiting area.
  if (block->BlockState() != BLOCK_STATE::SELECTED) return;
  block->SetActiveTileBack(false);
  // Works the cell out again from the release point, so the result does not depend on the last
  // drag event having arrived.
  GetWorldToLocalPotion(block, world);
  SetSelectBlockPosition(block, center);
  int px = 0, py = 0;
  ReadAnchor(block, px, py);
  // The block stays in the held container here; the handler has to place it or send it back.
  if (m_action_end_drag_block) m_action_end_drag_block(block->Index(), px, py);
}

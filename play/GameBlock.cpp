/*
 * Shows one table block with tiles borrowed from BlockTileManager and passes pointer events on to
 * three replaceable hooks. SetBlockData fills the view and RemoveTiles empties it again; the two
 * must alternate, because SetBlockData appends to the tile lists without clearing them. The tiles
 * hang under a root that is moved to the middle of the block, so that scaling the root grows the
 * block evenly, while the shadow tiles hang under a container of their own. The hint fade and the
 * end effect work on the same tiles and tweens.
 */
#include "play/GameBlock.h"

#include <algorithm>

#include "core/HexGrid.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
#include "play/BlockTileManager.h"
#include "play/GameBlockTile.h"

// May run more than once, from the pool and again from Awake: each lookup fills only a field that
// is still null. Without a "Root" child the node itself serves as the root, and the code that
// moves or scales the root checks for that case.
void GameBlock::Init() {
  if (!m_trans_root) m_trans_root = node()->Find("Root");
  if (!m_trans_root) m_trans_root = node();
  if (!m_trans_root_shadow) m_trans_root_shadow = node()->Find("Shadow");
  if (!m_trans_root_shadow) m_trans_root_shadow = node()->CreateChild("Shadow");
  if (!m_tws_block) m_tws_block = node()->GetComponent<TweenScale>();
  if (!m_twp_block) m_twp_block = node()->GetComponent<TweenPosition>();
  // The growth of a hint ghost and of the end pop scales the tiles' container, which stands on the block's
  // visual middle (SetBlockData), so a block grows about its middle rather than about its anchor tile.
  if (m_tws_block && m_trans_root != node()) m_tws_block->m_target = m_trans_root;
  // The block node takes the bubbled pointer events of its tiles; it needs a (non-raycast) widget.
  engine::Widget::Ensure(node());
}

void GameBlock::SetPointerActions(PointerAction action_point_down, PointerAction action_drag,
                                  PointerAction action_enddrag) {
  m_action_point_down = std::move(action_point_down);
  m_action_drag = std::move(action_drag);
  m_action_enddrag = std::move(action_enddrag);
}

void GameBlock::ClearPointerActions() {
  m_action_point_down = nullptr;
  m_action_drag = nullptr;
  m_action_enddrag = nullptr;
}

void GameBlock::SetBlockData(const TableBlock& block_data, const std::string& tile_sprite,
                             bool isShowShadow) {
  // Only the address is kept, so the table record must outlive the view's use of it, up to
  // RemoveTiles.
  m_block_data = &block_data;
  if (isShowShadow) SetShadowTile(block_data, tile_sprite);
  // The tiles keep their place in the block; only their container moves onto the middle of their span.
  const bool own_root = m_trans_root != node();
  // When the node is its own root it must not be moved, so the middle stays zero and the tiles sit
  // directly on their grid points.
  const engine::Vec2 middle = own_root ? VisualMiddle(block_data) : engine::Vec2();
  if (own_root) {
    m_trans_root->SetLocalPosition(middle);
    m_trans_root->SetLocalScale(1.0f);
  }
  BlockTileManager* pool = BlockTileManager::Instance();
  for (const TableBlockTile& t : block_data.tiles) {
    GameBlockTile* tile = pool->PopTile(m_trans_root);
    if (!tile) continue;
    tile->SetTileSprite(tile_sprite);
    tile->SetSpriteColor(engine::Color::White());
    // Takes the container's shift back out. With a middle of (20, 0), a tile whose grid point is
    // (60, 0) is placed at (40, 0) under a root at (20, 0), which again makes 60 in the block's
    // space.
    tile->node()->SetLocalPosition(GridPositionInt(t.x, t.y) - middle);
    m_list_tiles.push_back(tile);
  }
  CalculateCenter();
}

void GameBlock::SetShadowTile(const TableBlock& block_data, const std::string& tile_sprite) {
  BlockTileManager* pool = BlockTileManager::Instance();
  for (const TableBlockTile& t : block_data.tiles) {
    GameBlockTile* tile = pool->PopTile(m_trans_root_shadow);
    if (!tile) continue;
    tile->SetTileSprite(tile_sprite);
    tile->SetSpriteColor(engine::Color::Black().WithAlpha(0.3f));
    // No middle is subtracted here, because SetBlockData does not shift the shadow container.
    tile->node()->SetLocalPosition(GridPositionInt(t.x, t.y));
    m_list_shadow_tiles.push_back(tile);
  }
}

void GameBlock::GetMinMaxTilePosi(const TableBlock& block_data, bool& isHalfUp, int& min_x, int& max_x,
                                  int& min_y, int& max_y) {
  // The start values lie outside the expected coordinates, so the first tile replaces them; this
  // holds for coordinates between -100 and 100. A block without tiles leaves them as they are,
  // with min above max.
  min_x = 100;
  max_x = -100;
  min_y = 100;
  max_y = -100;
  isHalfUp = false;
  for (const TableBlockTile& t : block_data.tiles) {
    min_x = std::min(min_x, t.x);
    max_x = std::max(max_x, t.x);
    max_y = std::max(max_y, t.y);
    if (t.y < min_y) {
      min_y = t.y;
      // Tells whether the lowest tile stands in an odd column. The strict comparison lets the
      // first tile win a tie: tiles (0,0), (1,0) give false, and a further tile (1,-1) lowers
      // min_y to -1 and turns it true.
      isHalfUp = (t.x & 1) != 0;
    }
  }
}

engine::Vec2 GameBlock::VisualMiddle(const TableBlock& block_data) {
  if (block_data.tiles.empty()) return {};
  // Both corners start at the first tile's centre rather than at zero, which would pull the span
  // towards the anchor.
  engine::Vec2 lo = GridPositionInt(block_data.tiles.front().x, block_data.tiles.front().y), hi = lo;
  for (const TableBlockTile& t : block_data.tiles) {
    const engine::Vec2 p = GridPositionInt(t.x, t.y);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The middle of the extent, not the average of the tiles: centres at x 0, 0 and 100 give 50, not
  // 33.
  return (lo + hi) * 0.5f;
}

void GameBlock::CalculateCenter() {
  if (!m_block_data) return;
  m_center_posi = BlockCenterOffset(m_block_data->tiles);
}

void GameBlock::SetActiveShadow(bool isActive) {
  if (m_trans_root_shadow && m_trans_root_shadow->IsActiveSelf() != isActive)
    m_trans_root_shadow->SetActive(isActive);
}

void GameBlock::SetActiveTileBack(bool isActive) {
  for (GameBlockTile* t : m_list_tiles) t->SetActiveBack(isActive);
}

void GameBlock::SetActiveTwinkle(bool isActive) {
  for (GameBlockTile* t : m_list_tiles) t->SetActiveTwinkleEffect(isActive);
}

void GameBlock::ChangeColor(const engine::Color& color) {
  for (GameBlockTile* t : m_list_tiles) t->SetSpriteColor(color);
}

void GameBlock::ChangeAlpha(float alpha) {
  for (GameBlockTile* t : m_list_tiles) t->SetSpriteAlpha(alpha);
}

void GameBlock::SetTouchable(bool touchable) {
  for (GameBlockTile* t : m_list_tiles) t->SetTouchable(touchable);
  for (GameBlockTile* t : m_list_shadow_tiles) t->SetTouchable(touchable);
}

// Returns the view to its blank state for the next block. The tiles go back to the pool first,
// then the effects are stopped, and then the root, state, shadow and scale are reset, since
// SetBlockData does not restore all of these itself.
void GameBlock::RemoveTiles() {
  BlockTileManager* pool = BlockTileManager::Instance();
  for (GameBlockTile* t : m_list_tiles) pool->PushTile(t);
  for (GameBlockTile* t : m_list_shadow_tiles) pool->PushTile(t);
  m_list_tiles.clear();
  m_list_shadow_tiles.clear();
  engine::StopSequence(m_hint_sequence);
  // A growth still running would reach the next block this view shows.
  if (m_tws_block) engine::StopSequence(m_tws_block->m_move_sequence);
  if (m_trans_root != node()) {
    m_trans_root->SetLocalPosition(engine::Vec2());
    m_trans_root->SetLocalScale(1.0f);
  }
  // From here Index() answers -1 and a press is ignored.
  m_block_data = nullptr;
  m_block_state = BLOCK_STATE::PUT_WAIT;
  // The shadow may have been switched off for a preview, a ghost or a held block, so it is
  // switched on again for the next use.
  SetActiveShadow(true);
  node()->SetLocalScale(1.0f);
}

void GameBlock::StartHintAlpha() {
  if (m_tws_block) {
    m_tws_block->m_from = Vec3(1, 1, 1);
    m_tws_block->m_to = Vec3(1.1f, 1.1f, 1);
    // Drops a callback left on the shared scale tween by an earlier effect.
    m_tws_block->m_action_complete = nullptr;
    m_tws_block->Play();
  }
  // Stops a fade already running, or two loops would write different alphas to the same tiles.
  engine::StopSequence(m_hint_sequence);
  m_hint_sequence = engine::StartSequence(this, ChangeHintBlockAlpha());
}

engine::Sequence GameBlock::ChangeHintBlockAlpha() {
  float t = 0;
  bool rising = true;
  // Has no end of its own; RemoveTiles, OnDisable or a new StartHintAlpha stops it.
  for (;;) {
    // Advances by 2 per second, so each rise or fall takes about half a second.
    t += 2.0f * engine::Time::DeltaTime();
    if (t > 1) {
      t = 0;
      rising = !rising;
    }
    // Both ramps meet at their ends, so a change of direction does not jump: rising ends at 0.5
    // where falling begins. Halfway, at t = 0.5, both give 0.4.
    const float alpha = rising ? 0.3f + (0.5f - 0.3f) * t : 0.5f + (0.3f - 0.5f) * t;
    ChangeAlpha(alpha);
    co_await engine::WaitFrame();
  }
}

void GameBlock::EndEffectAction() {
  SetActiveTileBack(true);
  if (m_twp_block) {
    // The rise starts from where the block stands now: a block at y 100 moves to y 120.
    const engine::Vec2 p = node()->localPosition();
    m_twp_block->m_from = Vec3(p.x, p.y, 0);
    m_twp_block->m_to = Vec3(p.x, p.y + 20.0f, 0);
    m_twp_block->m_action_complete = [this] { SetActiveTileBack(false); };
    m_twp_block->Play();
  }
  if (m_tws_block) {
    m_tws_block->m_from = Vec3(1, 1, 1);
    m_tws_block->m_to = Vec3(1.3f, 1.3f, 1);
    m_tws_block->m_action_complete = nullptr;
    m_tws_block->Play();
  }
}

void GameBlock::OnDisable() {
  engine::StopSequence(m_hint_sequence);
}

void GameBlock::OnPointDown(engine::Vec2 world) {
  // A view without a block has no centre to report, so the press is dropped.
  if (!m_block_data) return;
  if (m_action_point_down) m_action_point_down(this, world, m_center_posi);
}

void GameBlock::OnDraged(engine::Vec2 world) {
  if (m_action_drag) m_action_drag(this, world, m_center_posi);
}

void GameBlock::OnEndDrag(engine::Vec2 world) {
  if (m_action_enddrag) m_action_enddrag(this, world, m_center_posi);
}

void GameBlock::OnPointerDown(engine::PointerEventData& event) {
  OnPointDown(event.world);
}
void GameBlock::OnDrag(engine::PointerEventData& event) {
  OnDraged(event.world);
}
void GameBlock::OnPointerUp(engine::PointerEventData& event) {
  OnEndDrag(event.world);
}

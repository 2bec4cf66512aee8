#pragma once
// One block view: its tiles, its drop shadow in the waiting area, and the pointer hooks that report
// presses, drags and releases to whoever drives it (the block manager, or the tutorial).
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableStage.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Color.h"
#include "engine/ui/Pointer.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}
class GameBlockTile;
class TweenPosition;
class TweenScale;

class GameBlock : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
 public:
  // (block, pointer world point, centre offset)
  using PointerAction = std::function<void(GameBlock*, engine::Vec2, engine::Vec2)>;

  engine::Node* m_trans_root = nullptr;
  engine::Node* m_trans_root_shadow = nullptr;
  TweenScale* m_tws_block = nullptr;
  TweenPosition* m_twp_block = nullptr;
  std::vector<GameBlockTile*> m_list_tiles;
  std::vector<GameBlockTile*> m_list_shadow_tiles;
  const TableBlock* m_block_data = nullptr;
  engine::Vec2 m_center_posi;
  BLOCK_STATE m_block_state = BLOCK_STATE::PUT_WAIT;
  PointerAction m_action_point_down, m_action_drag, m_action_enddrag;
  engine::SequenceHandle m_hint_sequence;

  const TableBlock* GetBlockData() const { return m_block_data; }
  engine::Vec2 GetCenterPosition() const { return m_center_posi; }
  BLOCK_STATE BlockState() const { return m_block_state; }
  void BlockState(BLOCK_STATE state) { m_block_state = state; }
  // The table index of the block it shows; -1 when empty.
  int Index() const { return m_block_data ? m_block_data->index : -1; }

  void Init();
  void SetPointerActions(PointerAction action_point_down, PointerAction action_drag,
                         PointerAction action_enddrag);
  void ClearPointerActions();
  void SetBlockData(const TableBlock& block_data, const std::string& tile_sprite, bool isShowShadow);
  void SetShadowTile(const TableBlock& block_data, const std::string& tile_sprite);
  void CalculateCenter();
  // The middle of the span of the block's tile centres, in the block's own space.
  static engine::Vec2 VisualMiddle(const TableBlock& block_data);
  static void GetMinMaxTilePosi(const TableBlock& block_data, bool& isHalfUp, int& min_x, int& max_x,
                                int& min_y, int& max_y);

  void SetActiveShadow(bool isActive);
  void SetActiveTileBack(bool isActive);
  void SetActiveTwinkle(bool isActive);
  void ChangeColor(const engine::Color& color);
  void ChangeAlpha(float alpha);
  void SetTouchable(bool touchable);
  void RemoveTiles();

  void StartHintAlpha();
  engine::Sequence ChangeHintBlockAlpha();
  void EndEffectAction();

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  // Tests drive the hooks without the input system.
  void OnPointDown(engine::Vec2 world);
  void OnDraged(engine::Vec2 world);
  void OnEndDrag(engine::Vec2 world);

 protected:
  void Awake() override { Init(); }
  void OnDisable() override;
};

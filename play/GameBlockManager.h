#pragma once
// The stage's block views: builds them from the stage table with shuffled colours, keeps one hidden drop
// preview per block and the hint ghosts, places blocks in the waiting area, lifts the held block above
// the finger, snaps a put block onto the board, slides a rejected one back, and plays the start, idle
// sparkle and end effects. It decides nothing: the controller's callbacks do.
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableStage.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}
class BlockData;
class GameBlock;
class StageSaveData;
class TweenPosition;

class GameBlockManager : public engine::Component {
 public:
  // (block index, anchor column, anchor row)
  using BlockAction = std::function<void(int, int, int)>;

  engine::Node* m_trans_root_hint = nullptr;
  engine::Node* m_trans_root_shadow = nullptr;
  engine::Node* m_trans_root_put = nullptr;
  engine::Node* m_trans_root_wait = nullptr;
  engine::Node* m_trans_root_block = nullptr;
  std::vector<std::string> m_sprite_block_tiles;
  TweenPosition* m_twp_wait_block = nullptr;
  TweenPosition* m_twp_put_block = nullptr;
  std::vector<GameBlock*> m_list_blocks;
  std::vector<GameBlock*> m_list_shadow;
  std::vector<GameBlock*> m_list_hint;
  std::vector<std::string> m_list_tile_sprite;
  float m_tile_gap_x = 0;
  float m_tile_gap_y = 0;
  bool m_is_enable_move_block = false;
  BlockAction m_action_select_block, m_action_drag_block, m_action_end_drag_block;
  // The controller's send-back, for blocks still held when no touch is left.
  std::function<void(int)> m_action_put_failed;
  engine::SequenceHandle m_twinkle_sequence;

  void Init();
  void SetBlockActions(BlockAction select, BlockAction drag, BlockAction end_drag);
  // `model` is the board model's block list for this stage, already loaded: in a cleared layout the
  // blocks it put on the board are drawn where it put them.
  void SetStageData(const TableStage& table, const StageSaveData* saved,
                    const std::vector<BlockData>* model = nullptr);
  void SetSpriteList(int count);
  void CreateShadowBlocks(const TableStage& table);
  void MoveBlock(bool isEvenMap, bool isEvenWaitBlock);
  void RemoveBlocks();
  void PutBlockToMap(int index, int posi_x, int posi_y);
  void ResetWaitPoision(GameBlock* block, bool isImmediately);
  void ResetWaitPoision(int blockIndex, bool isImmediately);
  engine::Sequence MoveBlock(GameBlock* block, Vec3 vec_target);
  void SetEnableMoveBlock(bool isEnable) { m_is_enable_move_block = isEnable; }
  void ReSetAllBlocks();
  void ShowHintBlock(int block_index);
  void ShowShadowBlock(int block_index, int posi_x, int posi_y);
  void HideShadowBlock(int block_index);
  void HideShadowBlock(GameBlock* block);
  void CheckAnySelectedBlock();
  GameBlock* GetShadowByIndex(int index);
  GameBlock* GetBlockByIndex(int index);
  void SetBlockStage(int block_index, BLOCK_STATE state);
  void SetActiveTwinkleAnmation(bool isActive);
  engine::Sequence PlayTwinkleAnimation();
  void ApplicationFocus();
  void InitStartEffect();
  void ShowStartEffectClearBlock();
  void ShowStartEffect();
  void ShowGameEndBlockEffect(int block_index);

  void CallBackSelectBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  void CallBackDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  void CallBackEndDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  static void GetWorldToLocalPotion(GameBlock* target, engine::Vec2 world_position);
  static void SetSelectBlockPosition(GameBlock* target, engine::Vec2 vec_center);
  // The anchor cell under a view lying in a board-space container.
  static void ReadAnchor(const GameBlock* target, int& px, int& py);

 protected:
  void Awake() override;
};

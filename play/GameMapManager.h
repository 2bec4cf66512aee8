#pragma once
// The board view: three layers of 9 x 6 cell views (lower back, upper back, cells), built once and
// re-dressed for every stage, and the board's slide-in at the stage start.
#include <vector>

#include "core/TableStage.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class GameMapTile;
class TweenPosition;
class TweenScale;

class GameMapManager : public engine::Component {
 public:
  engine::Node* m_trans_root_map_tile = nullptr;
  // The back layers live in their own container under the board so their start effect moves them together.
  engine::Node* m_trans_root_map_back = nullptr;
  TweenPosition* m_twp_map = nullptr;
  TweenPosition* m_twp_map_back = nullptr;
  TweenScale* m_tws_map_back = nullptr;
  std::vector<std::vector<GameMapTile*>> m_array_map_tiles;
  std::vector<std::vector<GameMapTile*>> m_array_map_back_tiles;
  std::vector<std::vector<GameMapTile*>> m_array_map_back_tiles_2;
  int m_max_x = 0;
  int m_max_y = 0;

  void Init();
  void CreateMapTiles();
  void SetStageData(const TableStage& stage_data);
  void MoveMap(bool isEven);
  void InitStartEffect();
  void ShowStartEffect();

  bool IsCreated() const { return !m_array_map_tiles.empty(); }

 protected:
  void Awake() override;
};

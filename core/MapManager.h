#pragma once
// The logical board: every cell's type and whether a block tile covers it.
#include <vector>

#include "core/ClearBlockData.h"
#include "core/MapTileData.h"
#include "core/TableStage.h"

class MapManager {
 public:
  std::vector<std::vector<MapTileData>> m_array_map;  // [x][y], allocated once by Init
  std::vector<MapTileData*> m_list_enable_map;        // this stage's playable cells, in table order
  int m_max_x = 0;
  int m_max_y = 0;

  void Init();
  // Loads the stage's cells. With show_clear_layout every playable cell starts covered.
  void SetTableData(const TableStage& stage_data, bool show_clear_layout);
  bool IsEndGame() const;
  bool IsEnablePutBlock(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y) const;
  // Neither checks bounds: callers only pass anchors that passed IsEnablePutBlock.
  void PutBlockToMap(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y);
  void SelectBlockOnTheMap(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y);
  void ReSetAllBlocks();

 private:
  void SetCovered(const std::vector<TableBlockTile>& tiles, int posi_x, int posi_y, bool covered);
};

#pragma once
// The table hub: the board layout constants, the stage table store (`stage`) and the theme information
// table. Created on first access and kept for the life of the process.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DataNode.h"
#include "core/Enums.h"
#include "core/TableInfo.h"
#include "core/TableStage.h"
#include "engine/base/Singleton.h"

class TableManager : public Singleton<TableManager> {
 public:
  // Stage tables, each read from its asset the first time it is asked for and then kept.
  class StageData {
   public:
    // Every stage table parsed so far, keyed "{mode}_{theme}_{stage}". Entries are only added.
    std::map<std::string, std::unique_ptr<TableStage>> dic_stage;

    // The stage's table, or nullptr when its asset is missing or unreadable (logged with the path; nothing
    // is cached then, so a repaired file is picked up by the next call). The record stays valid and
    // unchanged until the process ends.
    const TableStage* GetStageData(MODE_TYPE mode, int theme, int stage_index);

    // "1_3_12" and "Tables/mode_01/theme_03/map_01_03_012" for mode 1, theme 3, stage 12.
    static std::string StageKey(MODE_TYPE mode, int theme, int stage_index);
    static std::string StagePath(MODE_TYPE mode, int theme, int stage_index);

    int read_count = 0;  // assets read so far (tests check that a cached stage reads nothing)
  };

  static constexpr int m_map_max_x = 9;
  static constexpr int m_map_max_y = 6;
  static constexpr int m_wait_max_x = 17;
  static constexpr int m_wait_max_y = 6;
  static constexpr float m_odd_map_x = -277.5f;
  static constexpr float m_odd_map_y = 0.0f;
  static constexpr float m_even_map_x = -243.0f;
  static constexpr float m_even_map_y = 0.0f;
  static constexpr float m_odd_wait_block_x = -310.5f;
  static constexpr float m_odd_wait_block_y = -380.0f;
  static constexpr float m_even_wait_block_x = -276.0f;
  static constexpr float m_even_wait_block_y = -380.0f;
  static constexpr int m_tile_size_x = 88;
  static constexpr int m_tile_size_y = 79;
  static constexpr int m_tile_gap_x = 69;
  static constexpr int m_tile_gap_y = 81;
  static constexpr int m_hint_stage_gap = 20;
  // Block colours the art provides; a stage never has more blocks than this.
  static constexpr int m_block_color_count = 10;

  DataNode::Member<StageData> stage;

  // The theme information table ("Tables/theme"), filled by LoadThemeInfo.
  std::vector<TableThemeInfo> m_array_theme_info;

  // Reads "Tables/theme" into m_array_theme_info. False (logged, table left as it was) when the asset is
  // missing or malformed.
  bool LoadThemeInfo();
  // The first row whose key is the mode and theme index ("{0}{1:D2}"), or nullptr.
  const TableThemeInfo* GetThemeInfoData(MODE_TYPE mode, int theme_index) const;

  void ListDataNodes(DataNode::List& list) { list.Add(stage); }

 private:
  friend class Singleton<TableManager>;
  TableManager() { DataNode::Init(*this); }  // the nodes exist from the first access on
};

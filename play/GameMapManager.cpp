/*
 * Builds the board's cell views once, re-dresses them for each stage and drives the board's
 * slide-in. Init finds the layout nodes, copies the grid size from the table and creates three
 * grids indexed [x][y]. SetStageData places the board for the stage's parity and gives each cell
 * its type, showing the two back tiles only where the cell is not empty. InitStartEffect takes the
 * board's current position as the slide's goal, so it belongs after SetStageData; ShowStartEffect
 * then plays the tweens.
 */
#include "play/GameMapManager.h"

#include <fmt/format.h>

#include <memory>

#include "core/HexGrid.h"
#include "core/TableManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
#include "play/GameMapTile.h"

namespace {
constexpr const char* kTileTemplate = "InGame/GameMapTile";
}

void GameMapManager::Awake() {
  // The layout names its parts; fields the layout left empty are found by name.
  if (!m_trans_root_map_tile) m_trans_root_map_tile = node()->Find("Board");
  // Without a Board child this component's own node serves as the board, and Back is then looked
  // up under it.
  if (!m_trans_root_map_tile) m_trans_root_map_tile = node();
  if (m_trans_root_map_tile && !m_trans_root_map_back)
    m_trans_root_map_back = m_trans_root_map_tile->Find("Back");
  if (m_trans_root_map_tile && !m_twp_map) m_twp_map = m_trans_root_map_tile->GetComponent<TweenPosition>();
  if (m_trans_root_map_back && !m_twp_map_back)
    m_twp_map_back = m_trans_root_map_back->GetComponent<TweenPosition>();
  if (m_trans_root_map_back && !m_tws_map_back)
    m_tws_map_back = m_trans_root_map_back->GetComponent<TweenScale>();
}

void GameMapManager::Init() {
  Awake();  // the screen may still be inactive: find the parts now
  m_max_x = TableManager::m_map_max_x;
  m_max_y = TableManager::m_map_max_y;
  if (!IsCreated()) CreateMapTiles();
}

void GameMapManager::CreateMapTiles() {
  if (!m_trans_root_map_tile) {
    engine::Log::Error("GameMapManager: no board container");
    return;
  }
  if (!engine::Templates::Exists(kTileTemplate)) {
    engine::Log::Errorf("No Resources = {}", kTileTemplate);
    return;
  }
  engine::Node* back_parent = m_trans_root_map_back ? m_trans_root_map_back : m_trans_root_map_tile;
  auto make_layer = [&](std::vector<std::vector<GameMapTile*>>& layer, engine::Node* parent, int back) {
    layer.assign(size_t(m_max_x), std::vector<GameMapTile*>(size_t(m_max_y), nullptr));
    for (int x = 0; x < m_max_x; ++x) {
      for (int y = 0; y < m_max_y; ++y) {
        engine::Node* n = engine::Templates::Instantiate(kTileTemplate, parent);
        // A failed instantiation leaves a null in the grid, which is why SetStageData tests each
        // tile before using it.
        if (!n) continue;
        if (back != 0) n->SetName(fmt::format("map_tile_({0},{1})", x, y));
        n->SetLocalPosition(GridPositionInt(x, y));
        n->SetLocalScale(1.0f);
        GameMapTile* tile = n->GetComponent<GameMapTile>();
        if (!tile) tile = n->AddComponent<GameMapTile>();
        tile->Init();
        if (back == 1) tile->SetMapBackTile(true);
        if (back == 2) tile->SetMapBackTile(false);
        layer[size_t(x)][size_t(y)] = tile;
      }
    }
  };
  make_layer(m_array_map_back_tiles, back_parent, 1);
  make_layer(m_array_map_back_tiles_2, back_parent, 2);
  // The cell layer goes last because IsCreated looks only at m_array_map_tiles: it cannot turn
  // true before both back layers have been built.
  make_layer(m_array_map_tiles, m_trans_root_map_tile, 0);
}

void GameMapManager::SetStageData(const TableStage& stage_data) {
  MoveMap(stage_data.isEvenMap);
  if (!IsCreated()) return;
  // Cells the table does not list stay empty.
  for (int x = 0; x < m_max_x; ++x) {
    for (int y = 0; y < m_max_y; ++y) {
      MAP_TILE_TYPE type = MAP_TILE_TYPE::EMPTY;
      // The table may have fewer or shorter columns than the grid, so both indexes are checked
      // before the read. With a column of 4 entries, y = 3 is read and y = 4 stays EMPTY.
      if (size_t(x) < stage_data.map.tiles.size() && size_t(y) < stage_data.map.tiles[size_t(x)].size())
        type = stage_data.map.tiles[size_t(x)][size_t(y)].type;
      if (auto* t = m_array_map_tiles[size_t(x)][size_t(y)]) t->SetMapTile(type);
      const bool show_back = type != MAP_TILE_TYPE::EMPTY;
      if (auto* b = m_array_map_back_tiles[size_t(x)][size_t(y)]) b->node()->SetActive(show_back);
      if (auto* b = m_array_map_back_tiles_2[size_t(x)][size_t(y)]) b->node()->SetActive(show_back);
    }
  }
}

void GameMapManager::MoveMap(bool isEven) {
  if (m_trans_root_map_tile) m_trans_root_map_tile->SetLocalPosition(BoardOrigin(isEven));
}

void GameMapManager::InitStartEffect() {
  if (m_twp_map && m_trans_root_map_tile) {
    // The goal is wherever the board stands now, so it must be at rest here. The start lies 800
    // units to the left at the same height: a board at x = 20 slides in from -780.
    const engine::Vec2 p = m_trans_root_map_tile->localPosition();
    m_twp_map->m_from = Vec3(p.x - 800.0f, p.y, 0);
    m_twp_map->m_to = Vec3(p.x, p.y, 0);
    m_twp_map->ResetStart();
  }
  if (m_twp_map_back) m_twp_map_back->ResetStart();
  if (m_tws_map_back) m_tws_map_back->ResetStart();
}

void GameMapManager::ShowStartEffect() {
  if (m_twp_map_back) {
    // The back layer's scale tween waits until its move has ended, while the board's own slide
    // runs alongside that move.
    m_twp_map_back->m_action_complete = [this] {
      if (m_tws_map_back) m_tws_map_back->Play();
    };
    m_twp_map_back->Play();
  }
  if (m_twp_map) m_twp_map->Play();
}

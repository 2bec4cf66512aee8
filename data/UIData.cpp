/*
 * Builds the rows of the stage list: the selected theme's stages four to a row, plus one advert
 * row placed by progress. The list is rebuilt whole on each call and stays empty without a theme.
 * Rows point into the theme's save data instead of copying it, and the advert kind comes from a
 * rotation that advances only when asked.
 */
#include "data/UIData.h"

#include "data/StageData.h"
#include "data/StaticData.h"
#include "engine/base/Time.h"

IN_HOUSE_ADS_TYPE UIData::GetInHouseAdvertise() {
  const float now = static_cast<float>(engine::Time::SecondsSinceStart());
  if (now - m_in_house_ad_time > StaticData::inhouse_change_time) {
    m_in_house_ad_time = now;
    const int next = (static_cast<int>(m_in_house_ad_type) + 1) % static_cast<int>(IN_HOUSE_ADS_TYPE::MAX);
    m_in_house_ad_type = static_cast<IN_HOUSE_ADS_TYPE>(next);
  }
  return m_in_house_ad_type;
}

void UIData::SetStageItemData() {
  m_list_stage_item_datas.clear();
  GameThemeData* theme = DataManager::Instance().stage->m_select_theme_data;
  if (!theme) return;
  auto& stages = theme->save_data.stages;
  const int count = int(stages.size());
  // Rounds up: 9 stages need 3 rows, 0 stages need none.
  const int rows = (count + 3) / 4;
  int advertise = -2;
  for (int r = 0; r < rows; ++r) {
    StageScrollItemData row;
    for (int i = 4 * r; i < 4 * r + 4 && i < count; ++i) {
      row.stage_data[i - 4 * r] = &stages[i];
      if (stages[i].isOpen && !stages[i].isClear) advertise = r;
    }
    m_list_stage_item_datas.push_back(std::move(row));
  }
  SetStageItemDataInsertInHouseData(advertise);
}

void UIData::SetStageItemDataInsertInHouseData(int index_advertise) {
  const int rows = int(m_list_stage_item_datas.size());
  // -2 means that no stage is open and uncleared; the advert then goes before the last row, and
  // with 0 rows the -1 is raised to 0.
  int at = index_advertise == -2 ? rows - 1 : index_advertise;
  if (at < 0) at = 0;
  if (at > rows) at = rows;
  StageScrollItemData advert;
  advert.isShowAds = true;
  advert.inhouse_type = GetInHouseAdvertise();
  m_list_stage_item_datas.insert(m_list_stage_item_datas.begin() + at, std::move(advert));
}

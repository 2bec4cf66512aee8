#pragma once
// Screen-side values kept in the data hub (not saved): the reward popups' hint count, the one-shot bonus
// popup flags, the tutorial flag, the in-house advert rotation and the rows of the stage list.
#include <array>
#include <vector>

#include "core/Enums.h"
#include "data/ProgressRecords.h"

class StageScrollItemData {
 public:
  bool isShowAds = false;
  std::array<StageSaveData*, 4> stage_data{};  // a row of stages; nullptr for the empty slots of the last row
  IN_HOUSE_ADS_TYPE inhouse_type = IN_HOUSE_ADS_TYPE::LANTERN;
};

class UIData {
 public:
  int m_reward_hint_count = 0;
  bool m_is_tutorial = false;
  bool m_is_show_bonus_stage_popup = false;
  bool m_is_show_bonus_theme_popup = false;
  float m_in_house_ad_time = 0;
  IN_HOUSE_ADS_TYPE m_in_house_ad_type = IN_HOUSE_ADS_TYPE::LANTERN;
  std::vector<StageScrollItemData> m_list_stage_item_datas;

  IN_HOUSE_ADS_TYPE GetInHouseAdvertise();
  void SetStageItemData();
  void SetStageItemDataInsertInHouseData(int index_advertise);
};

#pragma once
// One row of the stage list: four stage buttons, or (in the one advert row) an in-house advert for one of
// our other games or for the hint video.
#include <array>
#include <string>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class StageItem;
class StageScrollItemData;

class ScrollStageItem : public QxBase::Custom_Scrollrect_Item, public engine::Bindable {
 public:
  engine::Button* m_btn_ad = nullptr;
  engine::Image* m_img_ad = nullptr;
  std::array<StageItem*, 4> m_array_stage_item{};
  std::array<std::string, 3> m_array_sptite_ads;  // by IN_HOUSE_ADS_TYPE
  const StageScrollItemData* m_item_data = nullptr;

  bool Bind() override;
  void SetData(const StageScrollItemData* item_data);
  void OnClickAds();

 protected:
  void Awake() override;

 private:
  engine::Connection m_click_link;  // the button, for the row's life
};

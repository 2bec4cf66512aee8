/*
 * Fills one row of the stage list, either with up to four stage buttons or with a single advert,
 * as isShowAds tells. Taps on the stages are handled by each StageItem; only the advert's tap is
 * handled here, using the item data kept by SetData.
 */
#include "ui/ScrollStageItem.h"

#include <string>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/StoreLinks.h"
#include "ui/SoundManager.h"
#include "ui/StageItem.h"
#include "ui/UIManager.h"

bool ScrollStageItem::Bind() {
  engine::Binder binder(node(), "ScrollStageItem");
  binder.Field(m_btn_ad, "m_btn_ad", "Ad").Field(m_img_ad, "m_img_ad", "Ad");
  // The children are expected under the names Stage0 to Stage3, in slot order.
  for (size_t i = 0; i < m_array_stage_item.size(); ++i)
    binder.Field(m_array_stage_item[i], "m_array_stage_item", "Stage" + std::to_string(i));
  return binder.Ok();
}

void ScrollStageItem::Awake() {
  Bind();
  // Attached once for the row's life (see StageItem): recycling adds no listener.
  if (m_btn_ad) m_click_link = m_btn_ad->onClick.Connect(this, &ScrollStageItem::OnClickAds);
}

void ScrollStageItem::SetData(const StageScrollItemData* item_data) {
  // Hiding all the slots first clears what a recycled row showed before, so the code below only
  // has to switch on what it needs.
  for (StageItem* stage : m_array_stage_item)
    if (stage) stage->node()->SetActive(false);
  m_item_data = item_data;
  if (!item_data) return;
  if (item_data->isShowAds) {
    if (m_btn_ad) m_btn_ad->node()->SetActive(true);
    const size_t type = size_t(item_data->inhouse_type);
    // A type without a picture in the array keeps the previous one. A negative type would become a
    // huge size_t and fail the same test.
    if (m_img_ad && type < m_array_sptite_ads.size()) m_img_ad->SetSprite(m_array_sptite_ads[type]);
    return;
  }
  if (m_btn_ad) m_btn_ad->node()->SetActive(false);
  for (size_t i = 0; i < m_array_stage_item.size(); ++i) {
    StageSaveData* stage = item_data->stage_data[i];
    // An empty entry leaves its slot hidden: a row with two stages shows slots 0 and 1 only.
    if (!stage || !m_array_stage_item[i]) continue;
    m_array_stage_item[i]->node()->SetActive(true);
    m_array_stage_item[i]->SetData(stage);
  }
}

void ScrollStageItem::OnClickAds() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  if (!m_item_data || !m_item_data->isShowAds) return;
  switch (m_item_data->inhouse_type) {
    case IN_HOUSE_ADS_TYPE::LANTERN:
      engine::Device::OpenUrl(StoreLinks::LanternPage());
      break;
    case IN_HOUSE_ADS_TYPE::ORCHARD:
      engine::Device::OpenUrl(StoreLinks::OrchardPage());
      break;
    case IN_HOUSE_ADS_TYPE::HINT:
      // This advert stays inside the game and opens a popup, while the two above open a store
      // page.
      UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_HINT_VIDEO);
      break;
    case IN_HOUSE_ADS_TYPE::MAX:
      break;
  }
}

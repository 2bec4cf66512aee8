#pragma once
// The five daily missions in a recycling list, under a header with the player's stars, an explanation of
// daily missions and a marker while one of them can be played. Each showing first checks the local date,
// so a list opened on a new day shows the new day's missions.
#include <memory>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/SceneBase.h"
#include "kit/list/Custom_Scrollrect.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class DailyMissionData;
class ImageNumber;
class ScrollDailyItem;

class SceneDailyList : public SceneBase, public QxBase::ICustom_Scrollrect, public engine::Bindable {
 public:
  static constexpr float kRowLength = 185;
  static constexpr const char* kRowTemplate = "Scene/ScrollDailyItem";
  static constexpr const char* kExplainKey = "Sub_Daily_mission_Sample";

  engine::Node* m_obj_enable_daily = nullptr;
  ImageNumber* m_number_star = nullptr;
  engine::Node* m_trans_star = nullptr;
  engine::Button* btn_back = nullptr;
  engine::Text* m_text_daily_explain = nullptr;
  QxBase::Custom_Scrollrect* m_scroll_rect = nullptr;
  ScrollDailyItem* m_scroll_item = nullptr;
  std::vector<DailyMissionData>* m_array_daily_mission_datas = nullptr;

  bool Bind() override;
  void SetScroll();
  void ReloadData();
  void ChangeStarCount(int star_count);
  void SetLanguage();
  void OnClickTitle();
  void Close();
  void AndroidBackKey() override;

  int Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect* scroller) override;
  float Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect* scroller, int dataIndex) override;
  QxBase::Custom_Scrollrect_Item* GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                          int cellIndex) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<engine::Node> m_row_template;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, for the screen's life
};

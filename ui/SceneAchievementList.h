#pragma once
// Every achievement in a recycling list, under a header with the player's stars and a marker while a
// reward waits. It opens with the first waiting reward at the top; tapping a waiting row collects it and
// shows the reward popup. Back returns to the screen it was opened from (the title or a stage in play).
#include <memory>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/SceneBase.h"
#include "kit/list/Custom_Scrollrect.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
class AchievementData;
class ImageNumber;
class ScrollAchievementItem;

class SceneAchievementList : public SceneBase, public QxBase::ICustom_Scrollrect, public engine::Bindable {
 public:
  static constexpr float kRowLength = 180;
  static constexpr const char* kRowTemplate = "Scene/ScrollAchievementItem";

  QxBase::Custom_Scrollrect* m_scroll_rect = nullptr;
  ScrollAchievementItem* m_scroll_item = nullptr;
  std::vector<AchievementData>* m_achieve_data = nullptr;
  engine::Button* m_btn_back = nullptr;
  engine::Node* m_trans_star = nullptr;
  ImageNumber* m_number_star = nullptr;
  engine::Node* m_obj_enable_reward = nullptr;

  bool Bind() override;
  void SetScroll();
  void ReloadData();
  void ChangeStarCount(int star_count);
  void SetEnableAchievementReward(bool isEnable);
  void OnClickAchievement(AchievementData* select_data);
  void OnClickBack();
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

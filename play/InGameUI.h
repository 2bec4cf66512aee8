#pragma once
// The in-game heads-up display: the stage title (theme name and stage number), the star and hint counts
// and six buttons (back, options, reset, video, hint, achievements). Every button acts only in PLAY.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
class Widget;
}  // namespace engine
class ImageNumber;
class TweenPosition;

class InGameUI : public engine::Component {
 public:
  engine::Node* m_obj_title = nullptr;
  engine::Button* m_btn_back = nullptr;
  engine::Button* m_btn_option = nullptr;
  engine::Button* m_btn_reset = nullptr;
  engine::Button* m_btn_ad = nullptr;
  engine::Button* m_btn_hint = nullptr;
  engine::Button* m_btn_quest = nullptr;
  engine::Node* m_obj_new_quest = nullptr;
  TweenPosition* m_twp_level = nullptr;
  ImageNumber* m_num_hint_count = nullptr;
  engine::Node* m_trans_hint_ani = nullptr;
  engine::Animator* m_anim_hint = nullptr;
  engine::Node* m_obj_hint_anim = nullptr;
  engine::Node* m_trans_star = nullptr;
  ImageNumber* m_num_star = nullptr;
  ImageNumber* m_num_stage = nullptr;
  engine::Image* m_img_theme = nullptr;
  engine::Widget* m_rect_theme = nullptr;
  // Shows the theme's name as text while no title sprite exists for it.
  engine::Text* m_text_theme = nullptr;

  void AddButtonEvent();
  void RemoveButtonEvent();
  void OnClickBack();
  void OnClickOption();
  void OnClickReset();
  void OnClickAd();
  void CallBackRewardedAds();
  void OnClickHint();
  void OnClickQuest();
  void ChangeStarCount(int star);
  void ChangeStageData();
  void InitStartEffect();
  void ShowStartEffect();
  void ShowHintAnimation(bool isActive);
  void ChangeHintCount(int hint_count);
  void SetEnableAchievementReward(bool isEnable);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  bool m_bound = false;
  std::vector<engine::Connection> m_data_links;    // stage, hint, star and reward changes
  std::vector<engine::Connection> m_button_links;  // the HUD buttons
};

#pragma once
// The hub of the game: one button per mode with its cleared-theme counter, the way to open a closed mode
// with stars, and the doors to the daily missions, the achievements, the options, the hint video, the game
// service's achievements, sharing and our other games. Everything it shows is read from the data hub each
// time it is refreshed; it keeps no state of its own.
#include <array>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/SceneBase.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine
class ImageNumber;

class SceneTitle : public SceneBase, public engine::Bindable {
 public:
  // How long a due daily bonus waits before its popup opens (and the buttons come alive).
  static constexpr float kDailyBonusDelay = 0.5f;

  engine::Node* m_obj_trick_enable_open = nullptr;
  engine::Node* m_obj_double_enable_open = nullptr;
  engine::Node* m_obj_daily_enable_open = nullptr;
  engine::Image* m_img_trick = nullptr;
  engine::Image* m_img_double = nullptr;
  engine::Button* btn_classic = nullptr;
  engine::Button* btn_trick = nullptr;
  engine::Button* btn_double = nullptr;
  engine::Button* btn_daily = nullptr;
  engine::Button* btn_option = nullptr;
  engine::Button* btn_share = nullptr;
  engine::Button* btn_quest = nullptr;
  engine::Button* btn_more = nullptr;
  engine::Button* btn_hint_video = nullptr;
  engine::Button* btn_achievement = nullptr;
  // Button faces: element 0 closed, element 1 open.
  std::array<std::string, 2> m_sprite_trick{"btn_mode_trick_closed", "btn_mode_trick_open"};
  std::array<std::string, 2> m_sprite_double{"btn_mode_double_closed", "btn_mode_double_open"};
  engine::Node* m_obj_double_theme_num = nullptr;
  engine::Node* m_obj_trick_theme_num = nullptr;
  ImageNumber* m_num_classic_theme_clear = nullptr;
  ImageNumber* m_num_double_theme_clear = nullptr;
  ImageNumber* m_num_trick_theme_clear = nullptr;
  ImageNumber* m_num_classic_theme_max = nullptr;
  ImageNumber* m_num_double_theme_max = nullptr;
  ImageNumber* m_num_trick_theme_max = nullptr;
  engine::Node* m_obj_achievement_reward_enable = nullptr;

  bool Bind() override;

  void OnClickClassic();
  void OnClickDouble();
  void OnClickTrick();
  void OnClickDaily();
  void OnClickQuest();
  void OnClickOption();
  void OnClickHintVideo();
  void OnClickAchievement();
  void OnClickShare();
  void OnClickMoreGame();
  void OnClickRating();
  void AndroidBackKey() override;

  void ClickMode(MODE_TYPE selected_mode);
  void SetUI();
  void SetButtonUI(MODE_TYPE mode);
  void SetThemeClearInfo();
  void SetEnableAchievementReward(bool isEnable);
  void CallBackChangeStarCound(int star_count);
  void OpenDailyBonusPopup();
  void AddButtonEvent();
  void RemoveButtonEvent();

  // The buttons have their handlers (false while a due daily bonus is still to open).
  bool HasButtonEvents() const { return m_button_events; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_button_events = false;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};

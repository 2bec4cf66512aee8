#pragma once
// Fixed tuning values of the progress rules and the in-house advert rotation.
class StaticData {
 public:
  static constexpr int hint_reward_AD = 5;                // hints for one rewarded video
  static constexpr int hint_reward_clear_stage_20th = 1;  // first clear of a bonus stage
  static constexpr int hint_reward_clear_theme = 1;       // first clear of a theme
  static constexpr float inhouse_change_time = 120.0f;    // seconds between in-house advert changes
};

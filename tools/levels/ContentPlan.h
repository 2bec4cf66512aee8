#pragma once
// What the shipped content is made of: the themes of each mode in display order, their names, prices and
// the growth of their stages (blocks and playable cells from the first stage to the last), and the daily
// missions' themes. The generator builds the tables from this plan.
#include <string>
#include <vector>

#include "core/Enums.h"

struct ThemePlan {
  MODE_TYPE mode = MODE_TYPE::CLASSIC;
  int index = 0;  // theme index within the mode; display order is index order
  const char* name = "";
  int open = 0;  // stars to open
  int blocks_first = 0, blocks_last = 0;
  int cells_first = 0, cells_last = 0;
  int stages = 40;
};

struct DailyPlan {
  DAILY_MISSION_TYPE type = DAILY_MISSION_TYPE::EASY;
  int open = 0;
  std::vector<int> theme_keys;
};

const std::vector<ThemePlan>& ContentThemes();
const std::vector<DailyPlan>& ContentDailies();
const char* ModeLabel(MODE_TYPE mode);

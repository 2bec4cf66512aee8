#include "tools/levels/ContentPlan.h"

namespace {
constexpr MODE_TYPE C = MODE_TYPE::CLASSIC;
constexpr MODE_TYPE D = MODE_TYPE::DOUBLE;
constexpr MODE_TYPE T = MODE_TYPE::TRICK;
}  // namespace

const std::vector<ThemePlan>& ContentThemes() {
  // Classic: open boards that grow from a handful of cells to the full 9 x 6. Double: two separate
  // regions and pairs of identical blocks. Trick: obstacles and holes in the board, blocks held away
  // from their tiles and, later, blocks in two parts. Counts of blocks stay inside the daily ranges of
  // the themes the daily missions draw from.
  static const std::vector<ThemePlan> themes = {
      {C, 1, "Very Easy", 0, 2, 4, 8, 16},   {C, 2, "Easy", 2, 3, 4, 12, 18},
      {C, 3, "Novice1", 4, 3, 5, 14, 22},    {C, 4, "Novice2", 6, 4, 5, 18, 24},
      {C, 5, "Beginner1", 9, 4, 6, 20, 28},  {C, 6, "Beginner2", 12, 5, 6, 24, 30},
      {C, 7, "Rookie1", 15, 5, 6, 26, 32},   {C, 8, "Rookie2", 18, 5, 7, 28, 35},
      {C, 9, "Junior1", 22, 6, 7, 30, 37},   {C, 10, "Junior2", 26, 6, 7, 33, 40},
      {C, 11, "Senior1", 30, 6, 8, 35, 42},  {C, 12, "Senior2", 35, 7, 8, 38, 44},
      {C, 13, "Veteran1", 40, 8, 8, 42, 47}, {C, 14, "Veteran2", 45, 8, 9, 44, 50},
      {C, 15, "Superior", 50, 9, 9, 46, 52}, {C, 16, "Expert", 56, 9, 9, 50, 54},
      {D, 1, "Novice", 15, 4, 6, 16, 26},    {D, 2, "Junior", 18, 4, 6, 22, 32},
      {D, 3, "Senior1", 22, 6, 6, 28, 36},   {D, 4, "Senior2", 26, 6, 8, 32, 42},
      {D, 5, "Superior", 30, 8, 8, 40, 48},  {T, 1, "Novice", 25, 4, 6, 18, 28},
      {T, 2, "Junior1", 28, 5, 6, 24, 32},   {T, 3, "Junior2", 32, 6, 7, 28, 36},
      {T, 4, "Senior", 36, 6, 8, 32, 42},    {T, 5, "Superior", 40, 8, 9, 38, 46},
  };
  return themes;
}

const std::vector<DailyPlan>& ContentDailies() {
  static const std::vector<DailyPlan> dailies = {
      {DAILY_MISSION_TYPE::EASY, 0, {102, 103, 104, 105, 106, 107}},
      {DAILY_MISSION_TYPE::NORMAL, 5, {106, 107, 203}},
      {DAILY_MISSION_TYPE::JUNIOR, 10, {104, 105, 106, 107, 201, 202, 302}},
      {DAILY_MISSION_TYPE::HARD, 20, {109, 110, 111, 112, 113, 204, 303, 304}},
      {DAILY_MISSION_TYPE::MASTER, 40, {114, 115, 116, 205, 305}},
  };
  return dailies;
}

const char* ModeLabel(MODE_TYPE mode) {
  switch (mode) {
    case MODE_TYPE::CLASSIC:
      return "Classic";
    case MODE_TYPE::DOUBLE:
      return "Double";
    case MODE_TYPE::TRICK:
      return "Trick";
    default:
      return "?";
  }
}

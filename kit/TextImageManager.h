#pragma once
// Theme names and achievement texts drawn as title sprites. Each set is an array of sprite names in the
// index order of the theme-name table; a name not in a set gives no sprite (an empty name).
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneSingleton.h"

class TextImageManager : public SceneSingleton<TextImageManager> {
 public:
  std::vector<std::string> m_array_sprite_theme_yellow;     // 19
  std::vector<std::string> m_array_sprite_theme_brown;      // 19
  std::vector<std::string> m_array_sprite_mission_title;    // by ACHIEVEMENT_TYPE
  std::vector<std::string> m_array_sprite_mission_explain;  // by ACHIEVEMENT_TYPE
  std::vector<std::string> m_array_sprite_mission_classic;  // 17
  std::vector<std::string> m_array_sprite_mission_double;   // 5
  std::vector<std::string> m_array_sprite_mission_trick;    // 5

  // Fills every set from the baked atlas names ("theme_yellow_00", "mission_classic_03", ...).
  void FillFromAtlasNames();

  std::string_view GetThemeText_Brown(std::string_view title) const;
  std::string_view GetThemeText_Yellow(std::string_view title) const;
  std::string_view GetMissionText_Classic(std::string_view title) const;
  std::string_view GetMissionText_Double(std::string_view title) const;
  std::string_view GetMissionText_Trick(std::string_view title) const;

  // The sprite of a set by index; empty when the set is shorter.
  static std::string_view At(const std::vector<std::string>& set, int index);
  // Index of a theme name in each column of the table; -1 when the column lacks it.
  static int ThemeIndex(std::string_view title);
  static int ClassicIndex(std::string_view title);
  static int DoubleIndex(std::string_view title);
  static int TrickIndex(std::string_view title);
};

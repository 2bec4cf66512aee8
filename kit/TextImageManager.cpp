/*
 * Maps difficulty titles to the names of the sprites that show them as text. FillFromAtlasNames
 * builds the name sets first; each getter then finds the title's position in a fixed table and
 * reads the set at that position. An unknown title, or a set not yet filled, gives an empty view.
 */
#include "kit/TextImageManager.h"

#include <fmt/format.h>

namespace {

// The position of a title is its sprite number, so a title inserted in the middle shifts the
// numbers of those after it. "Expert" is 10, hence "theme_yellow_10" and "theme_brown_10".
constexpr const char* kThemeNames[] = {"Very Easy", "Easy",    "Novice",  "Beginner1", "Beginner2",
                                       "Junior1",   "Junior2", "Senior1", "Senior2",   "Superior",
                                       "Expert",    "Rookie1", "Rookie2", "Veteran1",  "Veteran2",
                                       "Junior",    "Senior",  "Novice1", "Novice2"};
// Agrees with the theme table up to "Veteran2" (14), then differs: "Novice1" is 15 here and 17
// there.
constexpr const char* kClassicNames[] = {
    "Very Easy", "Easy",   "Novice",  "Beginner1", "Beginner2", "Junior1",  "Junior2", "Senior1", "Senior2",
    "Superior",  "Expert", "Rookie1", "Rookie2",   "Veteran1",  "Veteran2", "Novice1", "Novice2"};
constexpr const char* kDoubleNames[] = {"Junior", "Senior1", "Senior2", "Superior", "Novice"};
constexpr const char* kTrickNames[] = {"Junior1", "Junior2", "Senior", "Superior", "Novice"};
constexpr const char* kAchievementKeys[] = {"visit", "view_ad", "get_star", "clear_theme"};

template <size_t N>
int IndexIn(const char* const (&names)[N], std::string_view title) {
  // The match is exact, including case and spaces.
  for (size_t i = 0; i < N; ++i)
    if (title == names[i]) return int(i);
  return -1;
}

std::vector<std::string> Numbered(const char* prefix, size_t count) {
  std::vector<std::string> out;
  // Pads to two digits: 3 becomes "03", 12 stays "12".
  for (size_t i = 0; i < count; ++i) out.push_back(fmt::format("{}{:02}", prefix, i));
  return out;
}

}  // namespace

void TextImageManager::FillFromAtlasNames() {
  // Sizing each set from its own table keeps every index found there inside the set.
  m_array_sprite_theme_yellow = Numbered("theme_yellow_", std::size(kThemeNames));
  m_array_sprite_theme_brown = Numbered("theme_brown_", std::size(kThemeNames));
  m_array_sprite_mission_classic = Numbered("mission_classic_", std::size(kClassicNames));
  m_array_sprite_mission_double = Numbered("mission_double_", std::size(kDoubleNames));
  m_array_sprite_mission_trick = Numbered("mission_trick_", std::size(kTrickNames));
  // These two sets are appended to, so without clearing a second call would double them. They stay
  // parallel: one index means the same key in both.
  m_array_sprite_mission_title.clear();
  m_array_sprite_mission_explain.clear();
  for (const char* key : kAchievementKeys) {
    m_array_sprite_mission_title.push_back(std::string("achievement_title_") + key);
    m_array_sprite_mission_explain.push_back(std::string("achievement_explain_") + key);
  }
}

std::string_view TextImageManager::At(const std::vector<std::string>& set, int index) {
  // Catches the -1 of a failed lookup before the cast, which would turn it into a huge index. The
  // returned view points into the set's string and is invalid once the sets are rebuilt.
  if (index < 0 || index >= int(set.size())) return {};
  return set[size_t(index)];
}

int TextImageManager::ThemeIndex(std::string_view title) {
  return IndexIn(kThemeNames, title);
}
int TextImageManager::ClassicIndex(std::string_view title) {
  return IndexIn(kClassicNames, title);
}
int TextImageManager::DoubleIndex(std::string_view title) {
  return IndexIn(kDoubleNames, title);
}
// Indices do not carry over between tables: "Novice" is 4 here and 2 in the theme table, and
// "Senior1" is not found here at all.
int TextImageManager::TrickIndex(std::string_view title) {
  return IndexIn(kTrickNames, title);
}

std::string_view TextImageManager::GetThemeText_Brown(std::string_view title) const {
  return At(m_array_sprite_theme_brown, ThemeIndex(title));
}
std::string_view TextImageManager::GetThemeText_Yellow(std::string_view title) const {
  return At(m_array_sprite_theme_yellow, ThemeIndex(title));
}
std::string_view TextImageManager::GetMissionText_Classic(std::string_view title) const {
  return At(m_array_sprite_mission_classic, ClassicIndex(title));
}
std::string_view TextImageManager::GetMissionText_Double(std::string_view title) const {
  return At(m_array_sprite_mission_double, DoubleIndex(title));
}
std::string_view TextImageManager::GetMissionText_Trick(std::string_view title) const {
  return At(m_array_sprite_mission_trick, TrickIndex(title));
}

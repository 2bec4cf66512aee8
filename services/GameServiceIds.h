/*
 * Gives the achievement ids as text constants, plus one array of them all. The constants are what
 * the theme tables in GameServiceManager::getAchievementID pick from, and the array sets the rows
 * of the local achievements view. Reports carry the text itself, which the local profile uses as
 * its key. A new id therefore needs a constant, a place in the array and a place in the table of
 * its mode.
 */
#pragma once
// The game service's achievement ids, one per theme that has one. The service issues the real ids for the
// app; until they are configured each constant holds its own name, so reports stay recognisable in logs.
namespace GameServiceIds {
// CLASSIC theme 1. The local profile stores percents under this text, so after a change of the
// text the view no longer finds the percent stored under the old one.
inline constexpr const char* achievement_classic_novice2 = "achievement_classic_novice2";
inline constexpr const char* achievement_classic_junior1 = "achievement_classic_junior1";
inline constexpr const char* achievement_classic_junior2 = "achievement_classic_junior2";
inline constexpr const char* achievement_classic_senior2 = "achievement_classic_senior2";
inline constexpr const char* achievement_classic_superior = "achievement_classic_superior";
inline constexpr const char* achievement_classic_expert = "achievement_classic_expert";
inline constexpr const char* achievement_classic_very_easy = "achievement_classic_very_easy";
inline constexpr const char* achievement_classic_easy = "achievement_classic_easy";
inline constexpr const char* achievement_classic_beginner1 = "achievement_classic_beginner1";
inline constexpr const char* achievement_classic_beginner2 = "achievement_classic_beginner2";
inline constexpr const char* achievement_classic_senior1 = "achievement_classic_senior1";
inline constexpr const char* achievement_classic_rookie1 = "achievement_classic_rookie1";
inline constexpr const char* achievement_classic_rookie2 = "achievement_classic_rookie2";
inline constexpr const char* achievement_classic_veteran1 = "achievement_classic_veteran1";
inline constexpr const char* achievement_classic_veteran2 = "achievement_classic_veteran2";
// CLASSIC theme 16, the last, although novice2 is theme 1: the numbers in the names do not follow
// the theme order.
inline constexpr const char* achievement_classic_novice1 = "achievement_classic_novice1";
// The DOUBLE ids begin, for themes 1 to 5; the theme number starts again at 1 in each mode.
inline constexpr const char* achievement_double_junior = "achievement_double_junior";
inline constexpr const char* achievement_double_senior1 = "achievement_double_senior1";
inline constexpr const char* achievement_double_senior2 = "achievement_double_senior2";
inline constexpr const char* achievement_double_superior = "achievement_double_superior";
inline constexpr const char* achievement_double_novice = "achievement_double_novice";
// The TRICK ids begin, again for themes 1 to 5. Theme 2 is junior2 here but senior1 in DOUBLE, so
// one table cannot serve both modes.
inline constexpr const char* achievement_trick_junior1 = "achievement_trick_junior1";
inline constexpr const char* achievement_trick_junior2 = "achievement_trick_junior2";
inline constexpr const char* achievement_trick_senior = "achievement_trick_senior";
inline constexpr const char* achievement_trick_superior = "achievement_trick_superior";
inline constexpr const char* achievement_trick_novice = "achievement_trick_novice";

// Every achievement the service holds for the app, in the order of the modes and their themes.
inline constexpr const char* kAllAchievements[] = {
    achievement_classic_novice2,   achievement_classic_junior1,  achievement_classic_junior2,
    achievement_classic_senior2,   achievement_classic_superior, achievement_classic_expert,
    achievement_classic_very_easy, achievement_classic_easy,     achievement_classic_beginner1,
    achievement_classic_beginner2, achievement_classic_senior1,  achievement_classic_rookie1,
    achievement_classic_rookie2,   achievement_classic_veteran1, achievement_classic_veteran2,
    achievement_classic_novice1,   achievement_double_junior,    achievement_double_senior1,
    achievement_double_senior2,    achievement_double_superior,  achievement_double_novice,
    achievement_trick_junior1,     achievement_trick_junior2,    achievement_trick_senior,
    achievement_trick_superior,    achievement_trick_novice};
}  // namespace GameServiceIds

#pragma once
// The player's progress as one text for the game service's saved game, and back. The text holds every save
// file of the folder "Data" (the mode list, each theme, the daily missions, the achievements) and the
// progress and setting values of the preference store:
//
//   {"format":"hexfit-progress-1","files":{"mode.data":"...","theme101.data":"...",...},
//    "prefs":{"KEY_GET_STAR_COUNT":12,...}}
//
// Applying checks the whole text first: only the file names the loaded tables give and only the listed
// preference keys are accepted, so a saved game never names a path of its own. A text that fails any check
// changes nothing. Accepted contents replace their files as one group (engine/base/FileGroup.h); the files
// themselves are read again as on any launch, where a damaged one only resets its own record.
#include <string>
#include <vector>

namespace cloudsave {

inline constexpr const char* kFormat = "hexfit-progress-1";

// The preference keys kept with the progress: DataManager's counters and settings, then `extra_keys`
// (for instance the tutorial's flags, which live outside this library).
std::vector<std::string> PrefKeys(const std::vector<std::string>& extra_keys);

// Needs the tables loaded (the theme files are named after them).
std::string Make(const std::vector<std::string>& pref_keys);
// False with the reason in *error, and nothing written, when the text is not one Make could have written.
bool Apply(const std::string& text, const std::vector<std::string>& pref_keys, std::string* error);

}  // namespace cloudsave

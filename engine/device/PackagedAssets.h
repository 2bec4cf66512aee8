#pragma once
// On Android the game's assets travel inside the APK, where only SDL's file calls reach them. This makes
// the APK the asset root and teaches engine::Assets to look there; elsewhere it leaves the roots alone.
#include <string>
#include <vector>

namespace engine {

// Replaces `roots` with the APK's own root on Android and installs the package reader; false elsewhere.
bool UsePackagedAssets(std::vector<std::string>& roots);

}  // namespace engine

#pragma once
// The phone's own services on Android, through the game's Java class NativeManager (android/). Every call
// attaches to the Java side through SDL's JNI environment and releases its local references before it
// returns. Off Android the calls answer "not here" (empty strings, false), so callers need no #ifdef.
#include <string>
#include <string_view>

namespace engine {

class AndroidBridge {
 public:
  // True in the Android build.
  static bool Available();
  // The Java default locale's language and country, as Java gives them ("en", "gb"); "" when unknown.
  static std::string LanguageCode();
  static std::string CountryCode();
  // The system share sheet with a plain text, titled "Share Via"; returns at once.
  static bool ShareText(std::string_view title, std::string_view text);
  // A web or store address opened by the system (Java refuses anything but http, https and market).
  static bool OpenAddress(std::string_view address);
};

}  // namespace engine

#pragma once
// Hands a text to the device's share sheet. The platform layer installs the sheet it has; without one the
// share is logged as not possible and reported as not done.
#include <functional>
#include <string>

class ShareClass {
 public:
  using ShareSheet = std::function<bool(const std::string& title, const std::string& text)>;

  static void SetShareSheet(ShareSheet sheet);
  // True when the platform took the text.
  static bool ShareAndroidText(const std::string& title, const std::string& text);
};

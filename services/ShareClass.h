#pragma once
// Hands a text to the device's share sheet (engine::Device::ShareText: the phone's, the browser's, else
// the clipboard). When the text went to the clipboard a short notice says so on screen (ShareNotice), in
// the words the game gives (SetCopiedMessage; English until then).
#include <functional>
#include <string>

#include "engine/device/Device.h"

class ShareClass {
 public:
  using ShareSheet =
      std::function<engine::Device::ShareOutcome(const std::string& title, const std::string& text)>;

  // Replaces the platform's sheet (tests); an empty one brings the platform's back.
  static void SetShareSheet(ShareSheet sheet);
  static void SetCopiedMessage(std::function<std::string()> message);
  // True when the platform took the text.
  static bool ShareAndroidText(const std::string& title, const std::string& text);
};

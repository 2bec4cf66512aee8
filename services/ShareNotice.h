#pragma once
// A short notice at the bottom of the screen, above everything the game draws, as a phone's system
// notice looks: shown for 2.5 seconds, then gone. Built from the template "Services/ShareNotice" under a
// node "ShareNotice" of the persistent scene. Touches pass through it.
#include <string>

class ShareNotice {
 public:
  static constexpr double kSeconds = 2.5;
  static void Show(const std::string& message);
  // The text on screen, "" when none (scripted runs read it as the state "share.notice").
  static std::string Showing();
};

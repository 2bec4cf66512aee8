#pragma once
// The device: screen density, system language and country, web addresses, clipboard, quitting.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Device {
 public:
  // Dots per inch of the screen (160 when the platform does not say).
  static float Dpi();
  // The first preferred language as a lower-case code ("en", "ko", "zh"...); "en" when unknown.
  static std::string SystemLanguage();
  // The locale's country, two upper-case letters ("US", "KR"); "" when unknown. `--country XX` overrides it.
  static std::string Country();
  static void SetCountryOverride(std::string_view country);
  // Opens a web address (http, https) or a store page (market) with the platform; anything else, or an
  // address with spaces, quotes or control characters, is refused (logged, false).
  static bool OpenUrl(std::string_view url);
  // Replaces the platform call (tests; headless runs only log the address).
  static void SetOpenUrlHook(std::function<bool(const std::string&)> hook);
  static bool SetClipboard(std::string_view text);
  // Shares a text the way the platform can: the system share sheet on a phone and in a browser that has
  // one (both return at once; what the player chose is not known), else the clipboard.
  enum class ShareOutcome { NOT_SHARED, SHARE_SHEET, CLIPBOARD };
  static ShareOutcome ShareText(std::string_view title, std::string_view text);
  static std::string Clipboard();
  // The screen never dims or sleeps while `awake` (the app starts so).
  static void KeepScreenAwake(bool awake);
  static bool ScreenKeptAwake();
  // Ends the app at the end of this frame (the game's own quit; not cancellable).
  static void Quit();
};

}  // namespace engine

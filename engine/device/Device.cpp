#include "engine/device/Device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/device/AndroidBridge.h"

#ifdef __EMSCRIPTEN__
// The page's share function where the browser has one; 0 when there is none. A sheet the player dismisses
// is not an error; one the browser refuses (no recent tap, say) copies the text instead.
EM_JS(int, hexfit_web_share, (const char* title, const char* text), {
  if (!navigator.share) return 0;
  var body = UTF8ToString(text);
  try {
    navigator.share({title : UTF8ToString(title), text : body}).catch(function(e) {
      if (e && e.name != "AbortError" && navigator.clipboard) navigator.clipboard.writeText(body);
    });
    return 1;
  } catch (e) {
    return 0;
  }
});
// The system clipboard, where the page may write it; SDL keeps its own copy as well.
EM_JS(void, hexfit_web_copy, (const char* text), {
  if (navigator.clipboard && navigator.clipboard.writeText)
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
});
#endif

namespace engine {
namespace {

bool g_screen_awake = true;  // the app starts with the screen saver off

std::string& CountryOverride() {
  static std::string c;
  return c;
}
std::function<bool(const std::string&)>& OpenUrlHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}
std::string& HeadlessClipboard() {
  static std::string c;
  return c;
}

// "en_US.UTF-8" -> "US"; "" when the value carries no country.
std::string CountryFromLocaleName(const char* value) {
  if (!value) return {};
  std::string_view v = value;
  const size_t sep = v.find_first_of("_-");
  // Needs two characters after the separator, so "en" and "C" give no country.
  if (sep == std::string_view::npos || v.size() < sep + 3) return {};
  const char a = v[sep + 1], b = v[sep + 2];
  if (!std::isalpha(static_cast<unsigned char>(a)) || !std::isalpha(static_cast<unsigned char>(b))) return {};
  // A third letter means a longer tag: "zh_Hans" gives "" and not "HA".
  if (v.size() > sep + 3 && std::isalpha(static_cast<unsigned char>(v[sep + 3])))
    return {};  // a script, not a country
  return {char(std::toupper(static_cast<unsigned char>(a))),
          char(std::toupper(static_cast<unsigned char>(b)))};
}

}  // namespace

float Device::Dpi() {
  float ddpi = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    return ddpi;
  // Used when video is not running or the display reports no usable density.
  return 160.0f;
}

std::string Device::SystemLanguage() {
  // On the phone the Java default locale is the one the player chose in the system settings.
  std::string lang = AndroidBridge::LanguageCode();
  if (lang.empty()) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      // SDL ends its list with an entry whose language is null, so the first entry is tested
      // before it is copied; the list is freed afterwards.
      if (locales[0].language) lang = locales[0].language;
      SDL_free(locales);
    }
  }
  for (auto& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lang.empty() ? "en" : lang;
}

std::string Device::Country() {
  if (!CountryOverride().empty()) return CountryOverride();
  // Android returns from this branch even with no country, so the environment variables are not
  // consulted there.
  if (AndroidBridge::Available()) {
    std::string country = AndroidBridge::CountryCode();
    for (auto& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
    return country.size() == 2 ? country : std::string();
  }
  // LC_ALL comes first because it overrides the others; a value without a country, such as "C",
  // moves on to the next.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string c = CountryFromLocaleName(std::getenv(var));
    if (!c.empty()) return c;
  }
  std::string country;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].country) country = locales[0].country;
    SDL_free(locales);
  }
  for (auto& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
  return country.size() == 2 ? country : std::string();
}

void Device::SetCountryOverride(std::string_view country) {
  std::string c(country);
  for (auto& ch : c) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  // An empty text removes the override, since Country ignores an empty one.
  CountryOverride() = c;
}

bool Device::OpenUrl(std::string_view url) {
  bool allowed = false;
  for (std::string_view scheme : {"https://", "http://", "market://"})
    allowed |= url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`' || c == 0x7F)
      allowed = false;
  if (!allowed) {
    Log::Errorf("Device: refused to open '{}' (only http, https and market addresses)", url);
    return false;
  }
  Log::Infof("Device: open {}", url);
  const std::string address(url);
  // The hook comes before the headless test, so it also sees addresses in headless runs, but only
  // those that passed the checks.
  if (OpenUrlHook()) return OpenUrlHook()(address);
  if (App::Headless()) return true;  // a headless run never starts a browser
  if (AndroidBridge::Available()) return AndroidBridge::OpenAddress(address);
  return SDL_OpenURL(address.c_str()) == 0;
}

void Device::SetOpenUrlHook(std::function<bool(const std::string&)> hook) {
  OpenUrlHook() = std::move(hook);
}

bool Device::SetClipboard(std::string_view text) {
  // The copy is kept in every mode; it is what Clipboard returns when headless or without video.
  HeadlessClipboard() = std::string(text);
  if (App::Headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_SetClipboardText(HeadlessClipboard().c_str()) == 0;
}

Device::ShareOutcome Device::ShareText(std::string_view title, std::string_view text) {
  if (AndroidBridge::Available())
    return AndroidBridge::ShareText(title, text) ? ShareOutcome::SHARE_SHEET : ShareOutcome::NOT_SHARED;
#ifdef __EMSCRIPTEN__
  const std::string t(title), body(text);
  if (hexfit_web_share(t.c_str(), body.c_str())) return ShareOutcome::SHARE_SHEET;
  hexfit_web_copy(body.c_str());
#endif
  return SetClipboard(text) ? ShareOutcome::CLIPBOARD : ShareOutcome::NOT_SHARED;
}

std::string Device::Clipboard() {
  if (App::Headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return HeadlessClipboard();
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocates the text for the caller, so it is freed once copied.
  SDL_free(text);
  return out;
}

void Device::KeepScreenAwake(bool awake) {
  g_screen_awake = awake;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // applied when the video starts (the app keeps it awake)
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Device::ScreenKeptAwake() {
  return g_screen_awake;
}

void Device::Quit() {
  App::Quit();
}

}  // namespace engine

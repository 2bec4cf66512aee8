/*
 * Works out the device language and maps languages to text columns. A value set by the app wins;
 * otherwise the locale variables of the environment are examined and the chosen name is parsed
 * into a language. Parsing normalises case and separators first, so the later comparisons deal
 * only with lower-case, dash-separated text.
 */
#include "data/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string Lower(std::string_view s) {
  std::string out;
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (char c : s) out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LanguageCode {
  const char* code;
  SystemLanguage language;
};

// Several codes may share a language: "iw" and "in" are the older codes for Hebrew and Indonesian.
// Chinese is not listed because "zh" is resolved earlier by script or region.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// Empty until the app sets a language, which keeps "not set" distinct from a set value of Unknown.
std::optional<SystemLanguage>& Override() {
  static std::optional<SystemLanguage> language;
  return language;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string s = Lower(locale);
  // Cuts the encoding or modifier, so "ko_KR.UTF-8", already in lower case, becomes "ko_kr" and
  // then "ko-kr".
  const auto dot = s.find_first_of(".@");
  if (dot != std::string::npos) s.resize(dot);
  for (char& c : s)
    if (c == '_') c = '-';
  const auto dash = s.find('-');
  // Without a dash the position is npos and substr takes the whole text, so "en" works as it is.
  const std::string language = s.substr(0, dash);
  const std::string rest = dash == std::string::npos ? "" : s.substr(dash + 1);
  if (language == "zh") {
    // The simplified script is tested before the regions, so "zh-Hans-HK" is simplified while
    // "zh-HK" is traditional. Regions must match the whole remainder; scripts may appear anywhere
    // in it.
    if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg")
      return SystemLanguage::ChineseSimplified;
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
  }
  for (const auto& entry : kCodes)
    if (language == entry.code) return entry.language;
  return SystemLanguage::Unknown;
}

// The views refer to string literals, so they stay valid for the whole run. Generic and
// traditional Chinese take the default "EN", since only the simplified form maps to "ZH".
std::string_view LanguageColumn(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Korean:
      return "KO";
    case SystemLanguage::Spanish:
      return "ES";
    case SystemLanguage::Russian:
      return "RU";
    case SystemLanguage::ChineseSimplified:
      return "ZH";
    case SystemLanguage::Hindi:
      return "HI";
    case SystemLanguage::German:
      return "DE";
    case SystemLanguage::Japanese:
      return "JA";
    case SystemLanguage::French:
      return "FR";
    case SystemLanguage::Indonesian:
      return "ID";
    case SystemLanguage::Portuguese:
      return "PT";
    default:
      return "EN";
  }
}

SystemLanguage DeviceSystemLanguage() {
  if (Override()) return *Override();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // "C" and "POSIX" name no language, so the next variable is tried. The first other non-empty
    // value decides, even when it parses to Unknown.
    if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
      return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

void SetDeviceSystemLanguage(SystemLanguage language) {
  // Setting Unknown also counts as set, and the environment is then no longer consulted.
  Override() = language;
}

#pragma once
// Languages by the platform's system-language number, which is also what the preference store keeps under
// "KEY_GET_LANGUAGE".
#include <string_view>

enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Hindi = 43,
};

// The language column whose font face draws a language's texts: "KO", "EN", "ES", "RU", "ZH", "HI", "DE",
// "JA", "FR", "ID", "PT"; "EN" for a language without a column of its own.
std::string_view LanguageColumn(SystemLanguage language);

// The device language from a locale name ("ko_KR.UTF-8", "zh-Hans", "pt-BR", "en"). Generic or traditional
// Chinese stay distinct from simplified Chinese; anything unrecognised is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The device's system language. The app sets it from the platform's preferred locale; until then it comes
// from the environment (LC_ALL, LC_MESSAGES, LANG), Unknown when none is set.
SystemLanguage DeviceSystemLanguage();
void SetDeviceSystemLanguage(SystemLanguage language);

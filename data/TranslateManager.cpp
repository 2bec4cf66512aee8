/*
 * Holds one dictionary per language column and answers lookups from the selected one.
 * SetLanguageData must run before GetLanguageText can find a text.
 */
#include "data/TranslateManager.h"

#include <fmt/format.h>

void TranslateManager::AddTableData(const std::vector<TableLanguageData>& rows) {
  for (const auto& row : rows) {
    // Assignment lets a later row with the same key replace the earlier one, also across calls.
    dic_korean[row.key] = row.KO;
    dic_english[row.key] = row.EN;
    dic_spanish[row.key] = row.ES;
    dic_russian[row.key] = row.RU;
    dic_chinese[row.key] = row.ZH;
    dic_hindi[row.key] = row.HI;
    dic_german[row.key] = row.DE;
    dic_japanese[row.key] = row.JA;
    dic_french[row.key] = row.FR;
    dic_indonesio[row.key] = row.ID;
    dic_portuguese[row.key] = row.PT;
  }
}

const TranslateManager::Dictionary& TranslateManager::DictionaryOf(SystemLanguage language) const {
  switch (language) {
    case SystemLanguage::Korean:
      return dic_korean;
    case SystemLanguage::Spanish:
      return dic_spanish;
    case SystemLanguage::Russian:
      return dic_russian;
    case SystemLanguage::ChineseSimplified:
      return dic_chinese;
    case SystemLanguage::German:
      return dic_german;
    case SystemLanguage::Japanese:
      return dic_japanese;
    case SystemLanguage::French:
      return dic_french;
    case SystemLanguage::Indonesian:
      return dic_indonesio;
    case SystemLanguage::Portuguese:
      return dic_portuguese;
    default:
      return dic_english;
  }
}

void TranslateManager::SetLanguageData(SystemLanguage language) {
  // Stores a pointer, not a copy, so rows added later are found without selecting the language
  // again.
  dic_language = &DictionaryOf(language);
}

std::string TranslateManager::GetLanguageText(const std::string& key) const {
  if (dic_language) {
    auto it = dic_language->find(key);
    if (it != dic_language->end()) return it->second;
  }
  // Reached when no language is selected or the key is unknown: "Intro_Loading" gives "No
  // Key_Intro_Loading". A key with an empty text returns that empty text instead.
  return fmt::format("No Key_{0}", key);
}

#pragma once
// Text ids to the current language's text. Every column of "Tables/language" has its dictionary; the
// current one is chosen with SetLanguageData. A missing id reads "No Key_<id>" so it is easy to spot.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/SystemLanguage.h"
#include "data/TableLanguageData.h"
#include "engine/base/Singleton.h"

class TranslateManager : public Singleton<TranslateManager> {
 public:
  using Dictionary = std::unordered_map<std::string, std::string>;

  Dictionary dic_korean;
  Dictionary dic_english;
  Dictionary dic_spanish;
  Dictionary dic_russian;
  Dictionary dic_chinese;
  Dictionary dic_hindi;
  Dictionary dic_german;
  Dictionary dic_japanese;
  Dictionary dic_french;
  Dictionary dic_indonesio;
  Dictionary dic_portuguese;
  const Dictionary* dic_language = nullptr;  // none until a language is set

  // Stores every column of every row under the row's key (a later row replaces an earlier one).
  void AddTableData(const std::vector<TableLanguageData>& rows);
  void SetLanguageData(SystemLanguage language);
  std::string GetLanguageText(const std::string& key) const;

  const Dictionary& DictionaryOf(SystemLanguage language) const;

 private:
  friend class Singleton<TranslateManager>;
  TranslateManager() = default;
};

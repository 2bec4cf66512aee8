#pragma once
// One row of "Tables/language": a text id and its text in each of the eleven columns.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class TableLanguageData {
 public:
  std::string key;
  std::string KO;
  std::string EN;
  std::string ES;
  std::string RU;
  std::string ZH;
  std::string HI;
  std::string DE;
  std::string JA;
  std::string FR;
  std::string ID;
  std::string PT;

  // The rows of a language table text; nullopt when the text is not an array of rows. A row whose value
  // for a column is not a string gives that column empty.
  static std::optional<std::vector<TableLanguageData>> ParseTable(const std::string& text);
};

void from_json(const nlohmann::json& j, TableLanguageData& row);

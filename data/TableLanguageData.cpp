/*
 * Parses the language table text into rows, one for each object in a JSON array, with from_json
 * copying the texts by column name.
 */
#include "data/TableLanguageData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace {
void Take(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  // A missing or non-string value leaves the target untouched, which is empty for the fresh rows
  // ParseTable makes.
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

void from_json(const nlohmann::json& j, TableLanguageData& row) {
  if (!j.is_object()) return;
  Take(j, "key", row.key);
  Take(j, "KO", row.KO);
  Take(j, "EN", row.EN);
  Take(j, "ES", row.ES);
  Take(j, "RU", row.RU);
  Take(j, "ZH", row.ZH);
  Take(j, "HI", row.HI);
  Take(j, "DE", row.DE);
  Take(j, "JA", row.JA);
  Take(j, "FR", row.FR);
  Take(j, "ID", row.ID);
  Take(j, "PT", row.PT);
}

std::optional<std::vector<TableLanguageData>> TableLanguageData::ParseTable(const std::string& text) {
  auto j = engine::ParseJson(text);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<TableLanguageData> rows;
  rows.reserve(j.size());
  for (const auto& item : j) {
    // Other elements are skipped, so the result can be shorter than the array.
    if (!item.is_object()) continue;
    TableLanguageData row;
    from_json(item, row);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The tables read at start-up, each as its reader sees it: the first byte picks the table, the rest is its
// text. Daily rows also split their theme lists.
#include "FuzzSupport.h"
#include "core/TableInfo.h"
#include "data/TableLanguageData.h"

namespace {
template <class T>
void Read(std::string_view text) {
  std::vector<T> rows;
  if (!jsonread::ParseText(text, rows)) return;
  nlohmann::json back = rows;
  (void)back.dump();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      Read<TableModeInfo>(text);
      break;
    case 1:
      Read<TableThemeInfo>(text);
      break;
    case 2:
      Read<TableThemeSort>(text);
      break;
    case 3: {
      std::vector<TableDaily> rows;
      if (jsonread::ParseText(text, rows))
        for (const auto& row : rows) (void)ParseDailyMap(row.map);
      break;
    }
    case 4:
      Read<AchievementInfoData>(text);
      break;
    case 5:
      Read<AchievementTableData>(text);
      break;
    default:
      (void)TableLanguageData::ParseTable(std::string(text));
      break;
  }
  return 0;
}

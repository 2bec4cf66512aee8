#pragma once
// An analytics sink that keeps its events on the device: one JSON line per event
// ({"time":…,"name":…,"param":…,"value":…}) appended to a file in the data folder. When the file would grow
// past its cap it is renamed to "<file>.1" (replacing the older one) and a new file begins, so the two
// together never hold much more than twice the cap. Nothing leaves the device.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class AnalyticsFileLog {
 public:
  static constexpr size_t kDefaultCapBytes = 256 * 1024;

  // `file_name` is a plain name inside the data folder ("analytics_cloud.jsonl").
  explicit AnalyticsFileLog(std::string file_name, size_t cap_bytes = kDefaultCapBytes);

  // Writes one line; the value keeps its JSON type (text, integer or number). False when the file could
  // not be written (logged once per failure streak; the event is dropped, the game goes on).
  bool Write(std::string_view name, std::string_view param, const nlohmann::json& value);

  // "<name> <param>=<value>" of the file's last line, read from the file; "" when there is none.
  std::string LastEvent() const;

  std::string Path() const;
  std::string RotatedPath() const;

 private:
  std::string m_file_name;
  size_t m_cap_bytes;
  bool m_failing = false;
};

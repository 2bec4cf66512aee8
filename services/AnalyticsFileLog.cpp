/*
 * Appends events as JSON lines to a file and reads the last one back. Both operations work out the
 * path afresh from the data folder, and between calls the object remembers just its name, its cap
 * and whether the latest write failed.
 */
#include "services/AnalyticsFileLog.h"

#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

AnalyticsFileLog::AnalyticsFileLog(std::string file_name, size_t cap_bytes)
    : m_file_name(std::move(file_name)), m_cap_bytes(cap_bytes) {}

std::string AnalyticsFileLog::Path() const {
  return engine::Files::Join(engine::Files::DataDir(), m_file_name);
}

std::string AnalyticsFileLog::RotatedPath() const {
  return Path() + ".1";
}

bool AnalyticsFileLog::Write(std::string_view name, std::string_view param, const nlohmann::json& value) {
  nlohmann::json line;
  line["time"] = engine::FormatIso(engine::LocalTime::Now());
  // Cut to whole milliseconds: 12.34567 s becomes 12345, then 12.345.
  line["clock"] = static_cast<int64_t>(engine::Time::SecondsSinceStart() * 1000) / 1000.0;
  line["name"] = name;
  line["param"] = param;
  line["value"] = value;
  // Invalid UTF-8 in a label is replaced rather than thrown on.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  const std::string path = Path();
  const long long size = engine::Files::FileSize(path);
  // Checked before appending: with a cap of 262144, a 262100-byte file and a 60-byte line make
  // 262160, so the file is rotated first. An empty file is not rotated, so a line longer than the
  // cap is still written.
  if (size > 0 && size_t(size) + text.size() > m_cap_bytes) {
    engine::Files::Remove(RotatedPath());
    engine::Files::Rename(path, RotatedPath());
  }
  const bool ok = engine::Files::AppendText(path, text);
  if (!ok && !m_failing) engine::Log::Errorf("Analytics: cannot write {}; events are dropped", path);
  m_failing = !ok;
  return ok;
}

std::string AnalyticsFileLog::LastEvent() const {
  auto text = engine::Files::ReadText(Path());
  if (!text || text->empty()) return {};
  const size_t end = text->find_last_not_of('\n');
  if (end == std::string::npos) return {};
  const size_t start = text->find_last_of('\n', end);
  const std::string last = text->substr(start == std::string::npos ? 0 : start + 1,
                                        end + 1 - (start == std::string::npos ? 0 : start + 1));
  // Exceptions are off here: a damaged line gives a discarded value, which is not an object, so
  // the answer is empty.
  nlohmann::json line = nlohmann::json::parse(last, nullptr, false);
  if (!line.is_object()) return {};
  auto text_of = [&line](const char* key) {
    auto it = line.find(key);
    if (it == line.end()) return std::string();
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  return text_of("name") + " " + text_of("param") + "=" + text_of("value");
}

#pragma once
// The second analytics service: a custom event called `name` whose data is the one-entry map
// {paramName: value}. In this build it is a file in the data folder ("analytics_engine.jsonl", the same
// line format as the first service, capped and rotated); a phone build sends the map to its service here.
#include <cstdint>
#include <string>

#include "services/AnalyticsFileLog.h"

class EngineAnalyticsManager {
 public:
  static constexpr const char* kFileName = "analytics_engine.jsonl";

  void Init() {}
  void OnPause(bool) {}  // the service does nothing with it
  void LogEvent(const std::string& name, const std::string& paramName, const std::string& value);
  void LogEvent(const std::string& name, const std::string& paramName, double value);
  void LogEvent(const std::string& name, const std::string& paramName, int value);
  void LogEvent(const std::string& name, const std::string& paramName, int64_t value);

  AnalyticsFileLog& file() { return m_file; }

 private:
  AnalyticsFileLog m_file{kFileName};
};

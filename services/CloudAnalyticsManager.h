#pragma once
// The first analytics service: each event is one call with one named parameter. In this build the service
// is a file in the data folder ("analytics_cloud.jsonl", one JSON line per event, capped and rotated);
// a phone build replaces the body of LogEvent with the vendor's event call.
#include <cstdint>
#include <string>

#include "services/AnalyticsFileLog.h"

class CloudAnalyticsManager {
 public:
  static constexpr const char* kFileName = "analytics_cloud.jsonl";

  void Init() {}
  void OnPause(bool) {}
  void LogEvent(const std::string& name, const std::string& paramName, const std::string& value);
  void LogEvent(const std::string& name, const std::string& paramName, double value);
  void LogEvent(const std::string& name, const std::string& paramName, int value);
  void LogEvent(const std::string& name, const std::string& paramName, int64_t value);

  AnalyticsFileLog& file() { return m_file; }

 private:
  AnalyticsFileLog m_file{kFileName};
};

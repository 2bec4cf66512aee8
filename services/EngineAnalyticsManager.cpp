/*
 * Writes each event to m_file, where the overload picked by the argument's type decides the JSON
 * type: the string "7" stays quoted text, while the int 7 becomes an integer.
 */
#include "services/EngineAnalyticsManager.h"

void EngineAnalyticsManager::LogEvent(const std::string& name, const std::string& paramName,
                                      const std::string& value) {
  m_file.Write(name, paramName, value);
}
void EngineAnalyticsManager::LogEvent(const std::string& name, const std::string& paramName, double value) {
  m_file.Write(name, paramName, value);
}
void EngineAnalyticsManager::LogEvent(const std::string& name, const std::string& paramName, int value) {
  m_file.Write(name, paramName, value);
}
void EngineAnalyticsManager::LogEvent(const std::string& name, const std::string& paramName, int64_t value) {
  m_file.Write(name, paramName, value);
}

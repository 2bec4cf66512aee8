#pragma once
// The engine log: levels, an in-memory history that scripts and tests can query, and optional sinks.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <class... A>
  static void Errorf(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
  }
  template <class... A>
  static void Infof(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
  }

  // Lines at or above this level are echoed to stderr (default Info; tests raise it to keep output short).
  static void SetEchoLevel(LogLevel level);
  // Sinks see every line; the returned id removes the sink again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // The last lines written (at most a few thousand), oldest first.
  static const std::vector<std::string>& History();
  static bool Seen(std::string_view fragment);  // any history line containing the fragment
  static int CountSeen(std::string_view fragment);
  static void ClearHistory();
};

}  // namespace engine

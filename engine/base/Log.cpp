/*
 * Keeps one process-wide log state and passes each written line to the history, to stderr when its
 * level is high enough, and then to the sinks. The queries read the same history, so they also
 * find lines that were too low to be echoed.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// On reaching the limit, Write drops the older half at once, so most writes need not shift the
// vector.
constexpr size_t kHistoryLimit = 4096;

struct LogState {
  LogLevel echo = LogLevel::Info;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int next_id = 1;
  std::vector<std::string> history;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (s.history.size() >= kHistoryLimit)
    s.history.erase(s.history.begin(), s.history.begin() + kHistoryLimit / 2);
  s.history.emplace_back(message);
  // The explicit length matters because a string_view need not end in a null character.
  if (level >= s.echo)
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
  for (size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i].second(level, message);
}

void Log::SetEchoLevel(LogLevel level) {
  State().echo = level;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.emplace_back(s.next_id, std::move(sink));
  // Ids only count up, so a removed sink's id is not handed out again.
  return s.next_id++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (size_t i = 0; i < sinks.size(); ++i) {
    if (sinks[i].first == id) {
      sinks.erase(sinks.begin() + long(i));
      return;
    }
  }
}

const std::vector<std::string>& Log::History() {
  return State().history;
}

bool Log::Seen(std::string_view fragment) {
  return CountSeen(fragment) > 0;
}

int Log::CountSeen(std::string_view fragment) {
  int n = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  for (const auto& line : State().history) n += line.find(fragment) != std::string::npos;
  return n;
}

void Log::ClearHistory() {
  State().history.clear();
}

}  // namespace engine

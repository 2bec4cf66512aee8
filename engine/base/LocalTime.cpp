/*
 * Converts between calendar dates, second counts and ISO text, and supplies the current local time
 * either from the system or from a pinned moment. Day numbers are the common ground:
 * ToSerialSeconds and FromSerialSeconds add the time of day to what DaysFromCivil and
 * CivilFromDays compute. Pin stores its moment as serial seconds beside the engine time, and Now
 * adds the engine time elapsed since then, so while pinned the result follows Time and not the
 * system clock.
 */
#include "engine/base/LocalTime.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>

#include "engine/base/Time.h"

namespace engine {

// Howard Hinnant's days_from_civil / civil_from_days.
int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of leap cases.
  y -= m <= 2;
  // Rounds towards minus infinity, so year -1 falls in era -1 and yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the shifted year is 1969: era 4, yoe 369, doy 306, doe 135080; 584388 + 135080
  // - 719468 gives 0.
  return era * 146097 + int64_t(doe) - 719468;
}

CivilTime CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // Takes the leap days out before dividing; on the last day of an era, 146096, a plain division
  // by 365 would give 400 instead of 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  CivilTime t;
  t.year = int(y + (m <= 2));
  t.month = int(m);
  t.day = int(d);
  return t;
}

int64_t ToSerialSeconds(const CivilTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime FromSerialSeconds(int64_t s) {
  int64_t days = s / 86400;
  int64_t rem = s % 86400;
  // Division truncates towards zero, so times before 1970 need a borrow: -1 becomes day -1 with
  // 86399 seconds, 1969-12-31T23:59:59.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  CivilTime t = CivilFromDays(days);
  t.hour = int(rem / 3600);
  t.minute = int(rem / 60 % 60);
  t.second = int(rem % 60);
  return t;
}

std::string FormatIso(const CivilTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                     t.second);
}

namespace {
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return kDays[m - 1];
}
}  // namespace

std::optional<CivilTime> ParseIso(std::string_view s) {
  CivilTime t;
  // The first Digits call and the size test come before s[4] and s[7] are read; reordering them
  // could read past the end of a short text.
  if (!Digits(s, 0, 4, t.year) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, t.month) || s[7] != '-' ||
      !Digits(s, 8, 2, t.day))
    return std::nullopt;
  // The month range is tested first because DaysInMonth indexes its table with it.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
  if (s.size() == 10) return t;
  if ((s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, t.hour) || s.size() < 19 || s[13] != ':' ||
      !Digits(s, 14, 2, t.minute) || s[16] != ':' || !Digits(s, 17, 2, t.second))
    return std::nullopt;
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  size_t pos = 19;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    size_t start = pos;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
    if (pos == start) return std::nullopt;
  }
  if (pos == s.size()) return t;
  if (s[pos] == 'Z' && pos + 1 == s.size()) return t;
  // The offset is checked for its shape only and then dropped; the time is returned as written.
  int zh = 0, zm = 0;
  if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && Digits(s, pos + 1, 2, zh) &&
      s[pos + 3] == ':' && Digits(s, pos + 4, 2, zm))
    return t;
  return std::nullopt;
}

namespace {
bool g_pinned = false;
int64_t g_pin_serial = 0;
double g_pin_engine = 0;
}  // namespace

CivilTime LocalTime::Now() {
  if (g_pinned) {
    const double elapsed = Time::SecondsSinceStart() - g_pin_engine;
    // Whole seconds only: 2.9 seconds after the pin, the time has moved by 2.
    return FromSerialSeconds(g_pin_serial + int64_t(elapsed));
  }
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  CivilTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  return t;
}

void LocalTime::Pin(const CivilTime& at) {
  g_pinned = true;
  g_pin_serial = ToSerialSeconds(at);
  g_pin_engine = Time::SecondsSinceStart();
}

void LocalTime::Unpin() {
  g_pinned = false;
}
bool LocalTime::IsPinned() {
  return g_pinned;
}

}  // namespace engine

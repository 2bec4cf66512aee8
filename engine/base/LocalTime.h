#pragma once
// The device's local calendar date and time, for the calendar rules (daily missions, the daily bonus).
// Tests and scripts pin it to a given moment; from then on it advances with the engine clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Proleptic Gregorian calendar helpers (no time zones: all values are local).
int64_t DaysFromCivil(int year, int month, int day);
CivilTime CivilFromDays(int64_t days);
int64_t ToSerialSeconds(const CivilTime& t);  // seconds since 1970-01-01T00:00:00 of the same calendar
CivilTime FromSerialSeconds(int64_t seconds);
// "2026-12-23T00:00:00"; Parse accepts that form, optional fractional seconds and an optional zone suffix
// (ignored), and a plain "2026-12-23".
std::string FormatIso(const CivilTime& t);
std::optional<CivilTime> ParseIso(std::string_view text);

class LocalTime {
 public:
  static CivilTime Now();
  // Pins the local time to `at` at the current engine time; it then advances with the engine clock.
  static void Pin(const CivilTime& at);
  static void Unpin();
  static bool IsPinned();
};

}  // namespace engine

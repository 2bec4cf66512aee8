// The command line: numbers strictly in range, so a typing slip is an error rather than a strange run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace {

// Builds an argv as main would get it, program name first. `words` is taken by value because argv
// needs writable char pointers, and these point into the strings, which live until the call
// returns.
bool Parses(std::vector<std::string> words, engine::AppOptions& o) {
  std::vector<char*> argv;
  static char program[] = "hexfit";
  argv.push_back(program);
  for (auto& w : words) argv.push_back(w.data());
  std::string error;
  return engine::ParseAppOptions(int(argv.size()), argv.data(), o, error);
}

TEST(AppOptions, NumbersOutOfRangeOrNotFiniteAreRejected) {
  // 2147483648 is one more than a 32-bit int holds, and the twenty nines exceed 64 bits. A leading
  // space, an exponent and a hex prefix are refused too, though common C number readers accept
  // them.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames", "2147483648"},
      {"--frames", "-1"},
      {"--frames", "9999999999999999999999"},
      {"--frames", " 5"},
      {"--bench-frames", "1e3"},
      {"--seconds", "inf"},
      {"--seconds", "nan"},
      {"--seconds", "-2"},
      {"--seed", "-1"},
      {"--seed", "99999999999999999999"},
      {"--fixed-dt", "0"},
      {"--fixed-dt", "inf"},
      {"--size", "720x99999999999"},
      {"--size", "0x10x20"},
  };
  for (const auto& words : bad) {
    engine::AppOptions o;
    EXPECT_FALSE(Parses(words, o)) << words[0] << " " << words[1];
  }
  engine::AppOptions o;
  // The same options with good values, including the largest frame count allowed.
  ASSERT_TRUE(Parses({"--frames", "2147483647", "--seconds", "2.5", "--seed", "12", "--size", "72x128",
                      "--fixed-dt", "0.02"},
                     o));
  EXPECT_EQ(o.frames, 2147483647);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.seed, 12u);
  EXPECT_EQ(o.width, 72);
  EXPECT_EQ(o.fixed_dt, 0.02);
}

}  // namespace

#pragma once
// The largest counts and amounts the game takes from a table, a save file or the preference store. Nothing
// shipped or played comes near them; they keep every sum the rules make far inside int.
inline constexpr int kMaxStagesPerTheme = 1000;
inline constexpr int kMaxThemesPerMode = 99;       // the theme key keeps two digits for the theme
inline constexpr int kMaxCounter = 100'000'000;    // stars, hints, achievement progress
inline constexpr int kMaxTableAmount = 1'000'000;  // a price, a reward or a target step in a table

#pragma once
// The reviewing commands: difficulty statistics per theme, and one stage drawn as text.
#include <string>

// Prints, per theme, the block counts, playable cells, layouts (capped) and solver effort of each quarter
// of its stages, then each mode's character. Returns the process exit code.
int PrintStats(const std::string& dir);

// Draws the board with the stage's solution, then the waiting area. Returns the process exit code.
int ShowStage(const std::string& dir, int mode, int theme, int stage);

#pragma once
// The level check: every stage table and the other tables of a Tables folder against the game's rules,
// with the stages proven solvable by the independent solver.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableStage.h"

struct StageId {
  int mode = 0;
  int theme = 0;
  int stage = 0;
};

struct VerifyReport {
  int stages_verified = 0;
  int stages_failed = 0;
  int table_failures = 0;          // failures of the other tables
  std::vector<std::string> lines;  // one per failure: "<path>: <rule>: <detail>"
  bool ok() const { return stages_failed == 0 && table_failures == 0; }
};

// The rule checks of one parsed stage; each problem is "rule: detail".
std::vector<std::string> CheckStage(const TableStage& stage, const StageId& id);

// The same board and the same multiset of shapes give the same text.
std::string StageSignature(const TableStage& stage);

// The block-count range a daily mission's stages must keep ("Block 3 to 6 levels" for EASY ...).
struct BlockRange {
  int min = 0;
  int max = 0;
};
BlockRange DailyBlockRange(DAILY_MISSION_TYPE type);

// Whether a theme name has its title sprites in the mode's title set.
bool HasTitleSprite(MODE_TYPE mode, const std::string& name);

// Checks the whole folder (the directory that holds "info.json", "mode_01/" ...).
VerifyReport VerifyTables(const std::string& dir);

#pragma once
// Builds the game's content from the content plan: every stage table (each one built from a solution, so
// it is solvable by construction; the independent solver then rates it) and the other tables.
#include <cstdint>
#include <string>
#include <vector>

#include "core/TableStage.h"

struct StageFeatures {
  int blocks = 0;
  int cells = 0;  // playable cells
  int obstacles = 0;
  int holes = 0;        // empty cells inside the board's outline
  int regions = 0;      // separate groups of playable cells
  int pair_blocks = 0;  // blocks that share their shape with another block
  int off_anchor = 0;   // blocks whose anchor is none of their tiles
  int split = 0;        // blocks in more than one part
};

// One number for how hard a stage is: more blocks and cells, fewer layouts and more search make it harder.
// The stages of a theme are ordered by it.
double DifficultyScore(int blocks, int cells, int64_t layouts, int64_t effort);

// Measures a stage (used by the generator's summaries and by `stats`).
StageFeatures MeasureStage(const TableStage& stage);

struct GenerateOptions {
  uint64_t seed = 20261223;
  std::string out_dir = "assets/Tables";
  std::string text_ids_file;  // where to list the text ids the tables use; empty: not written
  bool quiet = false;
};

// Writes every table below options.out_dir. False with a message when a file cannot be written or a
// stage cannot be made.
bool GenerateContent(const GenerateOptions& options, std::string* error);

// The stage as it is written to its file: one line per board column and per block.
std::string StageFileText(const TableStage& stage);

#pragma once
// The automation language of headless runs: one command per line, '#' starts a comment. The whole file is
// checked before anything runs; every malformed line is reported as "FILE:LINE: what is wrong".
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

// Where a pointer command acts: canvas units, or the world centre of a node given by path.
struct ScriptTarget {
  bool on_node = false;
  std::string path;
  Vec2 point;
};

struct ScriptCommand {
  int line = 0;
  std::string name;               // "tap", "expect", ...
  std::vector<std::string> args;  // the words after the name (quotes removed)
  ScriptTarget target, target2;   // pointer commands
  double number = 0;              // wait seconds, frames, seed, drag steps
  bool setup = false;             // data-dir: only before the first command that runs frames
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> errors;
};

// `file` only names the lines in messages.
ParsedScript ParseScript(std::string_view text, std::string_view file);
// Splits a line into words; "quoted words" keep their spaces (\" and \\ inside quotes). False when a quote
// is left open.
bool SplitScriptWords(std::string_view line, std::vector<std::string>& words);

}  // namespace engine

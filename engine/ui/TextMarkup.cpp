/*
 * Splits a text with colour tags into runs of one colour each. ParseColorRuns scans for '<' and
 * keeps a stack of open colours; text gathered since the last accepted tag is handed to Append
 * whenever a tag opens or closes, and once more at the end. StripColorTags joins the same runs, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

// `prefix` must be lower case, as only the characters of `s` are lowered.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

void Append(std::vector<TextRun>& runs, std::string_view piece, bool has_color, Color color) {
  if (piece.empty()) return;
  if (!runs.empty() && runs.back().has_color == has_color && (!has_color || runs.back().color == color)) {
    runs.back().text.append(piece);
    return;
  }
  runs.push_back(TextRun{std::string(piece), has_color, color});
}

}  // namespace

void ParseColorRuns(std::string_view text, std::vector<TextRun>& runs) {
  runs.clear();
  std::vector<Color> stack;
  size_t i = 0, literal_start = 0;
  // Colours the pending text from the top of the stack, so it has to run before a push or pop.
  auto flush = [&](size_t end) {
    Append(runs, text.substr(literal_start, end - literal_start), !stack.empty(),
           stack.empty() ? Color{} : stack.back());
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (StartsWithNoCase(rest, "<color=")) {
      const size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        // 7 is the length of "<color=". In "<color=#f4fc1f>" the '>' is at 14, so the value takes
        // 14 - 7 = 7 characters and the scan resumes 15 further on.
        std::string_view value = rest.substr(7, close - 7);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
          value = value.substr(1, value.size() - 2);
        if (auto color = ParseHexColor(value)) {
          flush(i);
          stack.push_back(*color);
          i += close + 1;
          literal_start = i;
          continue;
        }
      }
    } else if (StartsWithNoCase(rest, "</color>") && !stack.empty()) {
      flush(i);
      stack.pop_back();
      i += 8;
      literal_start = i;
      continue;
    }
    // A rejected tag loses nothing: literal_start has not moved, so its '<' stays in the pending
    // text.
    ++i;
  }
  flush(text.size());
}

std::string StripColorTags(std::string_view text) {
  std::vector<TextRun> runs;
  ParseColorRuns(text, runs);
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

}  // namespace engine

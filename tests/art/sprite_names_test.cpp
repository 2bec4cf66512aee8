// Every sprite name the game asks for exists in the atlas: names in view templates (see
// CollectTemplateNames), names in C++ passed as literals to Sprite("name") or SetSprite("name"), and the
// sprite arrays the screens fill by index. The generated sprite list stays in step with the atlas.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "ArtFiles.h"

namespace {

namespace fs = std::filesystem;
using art_test::Atlas;
using art_test::kRoot;
using art_test::kSource;

// The size test comes first because s.size() - tail.size() is unsigned and would wrap round for a
// string shorter than the tail. A string equal to the tail counts as ending in it.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Template fields that name sprites: "sprite" or "*_sprite" (one name), "sprites", "*_sprites" or
// "exclamations" (a list of names), and "sprites" or "prefix" holding a digit-set prefix ending in "_"
// (asks for prefix0 ... prefix9).
void CollectTemplateNames(const nlohmann::json& j, const std::string& where,
                          std::map<std::string, std::string>& out) {
  // Walks the template recursively. An array hands each element on with the same file name, and a
  // plain value outside a recognised field ends the walk at the next check.
  if (j.is_array()) {
    for (const auto& v : j) CollectTemplateNames(v, where, out);
    return;
  }
  if (!j.is_object()) return;
  for (const auto& [key, value] : j.items()) {
    // The two tests can't both hold: "icon_sprites" ends in "_sprites" but not in "_sprite". The
    // type of the value is checked separately below, so a recognised key with an unexpected type
    // falls through to the later branches.
    const bool one = key == "sprite" || EndsWith(key, "_sprite");
    const bool list = key == "sprites" || EndsWith(key, "_sprites") || key == "exclamations";
    if (one && value.is_string() && !value.get<std::string>().empty()) {
      // emplace keeps the first entry, so a name used in several places is reported with the first
      // file that asked for it.
      out.emplace(value.get<std::string>(), where);
    } else if (list && value.is_array()) {
      for (const auto& v : value)
        if (v.is_string()) out.emplace(v.get<std::string>(), where);
    } else if ((key == "sprites" || key == "prefix") && value.is_string() &&
               EndsWith(value.get<std::string>(), "_")) {
      // "digit_small_" asks for digit_small_0 to digit_small_9. The trailing underscore is what
      // tells a prefix from other text under these keys.
      for (int d = 0; d <= 9; ++d) out.emplace(value.get<std::string>() + std::to_string(d), where);
    } else {
      // Other fields are searched too, since views nest objects inside objects; a string or number
      // arriving here simply returns.
      CollectTemplateNames(value, where, out);
    }
  }
}

// name -> the file that asks for it
std::map<std::string, std::string> RequestedNames() {
  std::map<std::string, std::string> names;
  if (fs::exists(kSource)) {
    for (const auto& e : fs::recursive_directory_iterator(kSource)) {
      const std::string p = e.path().string();
      // ".view.json" is ten characters long, so the size test asks for at least one character
      // before it.
      if (e.is_regular_file() && p.size() > 10 && p.ends_with(".view.json"))
        CollectTemplateNames(nlohmann::json::parse(art_test::ReadText(p)), p, names);
    }
  }
  // Sprite("name") is the marker; SetSprite("name") on an image counts too.
  const std::regex call(R"re(\b(?:Set)?Sprite\(\s*"([A-Za-z0-9_]+)"\s*\))re");
  for (const char* dir : {"engine", "kit", "core", "data", "play", "ui", "services", "app"}) {
    const fs::path root = fs::path(kRoot) / dir;
    // A folder that doesn't exist is skipped, because the directory iterator would throw on it.
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      // Must be a named variable that outlives the loop below: the regex iterator and its matches
      // point into this string.
      const std::string text = art_test::ReadText(e.path().string());
      // The literal has to be the whole argument: Sprite("fade") is taken, Sprite("fade" + suffix)
      // is not. The word boundary in the pattern also keeps out longer names such as
      // LoadSprite("fade"). Plain text is searched, so a call inside a comment counts as well.
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        names.emplace((*it)[1].str(), e.path().string());
    }
  }
  return names;
}

TEST(SpriteNames, EveryNameATemplateOrTheCodeAsksForExists) {
  const nlohmann::json sprites = Atlas().at("sprites");
  const auto requested = RequestedNames();
  // Expectations rather than assertions, so one run names each missing sprite together with a file
  // that asks for it.
  for (const auto& [name, where] : requested)
    EXPECT_TRUE(sprites.contains(name)) << name << " asked for in " << where;
  std::cout << requested.size() << " sprite names asked for by templates and code\n";
}

// Pads to two digits as the atlas names do: 7 gives "07" and 10 gives "10".
std::string Two(int i) {
  return (i < 10 ? "0" : "") + std::to_string(i);
}

// Names put together from a prefix and an index never appear as one literal, so the search in
// RequestedNames can't find them. They are spelled out here, and an array that grows needs its new
// bound here too.
TEST(SpriteNames, TheIndexedSpriteArraysAreComplete) {
  const nlohmann::json sprites = Atlas().at("sprites");
  std::vector<std::string> need = {"map_tile_back_low",
                                   "map_tile_back_high",
                                   "map_tile_cell",
                                   "map_tile_obstacle",
                                   "block_tile_sparkle",
                                   "block_tile_back",
                                   "hint_item",
                                   "dice_shadow",
                                   "dice_glow",
                                   "mode_title_classic",
                                   "mode_title_double",
                                   "mode_title_trick",
                                   "notice_title_double",
                                   "notice_title_trick",
                                   "ad_lantern",
                                   "ad_orchard",
                                   "ad_hint",
                                   "stage_back_closed",
                                   "stage_back_open",
                                   "stage_back_cleared",
                                   "stage_next_highlight",
                                   "btn_mode_classic",
                                   "btn_mode_double_closed",
                                   "btn_mode_double_open",
                                   "btn_mode_trick_closed",
                                   "btn_mode_trick_open",
                                   "toggle_bgm_off",
                                   "toggle_bgm_on",
                                   "toggle_sfx_off",
                                   "toggle_sfx_on",
                                   "howto_play",
                                   "hand_point",
                                   "hand_press"};
  // Block tiles count from 01 to 10, while the themes and missions below start at 00.
  for (int i = 1; i <= 10; ++i) need.push_back("block_tile_" + Two(i));
  // Digit sprites carry a single unpadded digit, so they use to_string and not Two.
  for (const char* set : {"digit_small_", "digit_large_", "digit_stage_"})
    for (int d = 0; d <= 9; ++d) need.push_back(set + std::to_string(d));
  // Nineteen themes, 00 to 18, each in a brown and a yellow version.
  for (int i = 0; i < 19; ++i) {
    need.push_back("theme_brown_" + Two(i));
    need.push_back("theme_yellow_" + Two(i));
  }
  for (int i = 0; i < 17; ++i) need.push_back("mission_classic_" + Two(i));
  for (int i = 0; i < 5; ++i) {
    need.push_back("mission_double_" + Two(i));
    need.push_back("mission_trick_" + Two(i));
  }
  for (const char* d : {"easy", "normal", "junior", "hard", "master"})
    need.push_back(std::string("daily_title_") + d);
  for (const char* a : {"visit", "view_ad", "get_star", "clear_theme"}) {
    need.push_back(std::string("achievement_title_") + a);
    need.push_back(std::string("achievement_explain_") + a);
  }
  // Seven faces, 0 to 6, unpadded: the bound is inclusive, unlike in the loops that use Two with a
  // zero start.
  for (int f = 0; f <= 6; ++f) need.push_back("dice_face_" + std::to_string(f));
  for (const auto& n : need) EXPECT_TRUE(sprites.contains(n)) << n;
}

// Compares in both directions: a baked sprite without a row fails, and so does a row whose sprite
// is no longer baked.
TEST(SpriteNames, TheSpriteListMatchesTheAtlas) {
  const nlohmann::json sprites = Atlas().at("sprites");
  const std::string list = art_test::ReadText(kSource + "/art/SPRITES.md");
  std::set<std::string> listed;
  // Matches a table row whose first cell is a lower-case name in backticks, such as | `fade` |, so
  // heading and separator rows are passed over. The match stops at the second bar and leaves the
  // row's line break unread, which the next row needs for its own match.
  const std::regex row(R"re(\n\| `([a-z0-9_]+)` \|)re");
  for (std::sregex_iterator it(list.begin(), list.end(), row), end; it != end; ++it)
    listed.insert((*it)[1].str());
  for (const auto& [name, s] : sprites.items())
    EXPECT_TRUE(listed.count(name))
        << name << " is missing from assets/art/SPRITES.md (run hexfit-bake --sprite-list)";
  for (const auto& name : listed) EXPECT_TRUE(sprites.contains(name)) << name << " is listed but not baked";
}

}  // namespace

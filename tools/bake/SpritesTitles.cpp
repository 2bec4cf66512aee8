// Words as pictures: theme names in brown and yellow, the achievement list's theme-name sets, daily mission
// titles, achievement titles and explanations, mode titles, popup headings, exclamations and the logo.
#include <cctype>
#include <cmath>

#include "Paint.h"
#include "Palette.h"
#include "Pictures.h"
#include "SpriteSet.h"

namespace bake {

using namespace palette;

namespace {

// "Beginner1" is drawn "Beginner 1".
std::string Spaced(const std::string& name) {
  // The size test comes first because the second-to-last character is read below. Only a single
  // final digit is split off: "Theme12" and "7" stay as they are. The casts matter because isdigit
  // is undefined for negative char values.
  if (name.size() > 1 && std::isdigit(static_cast<unsigned char>(name.back())) &&
      !std::isdigit(static_cast<unsigned char>(name[name.size() - 2])))
    return name.substr(0, name.size() - 1) + " " + name.back();
  return name;
}

// Pads to two digits, so 7 gives "07" and 12 gives "12"; from 100 on the number simply grows
// longer.
std::string Index2(size_t i) {
  return (i < 10 ? "0" : "") + std::to_string(i);
}

// A word picture sized to its ink plus a margin, so pictures line up by their centres.
void AddWord(SpriteSet& set, const std::string& name, const std::string& purpose, const std::string& text,
             TextStyle style, double tilt = 0) {
  // Set on the local copy before measuring, and the painter captures that same copy, so the text
  // is drawn with the style it was measured with.
  style.steady = true;
  const TextSize size = MeasureText(style, text);
  // A tilted word rises at one end and drops at the other by about half its width times the angle.
  // For a tilt of -0.09 and a width of 300 the vertical margin is 4 + 13.5 = 17.5; without tilt it
  // is 4. The sign is dropped because the tilt may be negative.
  const double margin = 4 + std::abs(tilt) * size.w * 0.5;
  const double w = std::ceil(size.w + 2 * 4), h = std::ceil(size.h + 2 * margin);
  // The painter owns copies of the text and style, since the parameters are gone once this
  // function returns.
  set.Add({name, purpose, w, h, [style, text, w, h, tilt](cairo_t* cr) {
             cairo_translate(cr, w / 2, h / 2);
             cairo_rotate(cr, tilt);
             DrawText(cr, style, text, 0, 0);
           }});
}

}  // namespace

// The words come from the titles data, and the lookups use at(), which throws on a missing key, so
// an incomplete table stops the bake instead of skipping a picture.
void AddTitleSprites(SpriteSet& set, const ArtSources& src) {
  const auto& t = src.titles;
  // Theme names: brown on the cream list rows, yellow on the dark in-game banner and result popup.
  const TextStyle brown{"Noto Sans Display Bold", 44, Hex("#8A4B24"),     Hex("#55270F"),
                        Hex("#FFF4DC"),           7,  Alpha(kBrown, 0.3), 3};
  const TextStyle yellow{"Noto Sans Display Bold", 44, Hex("#FFF27A"),      Hex("#FFB21C"),
                         Hex("#4A2208"),           8,  Alpha(kShadow, 0.6), 3.5};
  set.Group("Theme names, brown (index order of the theme-name table)");
  const auto& names = t.at("theme_names");
  // The sprite name holds the position in the table, not the word. Inserting a name in the middle
  // renumbers the later pictures, in brown and yellow alike.
  for (size_t i = 0; i < names.size(); ++i)
    AddWord(set, "theme_brown_" + Index2(i), "Theme name \"" + names[i].get<std::string>() + "\", brown",
            Spaced(names[i]), brown);
  set.Group("Theme names, yellow");
  for (size_t i = 0; i < names.size(); ++i)
    AddWord(set, "theme_yellow_" + Index2(i), "Theme name \"" + names[i].get<std::string>() + "\", yellow",
            Spaced(names[i]), yellow);

  // The achievement list's theme names: smaller, in the colour of their mode.
  struct MissionSet {
    const char* key;
    const char* mode;
    Rgba colour;
  };
  // The key selects the list and goes into the sprite name, while the mode word appears only in
  // descriptions: "double" reads "mission_double", and its first picture is "mission_double_00".
  for (const MissionSet& m :
       {MissionSet{"classic", "Classic", Hex("#2F6BE8")}, MissionSet{"double", "Double", Hex("#E8760F")},
        MissionSet{"trick", "Trick", Hex("#7B45E0")}}) {
    set.Group(std::string("Theme names of the ") + m.mode + " mode for achievements");
    // The letters are nearly white for each mode; the darkened mode colour goes into the outline.
    const TextStyle style{"Noto Sans Display Bold", 30, kWhite, Hex("#EEF2FF"), Darken(m.colour, 0.15), 6,
                          Alpha(kShadow, 0.35),     2.5};
    const auto& list = t.at(std::string("mission_") + m.key);
    for (size_t i = 0; i < list.size(); ++i)
      AddWord(set, std::string("mission_") + m.key + "_" + Index2(i),
              std::string(m.mode) + " theme \"" + list[i].get<std::string>() + "\" in the achievement list",
              Spaced(list[i]), style);
  }

  set.Group("Daily mission titles (DAILY_MISSION_TYPE order)");
  // These pictures are named by the entry's key rather than its position, so reordering the table
  // changes their order but not their names.
  for (const auto& d : t.at("daily")) {
    const Rgba c = Hex(d.at("colour").get<std::string>());
    const TextStyle style{"Noto Sans Display Bold", 42, kWhite, Hex("#F0F4FF"), c, 8, Alpha(kShadow, 0.4), 3};
    AddWord(set, "daily_title_" + d.at("key").get<std::string>(),
            "Daily mission title \"" + d.at("text").get<std::string>() + "\"", d.at("text"), style);
  }

  set.Group("Achievement titles and explanations (ACHIEVEMENT_TYPE order)");
  const TextStyle ach_title{"Noto Sans Display Bold", 36, Hex("#8A4B24"),      Hex("#55270F"),
                            Hex("#FFF4DC"),           6,  Alpha(kBrown, 0.25), 2.5};
  const TextStyle ach_explain{"Noto Sans Display Bold", 24, Hex("#6B5A4A"), Hex("#5A4838"), {}, 0, {}, 0};
  // Each entry yields two pictures under one key: the outlined title and a smaller explanation
  // whose outline and shadow are left empty.
  for (const auto& a : t.at("achievement")) {
    const std::string key = a.at("key");
    AddWord(set, "achievement_title_" + key, "Achievement title \"" + a.at("title").get<std::string>() + "\"",
            a.at("title"), ach_title);
    AddWord(set, "achievement_explain_" + key,
            "Achievement explanation \"" + a.at("explain").get<std::string>() + "\"", a.at("explain"),
            ach_explain);
  }

  set.Group("Mode titles and popup headings");
  for (const auto& m : t.at("modes")) {
    const Rgba c = Hex(m.at("colour").get<std::string>());
    const std::string key = m.at("key");
    const TextStyle big{"Noto Sans Display Bold", 64, kWhite, Lighten(c, 0.8), Darken(c, 0.2), 10,
                        Alpha(kShadow, 0.55),     5,  3};
    AddWord(set, "mode_title_" + key, "List screen header title of the " + key + " mode", m.at("text"), big);
    // Classic gets a header title but no notice title, so code that builds a name from
    // "notice_title_" must not ask for it.
    if (key != "classic") {
      const TextStyle small{"Noto Sans Display Bold", 46, kWhite, Lighten(c, 0.8), Darken(c, 0.2), 8,
                            Alpha(kShadow, 0.5),      4,  2};
      AddWord(set, "notice_title_" + key, "Mode name on the mode notice popup", m.at("text"), small);
    }
  }
  const TextStyle heading{"Noto Sans Display Bold",
                          52,
                          Hex("#FFF27A"),
                          Hex("#FFA51C"),
                          Hex("#4A2208"),
                          9,
                          Alpha(kShadow, 0.55),
                          4,
                          1.5};
  for (const auto& h : t.at("headings"))
    AddWord(set, "title_" + h.at("key").get<std::string>(),
            "Popup heading \"" + h.at("text").get<std::string>() + "\"", h.at("text"), heading);

  set.Group("Exclamations");
  const TextStyle shout{"Noto Sans Display Bold",
                        72,
                        Hex("#FFF59A"),
                        Hex("#FF8A1C"),
                        Hex("#3B1656"),
                        11,
                        Alpha(kShadow, 0.6),
                        6,
                        1};
  // Named by position like the themes. The tilt of -0.09 lifts the right end by about 5 degrees,
  // and AddWord adds the height this needs.
  const auto& ex = t.at("exclamations");
  for (size_t i = 0; i < ex.size(); ++i)
    AddWord(set, "exclaim_" + Index2(i),
            "Exclamation on the stage result popup: \"" + ex[i].get<std::string>() + "\"", ex[i], shout,
            -0.09);

  set.Group("Logo");
  std::vector<BlockLook> looks;
  // The order here is the order of the tiles from left to right. The looks are copied now, so the
  // painter does not depend on src later.
  for (size_t k : {2u, 0u, 7u, 3u, 1u, 5u, 4u}) looks.push_back(BlockAt(src, k));
  set.Add({"logo_hexfit", "The game's logo on the title screen", 620, 250, [looks](cairo_t* cr) {
             // A wave of tiles above the word.
             const double pos[][2] = {{112, 70}, {178, 46}, {244, 70}, {310, 46},
                                      {376, 70}, {442, 46}, {508, 70}};
             // The loop runs over looks but also indexes pos, so both lists need the same length,
             // now seven. The tiles stand 66 apart, alternate between y = 70 and 46, and centre on
             // x = 310, the middle of the picture.
             for (size_t i = 0; i < looks.size(); ++i)
               DrawBlockTile(cr, Hex(looks[i].colour), looks[i].mark, pos[i][0], pos[i][1], 0.8);
             const TextStyle word{"Noto Sans Display Bold", 132, kWhite, Hex("#DDE7FF"), kInk, 16,
                                  Alpha(kShadow, 0.6),      8,   2};
             // Drawn after the tiles so that the word stays on top wherever its tall letters or
             // outline reach them.
             DrawText(cr, word, "Hexfit", 310, 172, 600);
           }});
}

}  // namespace bake

// hexfit-bake: draws the game's sprites into atlas pages, cuts the fonts down for the eleven languages,
// and renders a labelled contact sheet for review.
//
//   hexfit-bake --art assets/art --atlas-out DIR [--contact-sheet PATH.png [--contact-group TITLE]]
//               [--preview SCREEN.png] [--sprite-list PATH.md] [--splash-out DIR]
//   hexfit-bake --art assets/art --fonts-out DIR [--language assets/Tables/language.json]
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Atlas.h"
#include "ContactSheet.h"
#include "FontBake.h"
#include "Paint.h"
#include "Preview.h"
#include "Quantize.h"
#include "SpriteList.h"
#include "SpriteSet.h"

namespace {

// A file that cannot be opened and text that does not parse both throw, and main turns either into
// exit code 1.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return nlohmann::json::parse(in);
}

// Exit code 2 tells a bad command line from a failed bake, which returns 1.
int Usage() {
  std::cerr << "usage: hexfit-bake --art DIR [--atlas-out DIR] [--contact-sheet PNG] [--sprite-list MD]\n"
               "                   [--splash-out DIR]\n"
               "                   [--fonts-out DIR [--language JSON]]\n";
  return 2;
}

// The pictures the browser page shows while the game downloads: the loading screen's own logo and
// background, as PNGs beside the page.
void WriteSplash(const bake::Atlas& atlas, const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const char* name : {"logo_hexfit", "bg_title"}) {
    const bake::RenderedSprite* found = nullptr;
    for (const bake::RenderedSprite& s : atlas.Sprites())
      if (s.def->name == name) found = &s;
    if (!found) throw std::runtime_error(std::string("the splash needs the sprite ") + name);
    const std::string file = dir + "/" + name + ".png";
    // In 256 colours where the picture stays within the palette bound: the page downloads it first.
    if (bake::WritePaletteIfWithin(file, bake::StraightRgba(found->surface), found->w, found->h)) continue;
    if (cairo_surface_write_to_png(found->surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Options are name and value pairs; when one is repeated, the last value stands.
  std::map<std::string, std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    // Each option needs a value after it, so a trailing name or a bare word ends in the usage text
    // before any work starts.
    if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
    args[key] = argv[++i];
  }
  if (!args.count("--art")) return Usage();
  const std::string art = args["--art"];
  try {
    const auto start = std::chrono::steady_clock::now();
    // The sprite work, with its font check, is skipped when just fonts are asked for, so a fonts
    // run needs neither blocks.json nor titles.json.
    if (args.count("--atlas-out") || args.count("--contact-sheet") || args.count("--preview") ||
        args.count("--sprite-list") || args.count("--splash-out")) {
      // The words are pictures: drawing them in a fallback face would change the look unnoticed.
      if (bake::ResolvedFamily("Noto Sans Display Bold") != "Noto Sans Display")
        throw std::runtime_error("the display font Noto Sans Display is missing (package fonts-noto-core)");
      bake::ArtSources src{ReadJson(art + "/blocks.json"), ReadJson(art + "/titles.json")};
      bake::SpriteSet set;
      bake::AddAllSprites(set, src);
      // The list needs the definitions alone, so it is written before rendering, and a run that
      // asks for nothing else never builds an atlas.
      if (args.count("--sprite-list")) bake::WriteSpriteList(set, args["--sprite-list"]);
      if (args.count("--atlas-out") || args.count("--contact-sheet") || args.count("--preview") ||
          args.count("--splash-out")) {
        // The atlas keeps a reference to set, so set has to outlive it. Build comes before all the
        // outputs below, which read the rendered surfaces.
        bake::Atlas atlas(set);
        atlas.Build();
        if (args.count("--atlas-out")) {
          std::filesystem::create_directories(args["--atlas-out"]);
          atlas.Write(args["--atlas-out"]);
        }
        if (args.count("--preview")) {
          cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280);
          cairo_t* cr = cairo_create(screen);
          bake::DrawPreview(cr, atlas);
          cairo_destroy(cr);
          cairo_surface_write_to_png(screen, args["--preview"].c_str());
          // Both pictures share one surface; the fresh context starts without the transform, clip
          // or source that the first drawing may have left.
          cr = cairo_create(screen);
          bake::DrawPopupPreview(cr, atlas);
          cairo_destroy(cr);
          std::string popup = args["--preview"];
          // Puts the suffix before the extension: screen.png has 10 characters, so it goes in at 6
          // and gives screen_popup.png. A name without .png gets it at the end.
          popup.insert(popup.size() - (popup.ends_with(".png") ? 4 : 0), "_popup");
          cairo_surface_write_to_png(screen, popup.c_str());
          cairo_surface_destroy(screen);
        }
        if (args.count("--splash-out")) WriteSplash(atlas, args["--splash-out"]);
        // Without --contact-group the lookup yields an empty string, which WriteContactSheet takes
        // as the full sheet.
        if (args.count("--contact-sheet"))
          bake::WriteContactSheet(atlas, args["--contact-sheet"], args["--contact-group"]);
        std::cout << "hexfit-bake: " << set.Sprites().size() << " sprites\n";
      }
    }
    // Fonts are independent of the sprites and can be baked in the same run or alone.
    if (args.count("--fonts-out")) {
      bake::BakeFonts({args["--fonts-out"], args.count("--language") ? args["--language"] : "",
                       art + "/font_samples.json"});
    }
    // Covers everything after the arguments were read, sprites and fonts together.
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "hexfit-bake: done in " << secs << " s\n";
  } catch (const std::exception& e) {
    // Outputs finished before the exception stay on disk.
    std::cerr << "hexfit-bake: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

// Reads a config asset into a default-built Config, then applies the command-line overrides on top.
// A missing or malformed asset leaves the defaults in place and says so; `fallback` tells what the run
// does instead. Config provides static Parse(text, out, error) and ApplyOverride(assignment).
template <class Config>
Config LoadConfigAsset(std::string_view area, std::string_view asset_path, std::string_view fallback,
                       const std::vector<std::string>& overrides) {
  Config config;
  if (auto text = engine::Assets::LoadText(asset_path)) {
    std::string error;
    if (!Config::Parse(*text, config, &error))
      engine::Log::Errorf("{}: {} unreadable ({}); {}", area, asset_path, error, fallback);
  } else {
    engine::Log::Errorf("{}: {} missing; {}", area, asset_path, fallback);
  }
  for (const std::string& assignment : overrides)
    if (!config.ApplyOverride(assignment))
      engine::Log::Errorf("{}: override '{}' not understood, ignored", area, assignment);
  return config;
}

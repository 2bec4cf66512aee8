#pragma once
// Writes the sprite list (name, native size, purpose) as Markdown for the screen developers.
#include <string>

#include "SpriteSet.h"

namespace bake {

void WriteSpriteList(const SpriteSet& set, const std::string& path);

}  // namespace bake

#pragma once
// A labelled review sheet of every sprite, grouped as in the sprite list, opened by a greyscale strip of
// the block colours (the colour-blind check).
#include <string>

#include "Atlas.h"

namespace bake {

// only_group: when not empty, just the groups whose title contains it (for a closer look).
void WriteContactSheet(const Atlas& atlas, const std::string& path, const std::string& only_group = "");

}  // namespace bake

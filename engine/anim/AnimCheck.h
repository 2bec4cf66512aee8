#pragma once
// Loads every animation clip ("*.anim.json") and animator controller ("*.animator.json") below the asset
// roots and returns one line per problem (empty when all are sound), for the asset check in the tests.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> CheckAnimationAssets();

}  // namespace engine

// A view template as the game builds it: parsed, every node and component made (templates inside
// templates included), then the tree torn down.
#include "FuzzSupport.h"
#include "engine/base/Assets.h"
#include "engine/scene/Node.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  static const bool ready = [] {
    engine::Assets::SetRoots({engine::Files::Join(fuzz::Scratch(), "assets"), HEXFIT_SOURCE_ASSETS});
    engine::ComponentRegistry::RegisterEngineComponents();
    return true;
  }();
  (void)ready;
  fuzz::Put("assets/Fuzz/Input.view.json", fuzz::Text(data, size));
  engine::Templates::ClearCache();
  std::unique_ptr<engine::Node> tree = engine::Templates::Build("Fuzz/Input");
  return 0;
}

// An automation script as the runner checks it before anything runs.
#include "FuzzSupport.h"
#include "engine/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const engine::ParsedScript script = engine::ParseScript(fuzz::Text(data, size), "fuzz.script");
  (void)script;
  return 0;
}

// The preference store opened over the input, read by every key kind and written back.
#include "FuzzSupport.h"
#include "engine/base/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string path = fuzz::Put("prefs.json", fuzz::Text(data, size));
  // The scratch folder lasts for the whole run, so a .bad file from an earlier input must not
  // carry over.
  engine::Files::Remove(path + ".bad");
  engine::Prefs::Open(path);
  for (const char* key : {"KEY_GET_STAR_COUNT", "KEY_GET_HINT_COUNT", "KEY_GET_LANGUAGE", "x", ""}) {
    (void)engine::Prefs::GetInt(key, 1);
    (void)engine::Prefs::GetString(key, "d");
    (void)engine::Prefs::HasKey(key);
  }
  engine::Prefs::SetInt("KEY_GET_STAR_COUNT", 3);
  engine::Prefs::SetString("name", "x");
  engine::Prefs::DeleteKey("x");
  engine::Prefs::Save();
  engine::Prefs::Open(path);
  // Reopening reads the 3 back from disk; if it did not survive, abort makes libFuzzer report the
  // input.
  return engine::Prefs::GetInt("KEY_GET_STAR_COUNT") == 3 ? 0 : (abort(), 0);
}

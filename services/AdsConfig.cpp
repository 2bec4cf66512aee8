/*
 * Turns the ad configuration's JSON text into an AdsConfig and lays "key=value" overrides over it.
 * Parse fills a local copy that starts from the defaults and hands it over only when every check
 * has passed. The simulation numbers go through one table in both Parse and ApplyOverride, so the
 * same names and ranges hold for the asset and for overrides. Overrides wait in one process-wide
 * list that Load passes on, so an override must be added before the Load it is meant for.
 */
#include "services/AdsConfig.h"

#include <charconv>
#include <cstdlib>

#include "core/JsonRead.h"
#include "services/ConfigAsset.h"

namespace {

// Built on first use, so it exists even for a caller that runs during static initialization.
std::vector<std::string>& Overrides() {
  static std::vector<std::string> list;
  return list;
}

bool ReadEntity(const jsonread::json& j, AdsEntityConfig& out, const std::string& path,
                jsonread::Error& error) {
  return jsonread::ReadField(j, "ID_iOS", out.ID_iOS, path, error) &&
         jsonread::ReadField(j, "ID_AOS", out.ID_AOS, path, error);
}

// A missing key counts as success and keeps what `out` held; a present array replaces it, in
// order. A failure can leave `out` partly filled, which is why Parse reads into a local config.
bool ReadEntities(const jsonread::json& object, const char* key, std::vector<AdsEntityConfig>& out,
                  jsonread::Error& error) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_array()) return error.Fail(key, "an array");
  out.clear();
  for (size_t i = 0; i < it->size(); ++i) {
    // The second entry of "banners" is reported as "banners[1]".
    const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
    if (!(*it)[i].is_object()) return error.Fail(path, "an object");
    AdsEntityConfig entity;
    if (!ReadEntity((*it)[i], entity, path, error)) return false;
    out.push_back(entity);
  }
  return true;
}

// The simulation values, each a number; rates must lie in [0, 1] and times must not be negative.
struct SimulationKey {
  const char* name;
  double AdsSimulationConfig::*field;
  bool rate;
};
// A new simulation value needs its row here to be read from the asset and accepted as an override.
constexpr SimulationKey kSimulationKeys[] = {
    {"fill_rate", &AdsSimulationConfig::fill_rate, true},
    {"failure_rate", &AdsSimulationConfig::failure_rate, true},
    {"load_delay", &AdsSimulationConfig::load_delay, false},
    {"video_length", &AdsSimulationConfig::video_length, false},
    {"close_delay", &AdsSimulationConfig::close_delay, false},
};

// 1.5 is refused for fill_rate, a rate, but accepted for load_delay, a time in seconds.
bool ValidSimulationValue(const SimulationKey& key, double value) {
  if (!(value >= 0)) return false;  // also refuses NaN
  return !key.rate || value <= 1;
}

}  // namespace

bool AdsConfig::Parse(std::string_view text, AdsConfig& out, std::string* error_message) {
  using jsonread::json;
  // The final false turns exceptions off; malformed text comes back as a discarded value instead.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  jsonread::Error error;
  auto fail = [&]() {
    if (error_message) *error_message = error.message.empty() ? "not valid JSON" : error.message;
    return false;
  };
  if (j.is_discarded()) return fail();
  if (!j.is_object()) {
    error.Fail("", "an object");
    return fail();
  }
  AdsConfig config;
  // The && chain stops at the first field that fails, so the message tells of that one. The key
  // "insterstitials" must be spelled this way in the asset too.
  bool ok = jsonread::ReadField(j, "network", config.network, "", error) &&
            jsonread::ReadField(j, "isEnableLog", config.isEnableLog, "", error) &&
            jsonread::ReadField(j, "isTestAds", config.isTestAds, "", error) &&
            jsonread::ReadField(j, "networkAppID", config.networkAppID, "", error) &&
            ReadEntities(j, "banners", config.banners, error) &&
            ReadEntities(j, "insterstitials", config.insterstitials, error) &&
            ReadEntities(j, "rewards", config.rewards, error) &&
            ReadEntities(j, "natives", config.natives, error) &&
            jsonread::ReadField(j, "bannerTestID", config.bannerTestID, "", error) &&
            jsonread::ReadField(j, "interstitialTestID", config.interstitialTestID, "", error) &&
            jsonread::ReadField(j, "rewardTestID", config.rewardTestID, "", error) &&
            jsonread::ReadField(j, "nativeTestID", config.nativeTestID, "", error);
  if (!ok) return fail();
  if (auto sim = j.find("simulation"); sim != j.end()) {
    if (!sim->is_object()) {
      error.Fail("simulation", "an object");
      return fail();
    }
    for (const SimulationKey& key : kSimulationKeys) {
      const std::string path = std::string("simulation.") + key.name;
      // Seeded with the default, so a key that ReadField leaves untouched keeps it.
      double value = config.simulation.*key.field;
      if (!jsonread::ReadField(*sim, key.name, value, "simulation", error)) return fail();
      if (!ValidSimulationValue(key, value)) {
        error.Fail(path, key.rate ? "a number from 0 to 1" : "a number of seconds, 0 or more");
        return fail();
      }
      config.simulation.*key.field = value;
    }
  }
  out = std::move(config);
  return true;
}

bool AdsConfig::ApplyOverride(std::string_view assignment) {
  const size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = assignment.substr(0, eq);
  const std::string value_text(assignment.substr(eq + 1));
  for (const SimulationKey& key : kSimulationKeys) {
    if (name != key.name) continue;
    char* end = nullptr;
    const double value = std::strtod(value_text.c_str(), &end);
    // strtod must use up the whole text: "0.5x" stops at the x and is refused. Empty text needs
    // its own test, because there the end pointer equals the start.
    if (value_text.empty() || end != value_text.c_str() + value_text.size()) return false;
    if (!ValidSimulationValue(key, value)) return false;
    simulation.*key.field = value;
    return true;
  }
  // Only emptiness is checked here, not whether a network of that name exists.
  if (name == "network" && !value_text.empty()) {
    network = value_text;
    return true;
  }
  return false;
}

AdsConfig AdsConfig::Load() {
  return LoadConfigAsset<AdsConfig>("AdsConfig", kAssetPath, "no ads this run", Overrides());
}

void AddAdsSimulationOverride(std::string assignment) {
  Overrides().push_back(std::move(assignment));
}

void ClearAdsSimulationOverrides() {
  Overrides().clear();
}

/*
 * Picks the ad network for a configuration and supplies a fallback whose loads and shows fail.
 * Factories sit in a map by name, so a network has to be registered before CreateAdNetwork looks
 * it up. The fallback still hands out ids and keeps the reports, because it answers Load and Show
 * through the failure reports.
 */
#include "services/AdNetwork.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/AdsConfig.h"
#include "services/SimulatedAdNetwork.h"

namespace {

// No network at all: every load fails, so the game sees a device where no ad is ever filled.
class NoAdNetwork : public IAdNetwork {
 public:
  void Initialize(const std::string&) override {}
  AdId CreateBanner(const std::string&, AdBannerSize, AdReports reports) override {
    return Add(std::move(reports));
  }
  void LoadBanner(AdId banner) override { Load(banner); }
  void ShowBanner(AdId) override {}
  void HideBanner(AdId) override {}
  AdId CreateInterstitial(const std::string&, AdReports reports) override { return Add(std::move(reports)); }
  AdId CreateRewarded(const std::string&, AdReports reports) override { return Add(std::move(reports)); }
  void Load(AdId ad) override {
    if (auto it = m_reports.find(ad); it != m_reports.end()) {
      // Calls a copy, because the report may destroy this ad and so erase the map entry that holds
      // the original.
      auto report = it->second.failedToLoad;
      if (report) report("No ad network");
    }
  }
  bool IsLoaded(AdId) const override { return false; }
  void Show(AdId ad) override {
    if (auto it = m_reports.find(ad); it != m_reports.end()) {
      auto report = it->second.failedToShow;
      if (report) report("No ad network");
    }
  }
  void Destroy(AdId ad) override { m_reports.erase(ad); }

 private:
  AdId Add(AdReports reports) {
    m_reports[m_next] = std::move(reports);
    return m_next++;
  }
  std::map<AdId, AdReports> m_reports;
  AdId m_next = 1;
};

// A function-local static is built on first use, so a registration made during the static
// initialization of another file finds a ready map.
std::map<std::string, AdNetworkFactory>& Registry() {
  static std::map<std::string, AdNetworkFactory> registry;
  return registry;
}

}  // namespace

void RegisterAdNetwork(const std::string& name, AdNetworkFactory factory) {
  Registry()[name] = std::move(factory);
}

std::unique_ptr<IAdNetwork> CreateAdNetwork(const AdsConfig& config) {
  // The registry comes first, so a factory registered as "simulated" replaces the built-in one; a
  // factory that returns null falls through to the checks below.
  if (auto it = Registry().find(config.network); it != Registry().end() && it->second)
    if (auto network = it->second(config)) return network;
  if (config.network == "simulated")
    return std::make_unique<SimulatedAdNetwork>(config.simulation, engine::Random::SeedValue());
  if (config.network != "none")
    engine::Log::Errorf("AdManager: no ad network '{}' in this build; no ads this run", config.network);
  return std::make_unique<NoAdNetwork>();
}

#pragma once
// What the game needs of an ad network: banner views, interstitials and rewarded videos that are created for
// a unit id, loaded, shown and destroyed, and the reports each one sends back. The facade (AdManager) and
// its wrappers speak only to this interface.
//
// Where a phone build plugs its vendor SDK in: implement IAdNetwork over the SDK (one object per unit,
// reports forwarded from whatever thread the SDK uses: the wrappers only change their state and queue work
// for the main thread), register it with RegisterAdNetwork("name", factory) before the loading scene
// starts, and name it in AdsConfig's "network" field. The desktop and browser builds use "simulated".
#include <functional>
#include <memory>
#include <string>

struct AdsConfig;

// The reports of one ad object. Any of them may be empty; a network calls only those that apply to the kind.
struct AdReports {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
  std::function<void()> earnedReward;
  std::function<void(const std::string& error)> failedToShow;
};

enum class AdBannerSize { STANDARD, LARGE_320x215 };

class IAdNetwork {
 public:
  using AdId = int;  // 0 is never a valid id
  virtual ~IAdNetwork() = default;

  virtual void Initialize(const std::string& app_id) = 0;

  // A banner at the bottom of the screen; it is hidden until shown.
  virtual AdId CreateBanner(const std::string& unit_id, AdBannerSize size, AdReports reports) = 0;
  virtual void LoadBanner(AdId banner) = 0;
  virtual void ShowBanner(AdId banner) = 0;
  virtual void HideBanner(AdId banner) = 0;

  virtual AdId CreateInterstitial(const std::string& unit_id, AdReports reports) = 0;
  virtual AdId CreateRewarded(const std::string& unit_id, AdReports reports) = 0;
  // Interstitials and rewarded videos: request an ad, ask whether one is ready, show it full-screen.
  virtual void Load(AdId ad) = 0;
  virtual bool IsLoaded(AdId ad) const = 0;
  virtual void Show(AdId ad) = 0;

  // Frees the object; no report of it arrives afterwards.
  virtual void Destroy(AdId ad) = 0;

  // The device's back key while one of the network's full-screen ads shows. A vendor SDK's own screen takes
  // the key itself and leaves this empty; the simulation treats it as the ad's close button.
  virtual void BackPressed() {}

  // Called once per frame on the main thread after the facade ran its queue. A vendor SDK runs on its own
  // and leaves this empty; the simulation moves its clocks here.
  virtual void Tick() {}
};

// Makes the network AdsConfig names. "simulated" and "none" are built in; others come from the registry.
using AdNetworkFactory = std::function<std::unique_ptr<IAdNetwork>(const AdsConfig& config)>;
void RegisterAdNetwork(const std::string& name, AdNetworkFactory factory);
std::unique_ptr<IAdNetwork> CreateAdNetwork(const AdsConfig& config);

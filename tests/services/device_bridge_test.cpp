// The device bridge as the game uses it: the share sheet's outcomes and the notice of a copied link, and
// the link addresses from their configuration asset.
#include <string>

#include "ServicesTestSupport.h"
#include "engine/device/Device.h"
#include "services/ShareClass.h"
#include "services/ShareNotice.h"
#include "services/StoreLinks.h"

namespace servicestest {
namespace {

using Outcome = engine::Device::ShareOutcome;

// The share hooks and link addresses are static, so they outlive a test and are put back here. The
// hooks go before the base class tears down the scene.
class DeviceBridgeTest : public ServicesTest {
 protected:
  void TearDown() override {
    ShareClass::SetShareSheet(nullptr);
    ShareClass::SetCopiedMessage(nullptr);
    StoreLinks::Configure("{}");
    ServicesTest::TearDown();
  }
};

TEST_F(DeviceBridgeTest, OnlyACopiedLinkBringsTheNoticeAndItLeavesAfterItsTime) {
  // The result tells whether the share went anywhere, while the notice depends on the clipboard
  // alone: a share sheet returns true and shows nothing.
  struct Case {
    Outcome outcome;
    bool taken;
    const char* notice;
  } cases[] = {{Outcome::SHARE_SHEET, true, ""},
               {Outcome::CLIPBOARD, true, "Lien copié. Collez-le pour le partager."},
               {Outcome::NOT_SHARED, false, ""}};
  ShareClass::SetCopiedMessage([] { return std::string("Lien copié. Collez-le pour le partager."); });
  for (const Case& c : cases) {
    std::string shared;
    // The lambda refers to locals of this pass of the loop, so it must not be called after the
    // pass ends. The next pass replaces it, and TearDown removes the last one.
    ShareClass::SetShareSheet([&](const std::string&, const std::string& text) {
      shared = text;
      return c.outcome;
    });
    EXPECT_EQ(ShareClass::ShareAndroidText("", "https://example.org/x"), c.taken);
    EXPECT_EQ(shared, "https://example.org/x");
    EXPECT_EQ(ShareNotice::Showing(), c.notice);
    // A tenth of a second past the notice's time, so a rounded frame count cannot leave it on
    // screen.
    Run(ShareNotice::kSeconds + 0.1);
    EXPECT_EQ(ShareNotice::Showing(), "");
  }
}

TEST_F(DeviceBridgeTest, TheDesktopSheetIsTheClipboard) {
  EXPECT_EQ(engine::Device::ShareText("", "copied text"), Outcome::CLIPBOARD);
  EXPECT_EQ(engine::Device::Clipboard(), "copied text");
}

TEST_F(DeviceBridgeTest, LinksComeFromTheAssetAndOnlyOpenableOnesAreTaken) {
  // One address is good and three fail in different ways: a scheme that is not accepted, a space
  // inside the address, and a number in place of text. Each of the three falls back to its
  // built-in address and logs one line, which makes the count of 3.
  StoreLinks::Configure(R"j({"lantern": "market://details?id=org.example.other",
                            "orchard": "javascript:alert(1)", "privacy": "https://ex ample.org",
                            "rating": 7})j");
  EXPECT_EQ(StoreLinks::LanternPage(), "market://details?id=org.example.other");
  EXPECT_EQ(StoreLinks::OrchardPage(), "market://details?id=com.hexfit.orchard");
  EXPECT_EQ(StoreLinks::PrivacyPage(), "https://hexfit.games/privacy");
  EXPECT_EQ(StoreLinks::RatingPage(), "market://details?id=com.hexfit.puzzle");
  EXPECT_EQ(engine::Log::CountSeen("StoreLinks: "), 3);
  // An array is no set of links, so the built-in addresses return and the lantern address
  // configured above is not kept.
  StoreLinks::Configure("[1, 2]");
  EXPECT_EQ(StoreLinks::LanternPage(), "market://details?id=com.hexfit.lantern");
}

}  // namespace
}  // namespace servicestest

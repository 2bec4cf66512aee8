// Interstitial pacing, the in-house advert rotation and the stage-list rows kept in the data hub.
#include "DataTestSupport.h"
#include "data/AdsNode.h"
#include "data/UIData.h"
#include "engine/app/StepFrame.h"
#include "services/AdManager.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

class AdsTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    Launch();
  }
};

TEST_F(AdsTest, PacingKeepsCountingWhileNoInterstitialIsLoaded) {
  AdsNode& ads = *Hub().ads;
  for (int i = 0; i < 6; ++i) {
    ads.AddChangeSceneCount();
    ads.ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL);
  }
  // This build never has an interstitial loaded: nothing is reset, the next screen tries again.
  EXPECT_EQ(ads.changeSceneCount, 6);
  EXPECT_EQ(ads.interstitialShownTime, 0.0f);
}

TEST_F(AdsTest, InHouseAdvertChangesAtMostEvery120Seconds) {
  UIData& ui = *Hub().uidata;
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::LANTERN);
  engine::Time::BeginFrame(120.0);
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::LANTERN);  // not more than 120 s yet
  engine::Time::BeginFrame(0.5);
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::ORCHARD);
  engine::Time::BeginFrame(100.0);
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::ORCHARD);
  engine::Time::BeginFrame(121.0);
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::HINT);
  engine::Time::BeginFrame(121.0);
  EXPECT_EQ(ui.GetInHouseAdvertise(), IN_HOUSE_ADS_TYPE::LANTERN);
}

TEST_F(AdsTest, AdvertRowStandsAboveTheNextStage) {
  UIData& ui = *Hub().uidata;
  ClearUpTo(MT::CLASSIC, 2, 5);  // stage 6 of 14 is next
  Select(MT::CLASSIC, 2, 1);
  ui.SetStageItemData();
  ASSERT_EQ(ui.m_list_stage_item_datas.size(), 5u);  // 4 rows of stages and the advert
  EXPECT_TRUE(ui.m_list_stage_item_datas[1].isShowAds);
  EXPECT_EQ(ui.m_list_stage_item_datas[2].stage_data[0]->index, 5);
  EXPECT_EQ(ui.m_list_stage_item_datas[4].stage_data[1]->index, 14);  // the last row: stages 13 and 14
  EXPECT_EQ(ui.m_list_stage_item_datas[4].stage_data[2], nullptr);

  ClearUpTo(MT::CLASSIC, 3, 3);  // nothing left to play: above the last row
  Select(MT::CLASSIC, 3, 1);
  ui.SetStageItemData();
  ASSERT_EQ(ui.m_list_stage_item_datas.size(), 2u);
  EXPECT_TRUE(ui.m_list_stage_item_datas[0].isShowAds);
}

TEST_F(AdsTest, WithoutAnAdNetworkOnlyCloseCallbacksRunAndInTheNextFrame) {
  AdManager* ads = AdManager::Instance();
  std::string order;
  ads->ShowRewarded([&] { order += "reward;"; }, [&] { order += "close;"; }, AdManager::REWARD_TYPE::REWARD);
  ads->ShowInterstitial(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL, [&] { order += "interstitial;"; });
  EXPECT_EQ(order, "");  // queued, not run from inside the call
  engine::StepFrame(1.0f / 60);
  EXPECT_EQ(order, "close;interstitial;");
  engine::StepFrame(1.0f / 60);
  EXPECT_EQ(order, "close;interstitial;");
  EXPECT_FALSE(ads->IsEnableRewardAds(AdManager::REWARD_TYPE::REWARD));
}

}  // namespace
}  // namespace datatest

// Which consent a start asks for, by country and by what is on record, and the Korean page's documents.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/base/Prefs.h"
#include "engine/device/Device.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/InitScene.h"
#include "ui/TermsKR.h"
#include "ui/TermsManager.h"

namespace {

class TermsTest : public uitest::UiTest {
 protected:
  void TearDown() override {
    engine::Device::SetCountryOverride("");
    UiTest::TearDown();
    engine::Fonts::Clear();  // the documents were measured with open faces
  }
};

TEST_F(TermsTest, NextSceneByCountryAndConsentOnRecord) {
  struct Case {
    const char* country;
    int kr_key, eu_key;
    const char* next;
  };
  const Case cases[] = {
      {"KR", 0, 0, "TermsKR"}, {"KR", 1, 0, "Intro"},    // the EU key does not matter in Korea
      {"DE", 0, 0, "TermsEU"}, {"DE", 1, 0, "TermsEU"},  // each consent has its own key
      {"DE", 0, 1, "Intro"},   {"hu", 0, 0, "TermsEU"},  // upper-cased before the comparison
      {"GB", 0, 0, "TermsEU"}, {"GR", 0, 0, "TermsEU"}, {"CH", 0, 0, "Intro"},
      {"US", 0, 0, "Intro"},   {"", 0, 0, "Intro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.kr_key) + std::to_string(c.eu_key));
    engine::Device::SetCountryOverride(c.country);
    engine::Prefs::SetInt(TermsManager::m_keyTermsKR, c.kr_key);
    engine::Prefs::SetInt(TermsManager::m_keyTermsEU, c.eu_key);
    EXPECT_STREQ(InitScene::NextSceneName(), c.next);
  }
}

TEST_F(TermsTest, AcceptingWritesOnlyItsOwnKey) {
  TermsManager::AcceptTermsKR();
  EXPECT_EQ(engine::Prefs::GetInt(TermsManager::m_keyTermsKR, 0), 1);
  EXPECT_FALSE(engine::Prefs::HasKey(TermsManager::m_keyTermsEU));
  TermsManager::AcceptTermsEU();
  EXPECT_EQ(engine::Prefs::GetInt(TermsManager::m_keyTermsEU, 0), 1);
}

TEST_F(TermsTest, KoreanDocumentsFillTheirScrollAreasAndTheSecondTickCompletes) {
  engine::SceneManager::Register("TermsKR", BuildTermsKRScene);
  engine::SceneManager::Register("Intro", [](engine::Scene&) {});
  engine::SceneManager::Load("TermsKR");
  Steps(2);
  auto* page = engine::SceneManager::Active()->root()->FindInTree<TermsKR>(true);
  ASSERT_NE(page, nullptr);
  for (engine::Text* text : {page->m_textUsed, page->m_textPersonal}) {
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("Hexfit"), std::string::npos);
    EXPECT_FLOAT_EQ(text->size.x, TermsKR::kTextWidth);
    EXPECT_FLOAT_EQ(text->size.y, text->PreferredHeight());
    EXPECT_GT(text->size.y, 1000);  // far taller than its scroll area: the whole document is there
  }
  // One box ticked and unticked again, then the other: still asking.
  page->m_toggleUsed->SetIsOn(true);
  page->m_toggleUsed->SetIsOn(false);
  page->m_togglePersonal->SetIsOn(true);
  Steps(2);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "TermsKR");
  EXPECT_EQ(engine::Prefs::GetInt(TermsManager::m_keyTermsKR, 0), 0);
  page->m_toggleUsed->SetIsOn(true);
  EXPECT_EQ(engine::Prefs::GetInt(TermsManager::m_keyTermsKR, 0), 1);
  Steps(2);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "Intro");
}

}  // namespace

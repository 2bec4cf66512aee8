// Every text in every language column, drawn through the game's own text path into an offscreen frame:
// each id of the language table with the face its column picks (and the faces it falls back on), and every
// text of every screen and popup in its own box. A missing glyph or a text larger than its box fails.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "data/StageData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "ui/Intro.h"
#include "ui/LanguageFonts.h"
#include "ui/MainScene.h"
#include "ui/SceneTitle.h"
#include "ui/UIManager.h"

namespace {

using POPUP_TYPE = UIManager::POPUP_TYPE;
using SCENE_TYPE = UIManager::SCENE_TYPE;

struct Column {
  const char* name;
  SystemLanguage language;
  const TranslateManager::Dictionary TranslateManager::*dictionary;
};

const Column kColumns[] = {
    {"KO", SystemLanguage::Korean, &TranslateManager::dic_korean},
    {"EN", SystemLanguage::English, &TranslateManager::dic_english},
    {"ES", SystemLanguage::Spanish, &TranslateManager::dic_spanish},
    {"RU", SystemLanguage::Russian, &TranslateManager::dic_russian},
    {"ZH", SystemLanguage::ChineseSimplified, &TranslateManager::dic_chinese},
    {"HI", SystemLanguage::Hindi, &TranslateManager::dic_hindi},
    {"DE", SystemLanguage::German, &TranslateManager::dic_german},
    {"JA", SystemLanguage::Japanese, &TranslateManager::dic_japanese},
    {"FR", SystemLanguage::French, &TranslateManager::dic_french},
    {"ID", SystemLanguage::Indonesian, &TranslateManager::dic_indonesio},
    {"PT", SystemLanguage::Portuguese, &TranslateManager::dic_portuguese},
};

class LanguageRenderTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(TTF_Init(), 0);
    engine::Fonts::Clear();
    engine::Fonts::Load();
    frame = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr);
    engine::Canvas::SetScreenSize(720, 1280);
  }
  void TearDown() override {
    UiTest::TearDown();
    engine::Fonts::Clear();
    engine::Fonts::SetLanguage("EN");
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
  }
  void Draw() {
    calls.Clear();
    engine::Renderer::DrawScenes(renderer, calls);
    calls.Submit(renderer);
  }
  // The game shows `column` as the language would: its texts through the language event, its face
  // through the font map. The Hindi column is not selectable, so its dictionary is put in place here.
  static void ShowColumn(const Column& column) {
    DataManager& hub = DataManager::Instance();
    if (column.language == SystemLanguage::Hindi) {
      TranslateManager::Instance().dic_language = &TranslateManager::Instance().dic_hindi;
      engine::Fonts::SetLanguage("HI");
      hub.m_event_change_language.Invoke();
    } else {
      hub.SetLanguage(column.language);
    }
  }

  SDL_Surface* frame = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::DrawList calls;
};

// What a screen draws of a table text: its format slots filled with a number.
std::string Filled(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\{\d+\})"), "12");
}

TEST_F(LanguageRenderTest, EveryIdOfEveryColumnDrawsWithNoMissingGlyph) {
  Intro::LoadAllData();
  const TranslateManager& t = TranslateManager::Instance();
  engine::SceneManager::Register("Texts", [](engine::Scene&) {});
  engine::SceneManager::Load("Texts");
  engine::Node* canvas = engine::Canvas::CreateRoot(engine::SceneManager::Active()->root());
  auto* text = canvas->CreateChild("Label")->AddComponent<engine::Text>();
  text->size = {600, 400};
  int checked = 0;
  for (const Column& column : kColumns) {
    const auto& dictionary = t.*column.dictionary;
    ASSERT_GT(dictionary.size(), 50u) << column.name;
    text->language = column.name;
    for (const char* style : {"regular", "bold"}) {
      text->font_style = style;
      for (const auto& [id, value] : dictionary) {
        text->SetText(Filled(value));
        Draw();
        std::string which;
        EXPECT_EQ(text->MissingGlyphs(&which), 0) << column.name << " " << style << " " << id << ":" << which;
        EXPECT_GT(text->DrawnSize().x, 0) << column.name << " " << id;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

class ScreenTextsTest : public LanguageRenderTest {
 protected:
  void SetUp() override {
    LanguageRenderTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    FollowLanguageWithFonts();
    ui = UIManager::Instance();
    Steps(2);
    if (auto* title = dynamic_cast<SceneTitle*>(ui->GetScene<SceneTitle>(false)))
      engine::CancelCallsLater(title);  // the daily bonus is opened below with the other popups
  }
  // Every shown text below `root`: a glyph no face has, or a drawn size past its box, is reported.
  void CheckTexts(engine::Node* root, const std::string& where) {
    Draw();
    std::vector<engine::Text*> texts;
    root->CollectInTree(texts, false);
    for (engine::Text* text : texts) {
      if (text->text().empty() || !text->node()->IsActiveInTree()) continue;
      const std::string what = where + " " + text->node()->Path() + " \"" + text->text() + "\"";
      std::string which;
      EXPECT_EQ(text->MissingGlyphs(&which), 0) << what << ":" << which;
      // The letters' ink against the box (line gaps above and below the letters do not show).
      const engine::Rect ink = text->InkRect(), box = text->LocalRect();
      constexpr float kSlack = 0.5f;
      EXPECT_TRUE(ink.x >= box.x - kSlack && ink.xMax() <= box.xMax() + kSlack && ink.y >= box.y - kSlack &&
                  ink.yMax() <= box.yMax() + kSlack)
          << what << " draws " << ink.w << " x " << ink.h << " at (" << ink.x << ", " << ink.y
          << ") in a box of " << box.w << " x " << box.h << " at (" << box.x << ", " << box.y << ")";
      ++checked;
    }
  }
  void Select(int theme, int stage) {
    auto& s = *DataManager::Instance().stage;
    s.SetSelectedMode(MODE_TYPE::CLASSIC);
    s.SetSelectedTheme(theme);
    s.SetSelectedStage(stage);
  }

  UIManager* ui = nullptr;
  int checked = 0;
};

TEST_F(ScreenTextsTest, EveryScreenAndPopupFitsItsTextsInEveryColumn) {
  Select(1, 20);
  DataManager::Instance().uidata->m_reward_hint_count = 5;
  const std::pair<POPUP_TYPE, NOTICE_TYPE> popups[] = {
      {POPUP_TYPE::POPUP_NOTICE, NOTICE_TYPE::OPEN_MODE_LACK_STAR},
      {POPUP_TYPE::POPUP_NOTICE, NOTICE_TYPE::OPEN_MODE_STAR},
      {POPUP_TYPE::POPUP_NOTICE_THEME, NOTICE_TYPE::OPEN_THEME_LACK_STAR},
      {POPUP_TYPE::POPUP_NOTICE_THEME, NOTICE_TYPE::OPEN_THEME},
      {POPUP_TYPE::POPUP_NOTICE_DAILY, NOTICE_TYPE::DAILY_MISSION_LACK_STAR},
      {POPUP_TYPE::POPUP_NOTICE_DAILY, NOTICE_TYPE::DAILY_MISSION_OPEN},
      {POPUP_TYPE::POPUP_NOTICE_DAILY, NOTICE_TYPE::DAILY_MISSION_ALREADY},
      {POPUP_TYPE::POPUP_QUIT, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_REWARD, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_PAUSE, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_OPTION, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_HINT_VIDEO, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_NOTICE_HINT, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_RESULT_CLEAR_THEME, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_DAILY_CLEAR, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_DAILY_BONUS, NOTICE_TYPE::NONE},
      {POPUP_TYPE::POPUP_ACHIEVEMENT_REWARD, NOTICE_TYPE::NONE},
  };
  const SCENE_TYPE screens[] = {SCENE_TYPE::TITLE,      SCENE_TYPE::THEME_LIST, SCENE_TYPE::STAGE_LIST,
                                SCENE_TYPE::DAILY_LIST, SCENE_TYPE::QUEST_LIST, SCENE_TYPE::INGAME};
  for (const Column& column : kColumns) {
    ShowColumn(column);
    for (SCENE_TYPE screen : screens) {
      ui->OpenScene(screen);
      if (screen == SCENE_TYPE::INGAME) GameManager::Instance()->StartGame();
      StepSeconds(1.5f);
      CheckTexts(ui->m_trans_scene_root, column.name + std::string(" screen"));
      if (screen == SCENE_TYPE::INGAME) GameManager::Instance()->CloseGame();
    }
    for (const auto& [type, notice] : popups) {
      DataManager::Instance().SetNoticeType(notice);
      ui->OpenPopup(type);
      if (!ui->isOpenPopup(type)) continue;  // not part of this build yet
      StepSeconds(0.5f);
      CheckTexts(ui->m_list_open_popup.back()->node(), column.name + std::string(" popup"));
      for (PopupBase* open : std::vector<PopupBase*>(ui->m_list_open_popup)) open->OnCompleteCloseAnimation();
      Steps(1);
    }
  }
  EXPECT_GT(checked, 300);
}

}  // namespace

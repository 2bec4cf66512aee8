// Settings, languages and text lookup.
#include <set>

#include "DataTestSupport.h"
#include "data/TextIds.h"

namespace datatest {
namespace {

using SL = SystemLanguage;

// Nothing is launched in the setup here, because several tests must set the device language, or
// look at the state, before the first Launch.
class SettingsTest : public DataTest {
 protected:
  // Counts how often an event fires and returns the id that Count takes, 0 for the first call. The
  // listener holds its own shared pointer to the counter, so a later call that makes the vector
  // grow does not disturb it.
  int Events(EventVoid& event) {
    auto counter = std::make_shared<int>(0);
    m_links.push_back(event.Connect([counter] { ++*counter; }));
    m_counters.push_back(counter);
    return int(m_counters.size()) - 1;
  }
  int Count(int id) const { return *m_counters[id]; }
  std::vector<std::shared_ptr<int>> m_counters;
  // Kept in the fixture because Events returns before the events to be counted are raised.
  std::vector<engine::Connection> m_links;
};

TEST_F(SettingsTest, DeviceLanguageDecidesTheFirstLanguage) {
  struct Case {
    const char* locale;
    SL expected;
  };
  // Both separators and a trailing encoding are accepted, and "in" is the old code for Indonesian.
  // Chinese needs the simplified script named: plain "zh" and Taiwan fall back to English. So does
  // Hindi, which has a text column but can't be selected.
  const Case cases[] = {{"ko_KR.UTF-8", SL::Korean},
                        {"zh-Hans", SL::ChineseSimplified},
                        {"zh_TW", SL::English},
                        {"zh", SL::English},
                        {"hi_IN", SL::English},
                        {"pt-BR", SL::Portuguese},
                        {"in_ID", SL::Indonesian},
                        {"sv_SE", SL::English},
                        {"", SL::English}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // Launch stores the language it picks, so without this the first case's choice would win in
    // every later one.
    engine::Prefs::DeleteAll();
    SetDeviceSystemLanguage(SystemLanguageFromLocale(c.locale));
    Launch();
    EXPECT_EQ(Hub().m_language, c.expected);
    EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_LANGUAGE"), static_cast<int>(c.expected));
  }
  // A stored language wins over the device's; an unselectable stored one falls back to English.
  engine::Prefs::SetInt("KEY_GET_LANGUAGE", static_cast<int>(SL::Japanese));
  // The device language differs from the stored one, so the result shows which of them won.
  SetDeviceSystemLanguage(SL::Korean);
  Launch();
  EXPECT_EQ(Hub().m_language, SL::Japanese);
  engine::Prefs::SetInt("KEY_GET_LANGUAGE", static_cast<int>(SL::Hindi));
  Launch();
  EXPECT_EQ(Hub().m_language, SL::English);
}

TEST_F(SettingsTest, LanguageButtonCyclesAndWraps) {
  Launch();
  // Listening starts after Launch, so an event raised while starting up is not counted.
  const int changed = Events(Hub().m_event_change_language);
  // Ten presses go once round the ring and end on English, where it began. Hindi is not in it.
  const std::vector<SL> order = {SL::Korean,     SL::Spanish,  SL::Russian, SL::ChineseSimplified,
                                 SL::German,     SL::Japanese, SL::French,  SL::Indonesian,
                                 SL::Portuguese, SL::English};
  for (SL expected : order) {
    Hub().ChangeLanguage();
    EXPECT_EQ(Hub().m_language, expected);
  }
  EXPECT_EQ(Count(changed), 10);
  Hub().SetLanguage(SL::English);  // already current: no event, no write
  EXPECT_EQ(Count(changed), 10);
  Hub().SetLanguage(SL::Korean);
  // Lookups follow the new language at once, with no launch in between.
  EXPECT_EQ(TranslateManager::Instance().GetLanguageText("Sub_Option_Sample_1"), "효과음");
}

TEST_F(SettingsTest, SoundSwitchesShareOneEventShowClearedRaisesNone) {
  Launch();
  const int sound = Events(Hub().m_event_change_sound_onoff);
  Hub().SetBGMActive(false);
  EXPECT_FALSE(Hub().isBGM_ON);
  EXPECT_TRUE(Hub().isSFX_ON);
  Hub().SetSFXActive(false);
  // Music and effects each raise the shared event once.
  EXPECT_EQ(Count(sound), 2);
  Hub().SetLoadClearDataActive(false);
  EXPECT_EQ(Count(sound), 2);
  // The fallback passed is 1, so a setting that was never stored would read as on and fail the
  // check.
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_BGM_ON", 1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_LOAD_CLEAR_DATA", 1), 0);
  Launch();
  EXPECT_FALSE(Hub().isBGM_ON);
  EXPECT_FALSE(Hub().isSFX_ON);
  EXPECT_FALSE(Hub().isLoadClearData);
}

TEST_F(SettingsTest, TextLookupAndMissingIds) {
  // Before the first launch no text is loaded, and a lookup returns the id behind a marker instead
  // of failing.
  EXPECT_EQ(TranslateManager::Instance().GetLanguageText("Sub_Option_Sample_1"),
            "No Key_Sub_Option_Sample_1");  // no language yet
  Launch();
  TranslateManager& texts = TranslateManager::Instance();
  EXPECT_EQ(texts.GetLanguageText("Sub_Option_Sample_1"), "Sound Effects");
  EXPECT_EQ(texts.GetLanguageText("Nope"), "No Key_Nope");
  EXPECT_EQ(texts.GetLanguageText("Twice"), "second");  // a later row replaces an earlier one
  texts.SetLanguageData(SL::Hindi);                     // loaded, but not selectable
  EXPECT_EQ(texts.GetLanguageText("Twice"), "second");
  EXPECT_EQ(texts.dic_hindi.at("Sub_Option_Sample_1"), "साउंड इफ़ेक्ट");
}

// The shipped language table: every text id the game asks for, in every column, with the same
// placeholders in every language.
TEST(LanguageTable, EveryTextIdInEveryColumn) {
  auto text = engine::Files::ReadText(std::string(HEXFIT_SOURCE_ASSETS) + "/Tables/language.json");
  ASSERT_TRUE(text);
  auto rows = TableLanguageData::ParseTable(*text);
  ASSERT_TRUE(rows);
  std::map<std::string, TableLanguageData> by_key;
  // emplace refuses a key it already holds. The check matters because the game lets a later row
  // replace an earlier one, so a repeated id would silently change a text.
  for (const auto& row : *rows) EXPECT_TRUE(by_key.emplace(row.key, row).second) << "twice: " << row.key;

  for (const char* id : kFormatTextIds) {
    // This has to come first and stop the test: by_key[id] would add an empty row for a missing
    // id, and the later loop would then find it.
    ASSERT_TRUE(by_key.count(id)) << id;
    EXPECT_NE(by_key[id].EN.find("{0}"), std::string::npos) << id;
  }
  std::set<std::string> ids(std::begin(kTextIds), std::end(kTextIds));
  // The achievement titles of the shipped mission table.
  if (auto mission = engine::Files::ReadText(std::string(HEXFIT_SOURCE_ASSETS) + "/Tables/mission.json")) {
    std::vector<AchievementInfoData> info;
    ASSERT_TRUE(jsonread::ParseText(*mission, info));
    // Mission names are text ids too. The set drops repeats, so an id found in both sources is
    // checked once.
    for (const auto& row : info) ids.insert(row.name);
  }
  for (const auto& id : ids) {
    SCOPED_TRACE(id);
    auto it = by_key.find(id);
    ASSERT_NE(it, by_key.end());
    const TableLanguageData& r = it->second;
    // Hindi is checked although players can't select it. A new language column must be added to
    // this list, or its texts go unchecked.
    const std::string columns[] = {r.KO, r.EN, r.ES, r.RU, r.ZH, r.HI, r.DE, r.JA, r.FR, r.ID, r.PT};
    // English is the reference: each other column must have the placeholder exactly when English
    // does.
    const bool placeholder = r.EN.find("{0}") != std::string::npos;
    for (const auto& column : columns) {
      EXPECT_FALSE(column.empty());
      EXPECT_EQ(column.find("{0}") != std::string::npos, placeholder) << column;
      // This marker is what a failed lookup returns, so it must not turn up as a real text.
      EXPECT_EQ(column.find("No Key_"), std::string::npos);
      // Texts are used as format strings: no brace besides the placeholder.
      std::string rest = column;
      // Each pass removes one placeholder, three characters long. "{0} / {0}" leaves " / " and
      // passes, while "{1}" or the "{}" left from "{{0}}" still has braces and fails.
      for (size_t at; (at = rest.find("{0}")) != std::string::npos;) rest.erase(at, 3);
      EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << column;
    }
  }
}

}  // namespace
}  // namespace datatest

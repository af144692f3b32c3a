/*
 * Exercises how config tables load, look records up, report errors and switch language. A test
 * picks a fixture folder and then reads through Cfg(); the folder must be set before a table's
 * first access, because that access loads the table and later folder changes do not reach it.
 * Repeated and unknown ids end up in the captured log, while content that cannot be used throws
 * ContentError. ErrorLines empties the log as it reads, so an error assertion covers only what was
 * logged since the previous one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Errors.h"

namespace pelto::test {
namespace {

using ::testing::ElementsAre;

class ConfigMapTest : public TableTest {};

TEST_F(ConfigMapTest, RecordsKeepFileOrderAndReadDeclaredFields) {
  UseTables("config-order");
  const auto& cards = Cfg().CardConfig;
  // The ids come back as 3, 1, 2, so Keys follows the file and does not sort. Values is indexed by
  // position in that order, while Get takes an id.
  EXPECT_THAT(cards.Keys(), ElementsAre(3, 1, 2));
  ASSERT_EQ(cards.Values().size(), 3u);
  EXPECT_EQ(cards.Values()[0].name, "Strike");

  const CardTemp* guard = cards.Get(1);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->act, 2);  // 2.0 is a whole number
  EXPECT_EQ(guard->usedtype, 1);
  EXPECT_EQ(guard->image, "");  // null keeps the default

  // Missing declared keys keep their defaults.
  const CardTemp* spark = cards.Get(2);
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->name, "");
  EXPECT_EQ(spark->act, 0);
  EXPECT_TRUE(Cfg().SkillConfig.Get(101)->lvparm.empty());
  EXPECT_THAT(Cfg().SkillConfig.Get(101)->parm, ElementsAre(5, 12));
  EXPECT_EQ(LangTemp::Get(1), "saved with a byte order mark");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ConfigMapTest, RepeatedIdTruncatesTheTableThere) {
  UseTables("config-order");
  const auto& monsters = Cfg().MonsterConfig;
  EXPECT_EQ(monsters.Count(), 2);
  // Count above built the table and so logged the repeated id. Reading the log here empties it, so
  // the list after the two lookups of id 3 holds just the new line.
  EXPECT_THAT(ErrorLines(), ElementsAre("monster same key 2"));
  EXPECT_EQ(monsters.Get(2)->hp, 20);  // the first record with the id is kept
  EXPECT_EQ(monsters.Get(3), nullptr);
  EXPECT_FALSE(monsters.ContainsKey(3));
  EXPECT_THAT(ErrorLines(), ElementsAre("monster key not found 3"));
}

TEST_F(ConfigMapTest, TablesAreReadOnFirstUseOnlyAndThenKept) {
  // Creating the manager reads nothing: here no buff table exists, and that
  // only shows when the table is used.
  UseTables("config-text");
  ConfigManager fresh;
  fresh.OnCreate();
  for (ConfigMapBase* t : fresh.AllTables()) EXPECT_FALSE(t->IsBuilt()) << t->Name();
  // Count has to build the table, so the missing file surfaces here as an exception and not as a
  // count of 0.
  EXPECT_THROW(fresh.BuffConfig.Count(), platform::ContentError);

  EXPECT_EQ(Cfg().CardConfig.Count(), 3);
  EXPECT_TRUE(Cfg().CardConfig.IsBuilt());
  EXPECT_FALSE(Cfg().SkillConfig.IsBuilt());
  // Once built the table is not read again, even when its file would change.
  UseTables("config-order");
  EXPECT_EQ(Cfg().CardConfig.Count(), 3);
  // 999 is card 3's skill in config-text, the folder in use when the table was built.
  EXPECT_EQ(Cfg().CardConfig.Get(3)->skillid, 999);
}

TEST_F(ConfigMapTest, EighteenTablesUnderTheirResourceNames) {
  std::vector<std::string> names;
  for (ConfigMapBase* t : Cfg().AllTables()) names.push_back(t->Name());
  EXPECT_THAT(names, ElementsAre("Skill", "lang", "monster", "battle", "role", "element", "equip", "item", "card",
                                 "buff", "lvskill", "level", "book", "treasure", "killskill", "game", "box", "music"));
}

TEST_F(ConfigMapTest, GameTempIsRecordOne) {
  platform::Assets::Inst().SetConfigOverride(Fixture("config-realistic/Config"));
  EXPECT_EQ(GameTemp::Inst().maxlayer, 30);
  EXPECT_THAT(GameTemp::Inst().bornbuffs, ElementsAre(1, 20, 3, 2));
  // Without the reset, the game table built from the first folder would be kept and Inst would
  // still find its record 1.
  Cfg().ResetForTests();
  UseTables("config-check-placeholder");  // its game table has no record 1
  EXPECT_THROW(GameTemp::Inst(), platform::ContentError);
}

TEST_F(ConfigMapTest, TextsComeInTheLanguageSetAndRecordsStayWhereTheyAre) {
  UseTables("config-lang");
  // Held across both language switches: the texts must change inside the existing record, not in a
  // rebuilt table.
  const CardTemp* strike = Cfg().CardConfig.Get(1);
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->name, "Strike");

  Cfg().SetLanguage(TextLang::Zh);
  ASSERT_EQ(Cfg().CardConfig.Get(1), strike) << "a cached record pointer stays good";
  EXPECT_EQ(strike->name, "打击");
  EXPECT_EQ(strike->act, 1);
  EXPECT_EQ(Cfg().CardConfig.Get(2)->name, "Brace") << "a row without a Chinese text keeps the English one";
  EXPECT_EQ(Cfg().CardConfig.Get(3)->name, "Feint") << "so does an empty one";
  EXPECT_EQ(Cfg().CardConfig.Get(3)->image, "feint") << "only texts have a language";
  EXPECT_EQ(Cfg().MusicConfig.Get(1)->name, "bgm_menu") << "a sound's name is a file name";
  // The skill table is first read now, already in Chinese; templates fill the same.
  EXPECT_EQ(SkillTemp::GetDesc(11), "造成[color=#fdbe46]5[/color]点伤害。");
  EXPECT_EQ(LangTemp::Format(33, 4), "第4回合");

  Cfg().SetLanguage(TextLang::En);
  EXPECT_EQ(strike->name, "Strike");
  // The skill table was first read while Chinese was set, yet its English text is available now,
  // so a load must keep both languages.
  EXPECT_EQ(SkillTemp::GetDesc(12), "Gain [color=#fdbe46]3[/color] armour.");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ConfigMapTest, AChineseTextOfTheWrongTypeIsAnErrorOfTheTable) {
  UseTables("config-lang-bad");
  try {
    // The lookup triggers the load, which checks the type of name_zh although this test never
    // switches to Chinese.
    Cfg().CardConfig.Get(1);
    FAIL() << "no error";
  } catch (const platform::ContentError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("record 1 field \"name_zh\": expected a string, found the number 5"));
  }
}

}  // namespace
}  // namespace pelto::test

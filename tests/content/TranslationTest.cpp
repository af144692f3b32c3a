// Every text of the shipped tables comes in Chinese too, with the same
// placeholders, so a switched game never shows an English text or loses a
// number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "FreshWorld.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"

namespace pelto::test {
namespace {

using nlohmann::json;

// "$atk0", "$0", "&1" and a lone "$", sorted: what the game fills in.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex kMark(R"(\$atk\d|\$\d|&\d|\$)");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark); it != std::sregex_iterator(); ++it)
    out.push_back(it->str());
  std::sort(out.begin(), out.end());
  return out;
}

// A CJK ideograph or full-width punctuation: the text was written in Chinese.
bool HasChinese(const std::string& text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0xE4 && b <= 0xE9) return true;  // U+4E00..U+9FFF start with E4..E9
  }
  return false;
}

json ShippedTable(const std::string& name) {
  std::ifstream in(platform::Assets::DefaultRoot() + "/Config/" + name + ".json");
  return json::parse(in);
}

TEST(TranslationTest, TheTextKeysAreTheReadTextsOfEachRecordType) {
  FreshWorld world;
  AppMain::Inst().StartRules();
  ConfigManager& cfg = *AppMain::Inst().ConfigMgr();
  EXPECT_THAT(cfg.CardConfig.TextKeys(), ::testing::ElementsAre("name"));
  EXPECT_THAT(cfg.SkillConfig.TextKeys(), ::testing::ElementsAre("name", "desc"));
  EXPECT_THAT(cfg.LangConfig.TextKeys(), ::testing::ElementsAre("word"));
  EXPECT_TRUE(cfg.MusicConfig.TextKeys().empty()) << "a sound's name is a file name";
}

TEST(TranslationTest, EveryShippedTextHasAChineseTextWithTheSamePlaceholders) {
  FreshWorld world;
  AppMain::Inst().StartRules();
  int texts = 0;
  for (ConfigMapBase* table : AppMain::Inst().ConfigMgr()->AllTables()) {
    const std::vector<std::string> keys = table->TextKeys();
    for (const json& row : ShippedTable(table->Name())) {
      for (const std::string& key : keys) {
        const std::string english = row.value(key, "");
        if (english.empty()) continue;
        ++texts;
        SCOPED_TRACE(table->Name() + " " + std::to_string(row.value("id", 0)) + " " + key + ": " + english);
        const std::string chinese = row.value(key + "_zh", "");
        ASSERT_FALSE(chinese.empty()) << "no Chinese text";
        EXPECT_TRUE(HasChinese(chinese)) << chinese;
        EXPECT_EQ(Placeholders(chinese), Placeholders(english)) << chinese;
      }
    }
  }
  EXPECT_GT(texts, 500);
}

}  // namespace
}  // namespace pelto::test

// The Chinese texts are complete and drawable: every text of the packages has
// its Chinese twin, and every character of every Chinese text (tables and
// packages) has a glyph in the shipped faces, drawn by the CJK face at every
// font size the packages use.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SdlEnv.h"
#include "platform/Assets.h"
#include "platform/Utf8Utils.h"
#include "platform/sdl/FontList.h"
#include "platform/sdl/TextRaster.h"

namespace pelto::platform::sdl {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

fs::path Root() { return Assets::DefaultRoot(); }

// The package files the game shows (the demo package is a worked example only).
std::vector<fs::path> Packages() {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(Root() / "GameUI"))
    if (e.path().extension() == ".json" && e.path().stem() != "Demo" && e.path().stem() != "texts-zh")
      out.push_back(e.path());
  return out;
}

// Every text, title, prompt and gear text of a package, and its font sizes.
void Walk(const json& node, std::set<std::string>& texts, std::set<int>& sizes) {
  if (node.is_array())
    for (const json& n : node) Walk(n, texts, sizes);
  if (!node.is_object()) return;
  for (auto& [key, value] : node.items()) {
    if ((key == "text" || key == "title" || key == "prompt") && value.is_string()) texts.insert(value);
    if (key == "fontSize" && value.is_number_integer()) sizes.insert(value.get<int>());
    if (key == "gears" && value.contains("text"))
      for (auto& [page, text] : value["text"]["pages"].items()) texts.insert(text.get<std::string>());
    Walk(value, texts, sizes);
  }
}

struct PackageTexts {
  std::set<std::string> texts;
  std::set<int> sizes;
  PackageTexts() {
    for (const fs::path& p : Packages()) Walk(Read(p), texts, sizes);
  }
};

// Texts that read the same in every language: numbers, marks, key letters, the languages' own names.
bool Unchanged(const std::string& text) {
  static const std::regex kSame(R"([0-9+/ %.x-]*|[?!A-Z]|valueAndMax|✓|English|中文)");
  return std::regex_match(text, kSame);
}

// Every Chinese text the game can show: the tables' "<key>_zh" values and the packages' twins.
std::vector<std::string> ChineseTexts() {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(Root() / "Config")) {
    const json rows = Read(e.path());
    for (const json& row : rows)
      for (auto& [key, value] : row.items())
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "_zh") == 0 && value.is_string()) out.push_back(value);
  }
  const json twins = Read(Root() / "GameUI" / "texts-zh.json");
  for (auto& [english, chinese] : twins.items()) out.push_back(chinese);
  return out;
}

class ChineseTextTest : public ::testing::Test {
 protected:
  void SetUp() override { UseNoDisplay(); }
  FontList fonts{FontList::DefaultNames(), FontList::DefaultDir()};
};

TEST_F(ChineseTextTest, EveryPackageTextHasAChineseTwin) {
  const json twins = Read(Root() / "GameUI" / "texts-zh.json");
  PackageTexts all;
  ASSERT_GT(all.texts.size(), 80u);
  for (const std::string& text : all.texts) {
    if (Unchanged(text)) continue;
    EXPECT_TRUE(twins.contains(text)) << "no Chinese text for \"" << text << "\"";
  }
  // Colour mark-up survives the translation.
  for (auto& [english, chinese] : twins.items()) {
    auto count = [](const std::string& s) {
      std::size_t n = 0;
      for (std::size_t at = s.find("[color="); at != std::string::npos; at = s.find("[color=", at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count(chinese.get<std::string>()), count(english)) << english;
  }
}

TEST_F(ChineseTextTest, EveryCharacterOfTheChineseTextsHasAGlyph) {
  std::set<char32_t> missing;
  std::size_t chars = 0;
  for (const std::string& text : ChineseTexts())
    for (char32_t cp : Utf8Utils::Decode(text)) {
      if (cp == U'\n') continue;
      ++chars;
      int face = fonts.FaceFor(cp);
      if (!TTF_GlyphIsProvided32(fonts.Font(face, 24), cp)) missing.insert(cp);
    }
  EXPECT_GT(chars, 5000u);
  std::string list;
  for (char32_t cp : missing) Utf8Utils::Append(list, cp);
  EXPECT_TRUE(missing.empty()) << "no glyph for: " << list;
}

TEST_F(ChineseTextTest, TheCjkFaceDrawsChineseAtEveryFontSizeOfThePackages) {
  PackageTexts all;
  ASSERT_FALSE(all.sizes.empty());
  const int cjk = fonts.FaceFor(U'灵');
  EXPECT_NE(fonts.FaceFile(cjk).find("DroidSansFallback"), std::string::npos);
  TextRaster raster(fonts);
  // Sizes as the packages give them, drawn at the 540 x 960 shot's half scale and at full scale.
  for (int size : all.sizes)
    for (int px : {std::max(1, size / 2), size}) {
      SCOPED_TRACE(px);
      ASSERT_TRUE(TTF_GlyphIsProvided32(fonts.Font(cjk, px), U'灵'));
      TextStyle style;
      style.pixelSize = px;
      SurfacePtr s = raster.Render({{"灵魂槽 第1层"}}, style);
      ASSERT_TRUE(s);
      EXPECT_GT(s->w, px * 4) << "six wide glyphs and a digit";
    }
}

}  // namespace
}  // namespace pelto::platform::sdl

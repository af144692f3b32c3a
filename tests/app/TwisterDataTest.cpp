// The game's generator and the random bot's draw what std::mt19937 draws for
// the same seed, and the game's saved layers hold its state as the library
// writes it: runs replay as they played on the library's generator, and a
// saved state resumes on either.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/RandomUtil.h"
#include "app/TwisterData.h"

namespace pelto {
namespace {

constexpr int kDraws = 3 * 624 + 17;

std::string TextOf(const std::mt19937& gen) {
  std::ostringstream out;
  out << gen;
  return out.str();
}
std::string TextOf(const TwisterData& gen) {
  std::ostringstream out;
  gen.Write(out);
  return out.str();
}

// Across several turns of the state, with the text compared at their seams.
TEST(TwisterData, NumbersAndStateTextAreTheLibrarysEngines) {
  for (std::uint32_t seed : {0u, 1u, 5489u, 99u, 0x7fffffffu, 4000000000u, 0xffffffffu}) {
    std::mt19937 lib(seed);
    TwisterData ours(seed);
    ASSERT_EQ(TextOf(ours), TextOf(lib)) << "seed " << seed;
    for (int i = 0; i < kDraws; ++i) {
      ASSERT_EQ(ours.Next(), lib()) << "seed " << seed << " draw " << i;
      if (i % 624 == 0 || i % 624 == 623) {
        ASSERT_EQ(TextOf(ours), TextOf(lib)) << "seed " << seed << " draw " << i;
      }
    }
  }
}

TEST(TwisterData, DrawsBelowABoundAreTheLibrarysDistributions) {
  // 1 draws nothing but 0; 3, 1000 and 2^31 + 1 (half the draws retried) and
  // 2^32 - 1 (nearly all numbers taken) cover the retry's thresholds.
  const std::vector<std::uint32_t> bounds = {1u, 2u, 3u, 17u, 1000u, 2147483649u, 4294967295u};
  for (std::uint32_t seed : {7u, 123456u}) {
    std::mt19937 lib(seed);
    TwisterData ours(seed);
    for (int i = 0; i < kDraws; ++i) {
      const std::uint32_t n = bounds[i % bounds.size()];
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      ASSERT_EQ(ours.UniformBelow(n), pick(lib)) << "seed " << seed << " draw " << i << " bound " << n;
    }
  }
}

TEST(TwisterData, StateTextRoundTripsWithTheLibrarysEngine) {
  std::mt19937 lib(2024);
  for (int i = 0; i < 700; ++i) lib();
  TwisterData read;
  std::istringstream in(TextOf(lib));
  ASSERT_TRUE(read.Read(in));
  for (int i = 0; i < 1300; ++i) ASSERT_EQ(read.Next(), lib()) << "draw " << i;

  RandomUtil::Seed(5);
  RandomUtil::Random(0, 10);
  std::mt19937 back;
  std::istringstream state(RandomUtil::State());
  state >> back;
  ASSERT_FALSE(state.fail());
  std::mt19937 seeded(5);
  seeded();
  EXPECT_EQ(TextOf(back), TextOf(seeded));
}

TEST(TwisterData, NoStateTextIsRefusedAndChangesNothing) {
  const std::string words = [] {
    std::string s;
    for (int i = 0; i < 624; ++i) s += std::to_string(i + 1) + " ";
    return s;
  }();
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"too few words", words.substr(0, words.size() / 2)},
      {"no place", words},
      {"a place past the end", words + "625"},
      {"a word beyond 32 bits", "4294967296 " + words.substr(2) + "0"},
      {"not a number", "x " + words.substr(2) + "0"},
  };
  for (const Case& c : cases) {
    TwisterData gen(77);
    gen.Next();
    const std::string before = TextOf(gen);
    std::istringstream in(c.text);
    EXPECT_FALSE(gen.Read(in)) << c.what;
    EXPECT_EQ(TextOf(gen), before) << c.what;
  }
  TwisterData gen(77);
  std::istringstream in(words + "624");
  EXPECT_TRUE(gen.Read(in));
}

}  // namespace
}  // namespace pelto

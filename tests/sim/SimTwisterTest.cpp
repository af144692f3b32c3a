// The random bot's generator draws what std::mt19937 and
// std::uniform_int_distribution<size_t> draw for the same seed, so a bot's
// runs play as they played on the library's generator: across several turns
// of the engine's state and for bounds that make the draw retry often.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "sim/SimTwister.h"

namespace pelto {
namespace {

constexpr int kDraws = 3 * 624 + 17;

TEST(SimTwister, RawNumbersAreTheLibrarysEngines) {
  for (std::uint32_t seed : {0u, 1u, 5489u, 4000000000u}) {
    std::mt19937 lib(seed);
    SimTwister ours(seed);
    for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ours.Next(), lib()) << "seed " << seed << " draw " << i;
  }
}

TEST(SimTwister, DrawsBelowABoundAreTheLibrarysDistributions) {
  // 1 draws nothing but 0; 3, 1000 and 2^31 + 1 (half the draws retried) and
  // 2^32 - 1 (nearly all numbers taken) cover the retry's thresholds.
  const std::vector<std::uint32_t> bounds = {1u, 2u, 3u, 17u, 1000u, 2147483649u, 4294967295u};
  for (std::uint32_t seed : {7u, 123456u}) {
    std::mt19937 lib(seed);
    SimTwister ours(seed);
    for (int i = 0; i < kDraws; ++i) {
      const std::uint32_t n = bounds[i % bounds.size()];
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      ASSERT_EQ(ours.Below(n), pick(lib)) << "seed " << seed << " draw " << i << " bound " << n;
    }
  }
}

}  // namespace
}  // namespace pelto

#include "app/DecoRandom.h"

#include "platform/GameWorld.h"

namespace pelto {

namespace {
struct Generator {
  std::mt19937 gen{0x9e3779b9u};
};
}  // namespace

std::mt19937& DecoRandom::Gen() { return WorldLocal<Generator>().gen; }

void DecoRandom::Seed(std::uint64_t seed) { Gen().seed(static_cast<std::uint32_t>(seed ^ (seed >> 32))); }

int DecoRandom::RandomMax(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(Gen());
}

}  // namespace pelto

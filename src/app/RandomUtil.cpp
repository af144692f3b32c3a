/*
 * Seeds, saves and restores the world's generator, which the draws in the header advance.
 */
#include "app/RandomUtil.h"

#include <chrono>
#include <sstream>

namespace pelto {

RandomUtil::Generator::Generator()
    : gen(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

void RandomUtil::Seed(std::uint64_t seed) {
  Generator& g = WorldLocal<Generator>();
  // Folds both halves into 32 bits: 0x100000002 gives 2 ^ 1 = 3.
  const auto word = static_cast<std::uint32_t>(seed ^ (seed >> 32));
  // The kept copy was taken before any draw, so it equals a fresh seeding.
  if (g.seeded && g.seed == word) {
    g.gen = *g.seeded;
    return;
  }
  g.gen.Seed(word);
  g.seeded = g.gen;
  g.seed = word;
}

std::string RandomUtil::State() {
  std::ostringstream out;
  Gen().Write(out);
  return out.str();
}

bool RandomUtil::SetState(const std::string& state) {
  std::istringstream in(state);
  return Gen().Read(in);
}

}  // namespace pelto

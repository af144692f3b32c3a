#include "app/RandomUtil.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>

#include "platform/GameWorld.h"

namespace pelto {

namespace {
struct Generator {
  TwisterData gen{static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
  // The last seed given and the state it made: a simulated run seeds its
  // world twice with the run's seed (for the profile, then for the run).
  std::optional<TwisterData> seeded;
  std::uint32_t seed = 0;
};
}  // namespace

TwisterData& RandomUtil::Gen() { return WorldLocal<Generator>().gen; }

void RandomUtil::Seed(std::uint64_t seed) {
  Generator& g = WorldLocal<Generator>();
  const auto word = static_cast<std::uint32_t>(seed ^ (seed >> 32));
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

std::uint32_t RandomUtil::Below(std::uint32_t n) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Gen().Next()) * n) >> 32);
}

int RandomUtil::Random(int min, int max) {
  std::int64_t span = static_cast<std::int64_t>(max) - min;
  std::int64_t v = span <= 0 ? min : min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span)));
  return v < 0 ? 0 : static_cast<int>(v);
}

int RandomUtil::RandomMax(int a, int b) {
  int lo = std::min(a, b), hi = std::max(a, b);
  std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
  if (span > 0xFFFFFFFFll) return lo + static_cast<int>(Gen().Next());
  return static_cast<int>(lo + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

}  // namespace pelto

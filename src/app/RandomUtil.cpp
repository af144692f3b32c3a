#include "app/RandomUtil.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "platform/GameWorld.h"

namespace pelto {

namespace {
struct Generator {
  std::mt19937 gen{static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};
}  // namespace

std::mt19937& RandomUtil::Gen() { return WorldLocal<Generator>().gen; }

void RandomUtil::Seed(std::uint64_t seed) { Gen().seed(static_cast<std::uint32_t>(seed ^ (seed >> 32))); }

std::string RandomUtil::State() {
  std::ostringstream out;
  out << Gen();
  return out.str();
}

bool RandomUtil::SetState(const std::string& state) {
  std::istringstream in(state);
  std::mt19937 gen;
  in >> gen;
  if (in.fail()) return false;
  Gen() = gen;
  return true;
}

std::uint32_t RandomUtil::Below(std::uint32_t n) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Gen()()) * n) >> 32);
}

int RandomUtil::Random(int min, int max) {
  std::int64_t span = static_cast<std::int64_t>(max) - min;
  std::int64_t v = span <= 0 ? min : min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span)));
  return v < 0 ? 0 : static_cast<int>(v);
}

int RandomUtil::RandomMax(int a, int b) {
  int lo = std::min(a, b), hi = std::max(a, b);
  std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
  if (span > 0xFFFFFFFFll) return lo + static_cast<int>(Gen()());
  return static_cast<int>(lo + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

}  // namespace pelto

#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/TwisterData.h"
#include "platform/GameWorld.h"

namespace pelto {

// The game's one source of random numbers, one per world. Seeded from the clock unless the
// driver seeds it; the same seed and commands replay a run exactly. Decoration
// (a floating number's drift) must use its own generator, never this one.
class RandomUtil {
 public:
  // Uniform in [min, max); Random(n, n) is n; negative results are raised to 0.
  // Inline, as RandomMax: a run draws hundreds of times, often over fixed spans.
  static int Random(int min, int max) {
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    std::int64_t v = span <= 0 ? min : min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span)));
    return v < 0 ? 0 : static_cast<int>(v);
  }
  // Uniform between the smaller and the larger of a and b, both included.
  static int RandomMax(int a, int b) {
    int lo = std::min(a, b), hi = std::max(a, b);
    std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    if (span > 0xFFFFFFFFll) return lo + static_cast<int>(Gen().Next());
    return static_cast<int>(lo + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
  }
  // The elements in random order; the input is left empty.
  template <typename T>
  static std::vector<T> RandomSort(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    RandomOrder(list.size(), [&](std::size_t i) { out.push_back(std::move(list[i])); });
    list.clear();
    return out;
  }
  // Calls take(i) once for each place i of a list of n, in RandomSort's
  // order: each step draws one of the places left, as drawing from the list
  // and removing the drawn element would. Only the places move.
  template <typename Take>
  static void RandomOrder(std::size_t n, Take take) {
    std::uint32_t few[64];
    std::vector<std::uint32_t> many(n > 64 ? n : 0);
    std::uint32_t* left = n > 64 ? many.data() : few;
    for (std::size_t k = 0; k < n; ++k) left[k] = static_cast<std::uint32_t>(k);
    for (std::size_t size = n; size > 0; --size) {
      std::size_t i = static_cast<std::size_t>(Random(0, static_cast<int>(size)));
      take(static_cast<std::size_t>(left[i]));
      std::copy(left + i + 1, left + size, left + i);
    }
  }

  static void Seed(std::uint64_t seed);
  // The generator's whole state as text, and back: a saved layer resumes
  // with the very numbers it would have drawn. SetState refuses (false,
  // unchanged) a text that is no state.
  static std::string State();
  static bool SetState(const std::string& state);

 private:
  // The world's generator, and the last seed given with the state it made:
  // a simulated run seeds its world twice with the run's seed (for the
  // profile, then for the run).
  struct Generator {
    Generator();  // seeded from the clock
    TwisterData gen;
    std::optional<TwisterData> seeded;
    std::uint32_t seed = 0;
  };
  // Uniform in [0, n) for n > 0, the same on every platform.
  static std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Gen().Next()) * n) >> 32);
  }
  static TwisterData& Gen() { return WorldLocal<Generator>().gen; }
};

}  // namespace pelto

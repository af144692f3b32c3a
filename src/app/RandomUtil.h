#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/TwisterData.h"

namespace pelto {

// The game's one source of random numbers, one per world. Seeded from the clock unless the
// driver seeds it; the same seed and commands replay a run exactly. Decoration
// (a floating number's drift) must use its own generator, never this one.
class RandomUtil {
 public:
  // Uniform in [min, max); Random(n, n) is n; negative results are raised to 0.
  static int Random(int min, int max);
  // Uniform between the smaller and the larger of a and b, both included.
  static int RandomMax(int a, int b);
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
  // Uniform in [0, n) for n > 0, the same on every platform.
  static std::uint32_t Below(std::uint32_t n);
  static TwisterData& Gen();
};

}  // namespace pelto

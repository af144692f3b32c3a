#pragma once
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
    while (!list.empty()) {
      int i = Random(0, static_cast<int>(list.size()));
      out.push_back(std::move(list[i]));
      list.erase(list.begin() + i);
    }
    return out;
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

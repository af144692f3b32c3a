#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pelto {

// The numbers of std::mt19937 seeded alike, and the draws below a bound that
// libstdc++'s uniform_int_distribution<size_t> makes of them, with each of
// the 624 words of the state turned as it is drawn: the library's engine
// turns all of them on the first draw after every 624, and a bot's run draws
// a few hundred. The same seed gives the same numbers as the library's.
class SimTwister {
 public:
  explicit SimTwister(std::uint32_t seed) {
    x_[0] = seed;
    for (int i = 1; i < kWords; ++i)
      x_[i] = 1812433253u * (x_[i - 1] ^ (x_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }

  std::uint32_t Next() {
    const int i = at_;
    const int next = i + 1 == kWords ? 0 : i + 1;
    const int far = i + kShift >= kWords ? i + kShift - kWords : i + kShift;
    // Words past i are still the last turn's, words before it this turn's,
    // as in the library's turn of the whole state.
    const std::uint32_t y = (x_[i] & 0x80000000u) | (x_[next] & 0x7fffffffu);
    std::uint32_t z = x_[far] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    x_[i] = z;
    at_ = next;
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    return z ^ (z >> 18);
  }

  // A number in [0, n), n >= 1: Lemire's multiply and rare retry, as the
  // library draws from a 32-bit engine.
  std::size_t Below(std::uint32_t n) {
    std::uint64_t product = std::uint64_t{Next()} * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
      const std::uint32_t threshold = (0u - n) % n;
      while (low < threshold) {
        product = std::uint64_t{Next()} * n;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::size_t>(product >> 32);
  }

 private:
  static constexpr int kWords = 624;
  static constexpr int kShift = 397;
  std::array<std::uint32_t, kWords> x_;
  int at_ = 0;  // the next word to turn and draw
};

}  // namespace pelto

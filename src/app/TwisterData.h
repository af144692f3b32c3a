#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace pelto {

// The 32-bit Mersenne Twister: the numbers of std::mt19937 for the same seed,
// and the same state text (the 624 words, then the place of the next one).
// Held in 32-bit words, seeding and refilling cost about half, and a draw
// inlines: the game's generator and the simulator's random bot draw from it
// hundreds of times a run.
class TwisterData {
 public:
  static constexpr std::size_t kWords = 624;

  explicit TwisterData(std::uint32_t seed = 5489u) { Seed(seed); }

  void Seed(std::uint32_t seed);

  std::uint32_t Next() {
    if (next_ >= kWords) [[unlikely]]
      Refill();
    std::uint32_t z = words_[next_++];
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    return z ^ (z >> 18);
  }

  // A number in [0, n), n >= 1, as std::uniform_int_distribution<size_t>
  // draws it from std::mt19937: Lemire's multiply, with the rare retry.
  std::size_t UniformBelow(std::uint32_t n) {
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

  void Write(std::ostream& out) const;
  // Reads a state as Write writes it; false (unchanged) when the text holds
  // none: too few words, a word beyond 32 bits or a place past the end.
  bool Read(std::istream& in);

 private:
  void Refill();

  std::uint32_t words_[kWords];
  std::size_t next_ = kWords;
};

}  // namespace pelto

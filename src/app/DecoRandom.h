#pragma once
#include <cstdint>
#include <random>

namespace pelto {

// Randomness for looks only (a floating number's drift), one generator per
// world beside the game's: the game's draws are the same whether or not
// anything is drawn, so a seed replays a run exactly with or without a screen.
class DecoRandom {
 public:
  // Uniform between lo and hi, both included (lo <= hi).
  static int RandomMax(int lo, int hi);
  static void Seed(std::uint64_t seed);

 private:
  static std::mt19937& Gen();
};

}  // namespace pelto

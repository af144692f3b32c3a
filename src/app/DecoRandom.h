#pragma once
#include <cstdint>
#include <random>

namespace pelto {

// Randomness for looks only (a floating number's drift). Its own generator,
// so the game's draws are the same whether or not anything is drawn and a
// seed replays a run exactly with or without a screen. Kept apart from the
// game's generator for the same reason it is kept per game: nothing decorative
// may leak into the rules.
class DecoRandom {
 public:
  // Uniform between lo and hi, both included (lo <= hi).
  static int RandomMax(int lo, int hi);
  static void Seed(std::uint64_t seed);

 private:
  static std::mt19937& Gen();
};

}  // namespace pelto

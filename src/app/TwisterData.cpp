/*
 * Produces random words in blocks: Seed fills the array and marks it used up, so the next draw
 * calls Refill, which rewrites all the words in place. Write and Read carry the words and the
 * position as text.
 */
#include "app/TwisterData.h"

#include <istream>
#include <ostream>

namespace pelto {
namespace {
constexpr std::size_t kShift = 397;
constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7fffffffu;

// One word of the refill from the two it joins and the one it mixes with;
// branch-free, so the loops below vectorise.
inline std::uint32_t Twist(std::uint32_t high, std::uint32_t low, std::uint32_t mix) {
  std::uint32_t y = (high & kUpper) | (low & kLower);
  // An odd y makes the mask all ones and an even y makes it zero, so the constant is mixed in only
  // for odd y.
  return mix ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}
}  // namespace

void TwisterData::Seed(std::uint32_t seed) {
  std::uint32_t x = seed;
  words_[0] = x;
  for (std::uint32_t i = 1; i < kWords; ++i) {
    x = 1812433253u * (x ^ (x >> 30)) + i;
    words_[i] = x;
  }
  next_ = kWords;
}

void TwisterData::Refill() {
  std::uint32_t* x = words_;
  for (std::size_t k = 0; k < kWords - kShift; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kShift]);
  // From k = 227 the partner wraps to the front, to words this pass has already rewritten, so the
  // loops must run upwards.
  for (std::size_t k = kWords - kShift; k < kWords - 1; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kShift - kWords]);
  x[kWords - 1] = Twist(x[kWords - 1], x[0], x[kShift - 1]);
  next_ = 0;
}

void TwisterData::Write(std::ostream& out) const {
  const auto flags = out.flags();
  const auto fill = out.fill();
  out.flags(std::ios_base::dec | std::ios_base::fixed | std::ios_base::left);
  out.fill(out.widen(' '));
  for (std::uint32_t w : words_) out << static_cast<unsigned long>(w) << ' ';
  out << next_;
  out.flags(flags);
  out.fill(fill);
}

bool TwisterData::Read(std::istream& in) {
  const auto flags = in.flags();
  in.flags(std::ios_base::dec | std::ios_base::skipws);
  // Filled apart from this object, so a failed read changes nothing here.
  TwisterData read;
  bool ok = true;
  for (std::uint32_t& w : read.words_) {
    unsigned long v = 0;
    in >> v;
    ok = ok && v <= 0xffffffffu;
    w = static_cast<std::uint32_t>(v);
  }
  in >> read.next_;
  in.flags(flags);
  // A place equal to kWords is valid: the next draw refills first.
  if (in.fail() || !ok || read.next_ > kWords) return false;
  *this = read;
  return true;
}

}  // namespace pelto

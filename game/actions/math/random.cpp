/*
 * Draws random numbers from two separate sources. `VxFastRandom` keeps its own state, and its
 * integers, doubles, bytes and bits all come from `NextUInt`, so drawing one kind moves the
 * sequence on for the others. The `VxRandom` functions share one engine generator, so each draw
 * changes what the next caller gets.
 */
#include "game/actions/math/random.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/text/date_time.h"

namespace VxActions {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

int ClockSeed() { return static_cast<int>(Engine::DateTimeNow().time_since_epoch().count()); }

struct SharedRandom {
  Engine::SeededRandom generator{ClockSeed()};
};

Engine::SeededRandom& Shared() { return Engine::Service<SharedRandom>().generator; }

}  // namespace

VxFastRandom::VxFastRandom() : VxFastRandom(ClockSeed()) {}

void VxFastRandom::Reinitialise(int seed) {
  // Xorshift never leaves an all-zero state; the fixed words below rule that out even for seed 0.
  x = static_cast<std::uint32_t>(seed);
  y = 842502087;
  z = 3579807591;
  w = 273326509;
}

std::uint32_t VxFastRandom::NextUInt() {
  const std::uint32_t t = x ^ (x << 11);
  // Moves the state down one word, and must come before `w` is replaced.
  x = std::exchange(y, std::exchange(z, w));
  return w ^= (w >> 19) ^ t ^ (t >> 8);
}

int VxFastRandom::Next() {
  const int value = NextInt();
  return value != kLargest ? value : Next();
}

int VxFastRandom::Next(int upperBound) {
  if (upperBound < 0) throw std::invalid_argument("upperBound must be >=0");
  return Next(0, upperBound);
}

int VxFastRandom::Next(int lowerBound, int upperBound) {
  if (upperBound < lowerBound) throw std::invalid_argument("upperBound must be >=lowerBound");
  // In 64 bits, since -2000000000 and 2000000000 are further apart than an `int` can hold. Equal
  // bounds give `lowerBound`.
  const std::int64_t range = std::int64_t{upperBound} - lowerBound;
  // 31 random bits cannot reach every value of a wider range, so that takes all 32.
  const double unit = range <= kLargest ? NextDouble() : NextUInt() * 0x1p-32;
  return static_cast<int>(lowerBound +
                          static_cast<std::int64_t>(unit * static_cast<double>(range)));
}

void VxFastRandom::NextBytes(std::span<std::uint8_t> buffer) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // Low byte first, with a new draw every fourth byte: five bytes take two draws.
    bits = i % 4 == 0 ? NextUInt() : bits >> 8;
    buffer[i] = static_cast<std::uint8_t>(bits);
  }
}

bool VxFastRandom::NextBool() {
  // The mask starts at 1, so the first call shifts it out and draws.
  bitMask >>= 1;
  if (bitMask == 0) {
    bitBuffer = NextUInt();
    bitMask = 1U << 31;
  }
  return (bitBuffer & bitMask) == 0;
}

namespace VxRandom {

void Randomize(int seed) { Shared() = Engine::SeededRandom(seed); }
int Next() { return Next(kLargest); }
int Next(int max) { return Next(0, max); }
int Next(int min, int max) { return Shared().Next(min, max); }
double NextDouble() { return Shared().NextDouble(); }
float GetRandomFloat(float min, float max) {
  return static_cast<float>(min + (max - min) * NextDouble());
}
float Float_0_1() { return static_cast<float>(Next() * 0x1p-31); }
float Float_Minus1_1() { return GetRandomFloat(-1, 1); }

}  // namespace VxRandom
}  // namespace VxActions

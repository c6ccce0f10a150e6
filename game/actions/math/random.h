/// The action library's random numbers. Upper bounds are never reached.
#pragma once

#include <cstdint>
#include <span>

namespace VxActions {

/// Marsaglia's xorshift128. A bad bound throws `std::invalid_argument`.
class VxFastRandom {
 public:
  /// Seeded from the clock.
  VxFastRandom();
  explicit VxFastRandom(int seed) { Reinitialise(seed); }

  void Reinitialise(int seed);

  std::uint32_t NextUInt();
  /// Any number that is not negative.
  int NextInt() { return static_cast<int>(NextUInt() & 0x7fffffff); }
  /// The same without the largest.
  int Next();
  int Next(int upperBound);
  int Next(int lowerBound, int upperBound);
  double NextDouble() { return NextInt() * 0x1p-31; }
  void NextBytes(std::span<std::uint8_t> buffer);
  /// One step serves 32 calls.
  bool NextBool();

 private:
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::uint32_t z = 0;
  std::uint32_t w = 0;
  std::uint32_t bitBuffer = 0;
  std::uint32_t bitMask = 1;
};

/// One shared generator, seeded from the clock until `Randomize`.
namespace VxRandom {

void Randomize(int seed);
int Next();
int Next(int max);
int Next(int min, int max);
inline int GetRandomInt(int min, int max) { return Next(min, max); }
double NextDouble();
float GetRandomFloat(float min, float max);
float Float_0_1();
float Float_Minus1_1();

}  // namespace VxRandom
}  // namespace VxActions

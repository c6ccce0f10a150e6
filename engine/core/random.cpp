/*
 * Holds a shared generator and a seeded one. The seeded one fills a table of 55 numbers from its
 * seed, mixes it in four passes, and replaces one entry with each draw, so the order of the steps
 * decides the sequence.
 */
#include "engine/core/random.h"

#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161803398;

std::mt19937& Shared() {
  static std::mt19937 generator{std::random_device()()};
  return generator;
}

/// Large seeds overflow the difference; it wraps around, and the sequences depend on that.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
  // For -2000000000 and 2000000000 the difference -4000000000 wraps to 294967296, which is
  // returned as it is.
  const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
  return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

int Random::Range(int min, int max) {
  return max > min ? std::uniform_int_distribution(min, max - 1)(Shared()) : min;
}

float Random::Range(float min, float max) {
  // As many bits as a float holds. The standard distribution takes two logarithms for each draw.
  const float share = static_cast<float>(Shared()() >> 8) * 0x1p-24F;
  return min + (max - min) * share;
}

void Random::Seed(std::uint32_t seed) { Shared().seed(seed); }

SeededRandom::SeededRandom(std::int32_t seed) {
  const bool lowest = seed == std::numeric_limits<std::int32_t>::min();
  // The lowest seed has no positive counterpart in 32 bits, so `kModulus` stands in for it.
  std::int32_t previous = kSeedBase - (lowest ? kModulus : std::abs(seed));
  _table[55] = previous;
  std::int32_t current = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps reach each slot from 1 to 54 once: 21, 42, 8 and on.
    const int index = 21 * i % 55;
    _table[index] = current;
    current = Subtract(previous, current);
    previous = _table[index];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= 55; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % 55]);
  }
}

double SeededRandom::NextDouble() {
  _next = _next % 55 + 1;
  // Slots run from 1 to 55 and wrap, and this one stays 21 ahead of `_next`.
  _lagged = _lagged % 55 + 1;
  std::int32_t value = Subtract(_table[_next], _table[_lagged]);
  // Keeps the result below 1.
  if (value == kModulus) --value;
  _table[_next] = value;
  return value * (1.0 / kModulus);
}

int SeededRandom::Next(int min, int max) {
  if (max < min) throw std::invalid_argument("The upper bound is below the lower bound");
  // Taken in 64 bits, since the distance between two ints may not fit in one.
  const auto range = static_cast<double>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * range));
}

}  // namespace Engine

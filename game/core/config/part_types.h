/// The kinds of body parts, by the numbers that the server knows them by.
#pragma once

namespace Ovanta::Config {

enum class MouthType { None = 0, Grass = 1, Meat = 2, Stab = 3 };
enum class EyeType { None = 0, EyeOne = 1, EyeTwo = 2, EyeThree = 3 };
enum class LegType { None = 0, Feeler = 1, Fins = 2, Spout = 3 };

}  // namespace Ovanta::Config

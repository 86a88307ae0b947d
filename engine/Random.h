#pragma once
// The shared Mersenne Twister every random draw of the game goes through, so a
// test that seeds it replays the same sequence.

#include <cstdint>
#include <random>

namespace engine {

/// The shared engine (std::mt19937, default seed 5489 until setRandomSeed).
std::mt19937& getRandomEngine();

/// Reseeds the shared engine.
void setRandomSeed(uint32_t seed);

/// Uniform over 0..2147483647 inclusive.
int random();

/// Uniform over min..max inclusive (min <= max).
int random(int min, int max);

/// Uniform over [0, 1).
float rand_0_1();
/// A fresh generator of its own, seeded with one draw of the shared engine: a local shuffle that still
/// replays with the shared seed.
std::mt19937 forkRandomEngine();

} // namespace engine

/*
 * Draws numbers from one function-local engine, built on first use. Each call makes its own
 * distribution, so no state outside the engine carries over.
 */
#include "engine/Random.h"

#include <cmath>
#include <limits>

namespace engine {

std::mt19937& getRandomEngine()
{
    static std::mt19937 engine;
    return engine;
}

void setRandomSeed(uint32_t seed) { getRandomEngine().seed(seed); }

int random()
{
    std::uniform_int_distribution<int> distribution(0, std::numeric_limits<int>::max());
    return distribution(getRandomEngine());
}

int random(int min, int max)
{
    // The standard distribution requires min <= max; a reversed range returns min without
    // advancing the engine.
    if (max < min)
        return min;
    std::uniform_int_distribution<int> distribution(min, max);
    return distribution(getRandomEngine());
}

float rand_0_1()
{
    std::uniform_real_distribution<float> distribution(0.0f, 1.0f);
    const float r = distribution(getRandomEngine());
    // libstdc++ can round a draw up to exactly 1.
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

std::mt19937 forkRandomEngine() { return std::mt19937(static_cast<uint32_t>(random())); }

} // namespace engine

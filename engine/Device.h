#pragma once
// The phone's sensors as the engine sees them. There is no sensor here: the
// host or a test sets the latest accelerometer sample, and while the
// accelerometer is enabled that sample reaches the acceleration listeners once
// per interval, counted by the scheduler's frame time.

#include "engine/Event.h"

namespace engine {

class Device {
public:
    /// Starts or stops the readings delivered to acceleration listeners.
    static void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] static bool isAccelerometerEnabled();
    /// Seconds between two readings (a non-positive value means every frame).
    static void setAccelerometerInterval(float interval);
    [[nodiscard]] static float getAccelerometerInterval();

    /// The sensor's latest reading (x, y, z in g); nothing is delivered before the first one.
    static void setAccelerationSample(const Acceleration& sample);
    /// Drops the sample and stops the readings (test isolation).
    static void resetAccelerometer();

private:
    static void schedule();
    static void deliver(float dt);
};

} // namespace engine

/*
 * Feeds the latest accelerometer sample to the event dispatcher on a repeating scheduler timer.
 * The state sits in one static Accelerometer, whose address also serves as the timer's target.
 * Enabling, or changing the interval while enabled, removes the timer and schedules it anew; a
 * tick then goes through deliver, which stamps and dispatches a copy of the sample.
 */
#include "engine/Device.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

const char* const READING_KEY = "engine.Device.accelerometer";
// Acceleration listeners get readings every 1/30 s unless told otherwise.
constexpr float DEFAULT_INTERVAL = 1.0f / 30.0f;

struct Accelerometer {
    bool enabled = false;
    float interval = DEFAULT_INTERVAL;
    bool hasSample = false;
    Acceleration sample{};
    double clock = 0.0; // seconds since enabled, for readings without a time stamp
};

Accelerometer& accelerometer()
{
    static Accelerometer instance;
    return instance;
}

void* timerTarget()
{
    return &accelerometer();
}

} // namespace

void Device::setAccelerometerEnabled(bool enabled)
{
    Accelerometer& a = accelerometer();
    a.enabled = enabled;
    // Always re-armed: a scheduler reset may have dropped the timer of an enabled accelerometer.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->unschedule(READING_KEY, timerTarget());
    if (enabled)
        schedule();
}

bool Device::isAccelerometerEnabled()
{
    return accelerometer().enabled;
}

void Device::setAccelerometerInterval(float interval)
{
    Accelerometer& a = accelerometer();
    // Negative values and NaN both become 0, since the comparison fails for them.
    a.interval = interval > 0.0f ? interval : 0.0f;
    // While disabled the value is only stored; schedule picks it up at the next enabling.
    if (!a.enabled)
        return;
    Director::getInstance()->getScheduler()->unschedule(READING_KEY, timerTarget());
    schedule();
}

float Device::getAccelerometerInterval()
{
    return accelerometer().interval;
}

void Device::setAccelerationSample(const Acceleration& sample)
{
    Accelerometer& a = accelerometer();
    a.sample = sample;
    a.hasSample = true;
}

void Device::resetAccelerometer()
{
    Director::getInstance()->getScheduler()->unschedule(READING_KEY, timerTarget());
    accelerometer() = Accelerometer();
}

void Device::schedule()
{
    Director::getInstance()->getScheduler()->schedule([](float dt) { deliver(dt); }, timerTarget(),
                                                      accelerometer().interval, Scheduler::REPEAT_FOREVER, 0.0f,
                                                      false, READING_KEY);
}

void Device::deliver(float dt)
{
    Accelerometer& a = accelerometer();
    // Counts before the checks, so time passes without a sample: if the first one arrives after
    // two ticks of 0.1 s, the third stamps it 0.3.
    a.clock += dt;
    if (!a.enabled || !a.hasSample)
        return;
    // Stamped on a copy: the stored sample keeps its 0, so a repeat gets a fresh time.
    Acceleration reading = a.sample;
    if (reading.timestamp == 0.0)
        reading.timestamp = a.clock;
    Director::getInstance()->getEventDispatcher()->dispatchAcceleration(reading);
}

} // namespace engine

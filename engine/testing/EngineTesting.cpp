/*
 * Drives the shared Director by hand: frames run through mainLoop inside the call, and touches and
 * keys go directly to its event dispatcher. advanceTime turns seconds into whole frames and leaves
 * them to stepFrames, while runUntil steps one frame at a time between tests of its predicate.
 * CustomEventCapture registers listeners that append to its own records until it is destroyed.
 */
#include "engine/testing/EngineTesting.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"

#include <cmath>
#include <cstdio>

namespace engine::testing {

void resetEngine() { Director::getInstance()->reset(); }

void stepFrames(int frames, float dt)
{
    Director* director = Director::getInstance();
    // Only a negative dt picks the interval; 0 is passed on as a frame of no length.
    const float step = dt < 0.0f ? static_cast<float>(director->getAnimationInterval()) : dt;
    for (int i = 0; i < frames; ++i)
        director->mainLoop(step);
}

int advanceTime(double seconds)
{
    const double interval = Director::getInstance()->getAnimationInterval();
    // Part of a frame counts as a whole one: 2.5 intervals run 3 frames. Taking off 1e-9 keeps
    // rounding noise from adding one, as a quotient of 3.0000000000000004 would otherwise give 4.
    const int frames = static_cast<int>(std::ceil(seconds / interval - 1e-9));
    stepFrames(frames);
    return frames;
}

bool runUntil(const std::function<bool()>& predicate, int maxFrames, const char* what)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        Director::getInstance()->mainLoop();
    }
    // The last frame may be the one that makes it hold, so it is tested once more; with maxFrames
    // 0 this is the only test.
    if (predicate())
        return true;
    std::fprintf(stderr, "runUntil: %s did not hold within %d frames\n", what, maxFrames);
    return false;
}

namespace {
void touch(EventTouch::EventCode code, const Vec2& world, int id)
{
    Director::getInstance()->getEventDispatcher()->dispatchTouch(code, id, world);
}
} // namespace

void touchBegin(const Vec2& world, int id) { touch(EventTouch::EventCode::BEGAN, world, id); }
void touchMove(const Vec2& world, int id) { touch(EventTouch::EventCode::MOVED, world, id); }
void touchEnd(const Vec2& world, int id) { touch(EventTouch::EventCode::ENDED, world, id); }
void touchCancel(const Vec2& world, int id) { touch(EventTouch::EventCode::CANCELLED, world, id); }

Vec2 worldCenterOf(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

void tapNode(const Node* node, int id)
{
    // Worked out once, so the release lands where the press did even if the press moves the node.
    const Vec2 at = worldCenterOf(node);
    touchBegin(at, id);
    touchEnd(at, id);
}

void pressBack()
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher->dispatchKey(EventKeyboard::KeyCode::KEY_BACK, false);
}

CustomEventCapture::CustomEventCapture(const std::vector<std::string>& names)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        // The callback holds this object's address, which is why the destructor must remove the
        // listener. The user data is kept as a bare pointer, valid later only while its owner
        // keeps it.
        EventListenerCustom* l = dispatcher->addCustomEventListener(
            name, [this](EventCustom* e) { _records.push_back({e->getEventName(), e->getUserData()}); });
        // This reference keeps the pointer valid for the destructor even if the dispatcher has
        // dropped the listener before then.
        l->retain();
        _listeners.push_back(l);
    }
}

CustomEventCapture::~CustomEventCapture()
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (EventListenerCustom* l : _listeners) {
        dispatcher->removeEventListener(l);
        l->release();
    }
}

int CustomEventCapture::count(const std::string& name) const
{
    int n = 0;
    for (const Record& r : _records)
        n += r.name == name ? 1 : 0;
    return n;
}

} // namespace engine::testing

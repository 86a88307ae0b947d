/*
 * Listeners are built here through static create functions, since their constructors are private.
 * The touch and keyboard kinds come back with empty callbacks for the caller to fill in.
 */
#include "engine/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> fn)
{
    auto* l = new EventListenerAcceleration();
    l->onAccelerationEvent = std::move(fn);
    l->autorelease();
    return l;
}

EventListenerCustom* EventListenerCustom::create(const std::string& name, std::function<void(EventCustom*)> fn,
                                                 bool once)
{
    // The name becomes the listener ID, where the other kinds pass a fixed string.
    auto* l = new EventListenerCustom(name);
    l->onEvent = std::move(fn);
    l->_once = once;
    l->autorelease();
    return l;
}

} // namespace engine

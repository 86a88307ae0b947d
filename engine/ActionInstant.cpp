/*
 * Calls a function, or shows, hides, removes or places the target node, all in a single execute().
 * The base class decides when that runs and that it runs once per start. The node actions use
 * _target unchecked, so startWithTarget() with a real node must come first.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace engine {

namespace {
template <typename T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}
} // namespace

CallFunc* CallFunc::create(std::function<void()> fn)
{
    auto* action = new CallFunc();
    action->_fn = std::move(fn);
    return autoreleased(action);
}

void CallFunc::execute()
{
    // An empty function makes the action do nothing and still finish.
    if (_fn) {
        // The function may stop this very action; keep it alive until it returns.
        auto fn = _fn;
        fn();
    }
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() { _target->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() { _target->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(true); }

Place* Place::create(const Vec2& position)
{
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}
void Place::execute() { _target->setPosition(_position); }

} // namespace engine

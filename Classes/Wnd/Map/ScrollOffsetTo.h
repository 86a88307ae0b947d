#pragma once
// An action moving a scroll view's content offset from where it is to a target,
// so the view tells its delegate at every step as a drag would.

#include "engine/ActionInterval.h"
#include "engine/ui/ScrollView.h"

class ScrollOffsetTo : public engine::ActionInterval
{
  public:
    static ScrollOffsetTo* create(float seconds, const engine::Vec2& offset)
    {
        auto* action = new ScrollOffsetTo();
        action->initWithDuration(seconds);
        action->_end = offset;
        action->autorelease();
        return action;
    }
    void startWithTarget(engine::Node* target) override
    {
        engine::ActionInterval::startWithTarget(target);
        if (auto* view = dynamic_cast<engine::ui::ScrollView*>(target))
            _start = view->getContentOffset();
    }
    void update(float t) override
    {
        if (auto* view = dynamic_cast<engine::ui::ScrollView*>(getTarget()))
            view->setContentOffset(_start + (_end - _start) * t, false);
    }

  private:
    engine::Vec2 _start;
    engine::Vec2 _end;
};

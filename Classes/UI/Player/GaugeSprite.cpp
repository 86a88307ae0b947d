/*
 * Shows a value by scaling the mask of a clipping node along X, so the bar itself is never
 * stretched. _display is what is drawn and _target where it is heading; the animated setGauge sets
 * a signed _step and schedules update, which moves _display until the target is reached.
 */
#include "UI/Player/GaugeSprite.h"

#include "UI/Player/AnimationPlayer.h"
#include "engine/Director.h"

#include <algorithm>
#include <cmath>

GaugeSprite* GaugeSprite::createWithCell(const std::string& dataKey, const std::string& cellMap,
                                         const std::string& barCell, const std::string& maskCell)
{
    engine::Sprite* bar = AnimationPlayer::createSprite(dataKey, cellMap, barCell);
    engine::Sprite* mask = AnimationPlayer::createSprite(dataKey, cellMap, maskCell);
    if (!bar || !mask)
        return nullptr;
    auto* gauge = new GaugeSprite();
    gauge->autorelease();
    gauge->_mask = mask;
    gauge->_bar = bar;
    gauge->_clip = engine::ClippingNode::create(mask);
    gauge->_clip->addChild(bar);
    gauge->addChild(gauge->_clip);
    // Needs _clip and _mask to be set already. It also anchors the mask, and apply then gives it
    // scale 0, so a new gauge starts empty.
    gauge->setInverted(false);
    gauge->apply();
    return gauge;
}

void GaugeSprite::setInverted(bool inverted)
{
    _inverted = inverted;
    _clip->setInverted(inverted);
    float width = _mask->getContentSize().width;
    // The mask is anchored at the edge it fills from and moved half its width to that side. A mask
    // 200 wide sits at -100, or at 100 when inverted, so scaling moves only the far edge.
    _mask->setAnchorPoint(engine::Vec2(inverted ? 1.0f : 0.0f, 0.5f));
    _mask->setPositionX(inverted ? width / 2 : -width / 2);
}

void GaugeSprite::apply() { _mask->setScaleX(_display); }

void GaugeSprite::setGauge(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    _target = _display = value;
    apply();
}

void GaugeSprite::setPercent(float percent) { setGauge(percent / 100.0f); }

void GaugeSprite::setDisplayGauge(float value)
{
    _display = value;
    apply();
}

void GaugeSprite::setGauge(float target, float speed, ValueCallback onEnd, ValueCallback onStep)
{
    _target = std::clamp(target, 0.0f, 1.0f);
    // The sign comes from the direction, so callers may pass the speed with either sign.
    _step = _target > _display ? std::fabs(speed) : -std::fabs(speed);
    _onEnd = std::move(onEnd);
    _onStep = std::move(onStep);
    scheduleUpdate();
}

void GaugeSprite::update(float dt)
{
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // The speed is per frame at the nominal rate. With an interval of 1/60 s, a dt of 1/30 s
    // counts as 2 frames, so a step of 0.02 moves 0.04.
    const float frames = interval > 0 ? static_cast<float>(dt / interval) : 1.0f;
    if (std::fabs(_target - _display) > std::fabs(_step * frames)) {
        _display += _step * frames;
        apply();
        if (_onStep)
            _onStep(_display);
        return;
    }
    // The remaining distance fits in one step, so the value lands on the target without
    // overshooting.
    _display = std::clamp(_target, 0.0f, 1.0f);
    apply();
    // Unscheduling and clearing come before the call, so onEnd can start a new animation without
    // its schedule or callbacks being wiped.
    unscheduleUpdate();
    ValueCallback onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    _onStep = nullptr;
    if (onEnd)
        onEnd(_display);
}

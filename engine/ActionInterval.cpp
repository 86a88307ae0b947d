/*
 * Moves, scales, fades, turns and tints a node over time, and combines actions in order, side by
 * side or repeated. Sequence, Spawn and Repeat turn their single progress value back into seconds
 * and give each inner action its own share, starting and stopping it themselves. RepeatForever
 * instead steps its inner action directly. Property actions read the node's state when started and
 * derive each update from it, so starting must come first. Anything an inner action does may stop
 * the combination, which shows as a cleared _target.
 */
#include "engine/ActionInterval.h"

#include "engine/Node.h"
#include "engine/SteppedTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <typename T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}
} // namespace

// ---- DelayTime ------------------------------------------------------------

DelayTime* DelayTime::create(float seconds)
{
    auto* action = new DelayTime();
    action->initWithDuration(seconds);
    return autoreleased(action);
}

// ---- Sequence -------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* seq = new Sequence();
    seq->_starts.reserve(actions.size());
    seq->_actions.reserve(actions.size());
    float total = 0.0f;
    for (FiniteTimeAction* a : actions) {
        // Skipping null entries in both lists keeps _starts and _actions index for index. Lengths
        // 0.5, 0 and 1 give starts 0, 0.5 and 0.5 and a total of 1.5.
        if (!a)
            continue;
        seq->_starts.push_back(total);
        seq->_actions.emplace_back(a);
        total += a->getDuration();
    }
    seq->initWithDuration(total);
    seq->autorelease();
    return seq;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No inner action is started yet; update() does that when its turn comes.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // Only the current action can be running: earlier ones were stopped in update() and later ones
    // were not started.
    if (_current < _actions.size() && _currentStarted)
        _actions[_current]->stop();
    _currentStarted = false;
    // Past the end, so the loop in update() finds nothing more to run until the next start.
    _current = _actions.size();
    ActionInterval::stop();
}

// Passes through as many actions as the time covers. With lengths 0.5 and 1, a jump to t = 0.5 is
// 0.75 s: the first action gets 1 and is stopped, the second is started and gets 0.25 in the same
// call.
void Sequence::update(float t)
{
    const double now = static_cast<double>(t) * _duration;
    Node* target = _target;
    while (_current < _actions.size()) {
        FiniteTimeAction* a = _actions[_current].get();
        // Starting this late lets an action read the node as its predecessors left it, so a MoveTo
        // after a MoveBy sets out from where that one ended.
        if (!_currentStarted) {
            a->startWithTarget(target);
            _currentStarted = true;
        }
        const float start = _starts[_current];
        const float length = a->getDuration();
        // At t = 1 every remaining action counts as reached, whatever rounding the summed float
        // starts carry.
        const bool reached = t >= 1.0f || hasReached(now, start + length, _duration);
        a->update(reached || length <= 0.0f ? 1.0f
                                            : static_cast<float>(std::clamp((now - start) / length, 0.0, 1.0)));
        if (!_target) // stopped by what the action did
            return;
        if (!reached)
            return;
        a->stop();
        ++_current;
        _currentStarted = false;
    }
}

// ---- Spawn ----------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new Spawn();
    spawn->_actions.reserve(actions.size());
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        spawn->_actions.emplace_back(a);
        // The spawn lasts as long as its longest action; shorter ones finish early in update().
        longest = std::max(longest, a->getDuration());
    }
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto& a : _actions)
        a->startWithTarget(target);
}

void Spawn::stop()
{
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i])
            _actions[i]->stop();
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

// Every action measures from the common start. With lengths 0.5 and 2, t = 0.5 is 1 s: the first
// gets 1 and is stopped, the second gets 0.5.
void Spawn::update(float t)
{
    const double now = static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i])
            continue;
        FiniteTimeAction* a = _actions[i].get();
        const float length = a->getDuration();
        const bool reached = t >= 1.0f || hasReached(now, length, _duration);
        a->update(reached || length <= 0.0f ? 1.0f : static_cast<float>(now / length));
        // stop() has already stopped the unfinished actions and marked them finished, so nothing
        // here may touch them again.
        if (!_target)
            return;
        if (reached) {
            a->stop();
            _finished[i] = true;
        }
    }
}

// ---- Repeat ---------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    auto* repeat = new Repeat();
    repeat->_inner = action;
    // A count of 0 still runs once. The action itself must not be null, as its duration is read
    // next.
    repeat->_times = std::max(1u, times);
    repeat->initWithDuration(action->getDuration() * repeat->_times);
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _run = 0;
    _inner->startWithTarget(target);
}

void Repeat::stop()
{
    // After the last run update() has already stopped the inner action.
    if (_run < _times)
        _inner->stop();
    _run = _times;
    ActionInterval::stop();
}

// Finishes each run the time has passed before entering the next. With a length of 0.5 and 3 runs,
// t = 0.5 is 0.75 s: run 0 gets 1, the action is stopped and restarted, and run 1 gets 0.5.
void Repeat::update(float t)
{
    const double length = _inner->getDuration();
    const double now = static_cast<double>(t) * _duration;
    while (_run < _times) {
        const double end = (_run + 1) * length;
        const bool reached = t >= 1.0f || hasReached(now, end, _duration);
        _inner->update(reached || length <= 0.0 ? 1.0f : static_cast<float>((now - _run * length) / length));
        if (!_target)
            return;
        if (!reached)
            return;
        _inner->stop();
        ++_run;
        // Restarting makes the inner action read the node afresh, so a repeated MoveBy continues
        // from where the last run ended. After the final run it stays stopped.
        if (_run < _times)
            _inner->startWithTarget(_target);
    }
}

// ---- RepeatForever --------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    auto* repeat = new RepeatForever();
    repeat->_inner = action;
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target)
{
    // The inner action keeps the time, so only the target is set here.
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    _inner->stop();
    Action::stop();
}

float RepeatForever::step(float dt)
{
    // A zero-length inner action restarts once per step, never in a tight loop.
    float left = _inner->step(dt);
    int restarts = 0;
    // Time left over from one run goes into the next: a 0.5 s action stepped by 0.6 s restarts and
    // advances 0.1 s. After 1000 restarts in one step the rest of the time is dropped. The _target
    // check ends the loop if the inner action stopped this one.
    while (_target && _inner->isDone() && restarts < 1000) {
        ++restarts;
        _inner->stop();
        _inner->startWithTarget(_target);
        // Checked after the restart, so the inner action is ready for the next step even when no
        // time remains.
        if (_inner->getDuration() <= 0.0f || left <= 0.0f)
            break;
        left = _inner->step(left);
    }
    // Repeating has no end, so no time is ever handed on.
    return 0.0f;
}

// ---- Moves ----------------------------------------------------------------

MoveBy* MoveBy::create(float seconds, const Vec2& delta)
{
    auto* action = new MoveBy();
    action->initWithDuration(seconds);
    action->_delta = delta;
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t)
{
    // Computed from the start position rather than added to the current one, so rounding does not
    // build up over frames. A position set by other code meanwhile is overwritten.
    if (_target)
        _target->setPosition(_start + _delta * t);
}

MoveTo* MoveTo::create(float seconds, const Vec2& position)
{
    auto* action = new MoveTo();
    action->initWithDuration(seconds);
    action->_end = position;
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Needs _start, which MoveBy::startWithTarget() has just read. Going from x = 10 to 30 gives a
    // delta of 20; started again at the goal, the delta is 0.
    _delta = _end - _start;
}

// ---- Scales ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    auto* action = new ScaleTo();
    action->initWithDuration(seconds);
    action->_endX = scaleX;
    action->_endY = scaleY;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // The end is absolute, so the change depends on the node's scale at the start.
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t)
{
    if (_target) {
        _target->setScaleX(_startX + _deltaX * t);
        _target->setScaleY(_startY + _deltaY * t);
    }
}

ScaleBy* ScaleBy::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleBy* ScaleBy::create(float seconds, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initWithDuration(seconds);
    action->_endX = scaleX;
    action->_endY = scaleY;
    return autoreleased(action);
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Here _endX and _endY are factors, not final scales: from 2 with a factor of 1.5 the delta is
    // 1 and the scale ends at 3.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

// ---- Fades ----------------------------------------------------------------

FadeTo* FadeTo::create(float seconds, uint8_t opacity)
{
    auto* action = new FadeTo();
    action->initWithDuration(seconds);
    action->_to = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t)
{
    // The difference is taken as int, so fading down gives a negative change. Rounding rather than
    // truncating makes 255 to 0 give 128 at t = 0.5.
    if (_target)
        _target->setOpacity(static_cast<uint8_t>(std::lround(_from + (_to - _from) * t)));
}

FadeIn* FadeIn::create(float seconds)
{
    auto* action = new FadeIn();
    action->initWithDuration(seconds);
    action->_to = 255;
    return autoreleased(action);
}

FadeOut* FadeOut::create(float seconds)
{
    auto* action = new FadeOut();
    action->initWithDuration(seconds);
    action->_to = 0;
    return autoreleased(action);
}

// ---- Rotations ------------------------------------------------------------

RotateBy* RotateBy::create(float seconds, float degrees)
{
    auto* action = new RotateBy();
    action->initWithDuration(seconds);
    action->_delta = degrees;
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target)
        _target->setRotation(_start + _delta * t);
}

RotateTo* RotateTo::create(float seconds, float degrees)
{
    auto* action = new RotateTo();
    action->initWithDuration(seconds);
    action->_to = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    // Brings the starting angle into -180..180, since fmod keeps the sign and may return anything
    // between -360 and 360.
    float from = std::fmod(_start, 360.0f);
    if (from > 180.0f)
        from -= 360.0f;
    if (from < -180.0f)
        from += 360.0f;
    // Same direction as before but possibly another number, such as -10 for 350; the delta below
    // is measured from this value.
    _start = from;
    float delta = _to - from;
    // Takes the shorter way round: from 350 to 10 turns +20, and from 170 to -170 turns +20 and
    // ends at 190. Only one full turn is corrected, so a target of 720 from 0 still turns 360.
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    _delta = delta;
}

// ---- Tint -----------------------------------------------------------------

TintTo* TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b)
{
    auto* action = new TintTo();
    action->initWithDuration(seconds);
    action->_to = Color3B(r, g, b);
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (!_target)
        return;
    // Blends one channel; the subtraction is done in int, so a channel may fall while another
    // rises. From 200 to 100, t = 0.25 gives 175.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    _target->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}

} // namespace engine

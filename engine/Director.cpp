/*
 * Steps the engine one frame at a time and keeps the scene stack, the running scene and the
 * design-to-screen scaling. Scene calls made while a scene runs change the stack at once but leave
 * the switch in _nextScene, which mainLoop applies after tasks, schedules and actions, even when
 * paused. The stack, the running slot and the pending slot each hold their own reference to a
 * scene.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Never destroyed: nodes alive at process exit still reach it safely.
Director* g_director = nullptr;
} // namespace

Director* Director::getInstance()
{
    if (!g_director)
        g_director = new Director();
    return g_director;
}

bool Director::hasInstance() { return g_director != nullptr; }

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>())
{
}

Director::~Director() = default;

// ---- View -------------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // Refusing sizes of 0 or less keeps the divisions in getScaleX and getScaleY defined; the
    // policy then stays unchanged too.
    if (width <= 0.0f || height <= 0.0f)
        return;
    _designSize = Size(width, height);
    _policy = policy;
}

void Director::setFrameSize(float width, float height)
{
    if (width <= 0.0f || height <= 0.0f)
        return;
    _frameSize = Size(width, height);
}

float Director::getScaleX() const
{
    // With a 1500x1334 frame and a 750x1334 design, sx is 2 and sy is 1: SHOW_ALL gives 1,
    // NO_BORDER 2.
    const float sx = _frameSize.width / _designSize.width;
    const float sy = _frameSize.height / _designSize.height;
    switch (_policy) {
    case ResolutionPolicy::SHOW_ALL:
        return std::min(sx, sy);
    case ResolutionPolicy::NO_BORDER:
        return std::max(sx, sy);
    case ResolutionPolicy::EXACT_FIT:
        return sx;
    }
    return sx;
}

float Director::getScaleY() const
{
    if (_policy == ResolutionPolicy::EXACT_FIT)
        return _frameSize.height / _designSize.height;
    return getScaleX();
}

Rect Director::getViewPortRect() const
{
    // A 1500x1334 frame and a 750x1334 design give (375, 0, 750, 1334) under SHOW_ALL, with bars
    // at the sides, and (0, -667, 1500, 2668) under NO_BORDER, where the design overflows the
    // frame.
    const float w = _designSize.width * getScaleX();
    const float h = _designSize.height * getScaleY();
    return Rect((_frameSize.width - w) / 2.0f, (_frameSize.height - h) / 2.0f, w, h);
}

Size Director::getVisibleSize() const
{
    // Only NO_BORDER crops the design: a 1500x1334 frame over a 750x1334 design shows 750x667 of
    // it, from an origin at y 333.5.
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / getScaleX(), _frameSize.height / getScaleY());
    return _designSize;
}

Vec2 Director::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
    }
    return Vec2::ZERO;
}

// ---- Scenes -----------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    if (_runningScene || _nextScene) {
        replaceScene(scene);
        return;
    }
    // The stack and the running slot each hold a reference.
    scene->retain();
    _scenes.push_back(scene);
    scene->retain();
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::setNextScene(Scene* scene)
{
    // Retained before the old pending scene is released, since both may be the same object; a
    // later request in a frame replaces the earlier one.
    scene->retain();
    if (_nextScene)
        _nextScene->release();
    _nextScene = scene;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    if (_scenes.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    _scenes.back()->release();
    _scenes.back() = scene;
    setNextScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (!scene)
        return;
    if (_scenes.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    _scenes.push_back(scene);
    setNextScene(scene);
}

void Director::popScene()
{
    if (_scenes.size() <= 1)
        return;
    _scenes.back()->release();
    _scenes.pop_back();
    setNextScene(_scenes.back());
}

void Director::applyNextScene()
{
    Scene* next = _nextScene;
    // Cleared before the callbacks run, so a scene change requested from onExit or onEnter waits
    // for the next frame instead of being lost.
    _nextScene = nullptr;
    Scene* old = _runningScene;
    // Happens when a push and a pop fall in one frame: the scene keeps running and only the
    // pending reference goes.
    if (old == next) {
        next->release();
        return;
    }
    if (old) {
        old->onExit();
        // A scene that was pushed over is still in the stack and may come back, so it exits
        // without cleanup; a replaced or popped one is cleaned up.
        if (std::find(_scenes.begin(), _scenes.end(), old) == _scenes.end())
            old->cleanup();
    }
    _runningScene = next; // takes over the pending reference
    if (old)
        old->release();
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// ---- Loop -------------------------------------------------------------------

void Director::mainLoop(float dt)
{
    // Counts down on the way out, exceptions included. A nested frame takes the count from 1 to 2
    // and back to 1, so isInFrame stays true for the outer one.
    struct UnderWay {
        int& frames;
        explicit UnderWay(int& count) : frames(++count) {}
        ~UnderWay() { --frames; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
    } underWay(_framesUnderWay);
    ++_totalFrames;
    _totalTime += dt;
    _scheduler->runFunctionsToBePerformed();
    if (!_paused) {
        // What the tasks started counts this frame; what the frame itself starts, the next.
        _actionManager->beginFrame();
        _scheduler->update(dt);
        // Actions follow the scheduler's time scale: dt 0.1 at scale 0.5 advances them by 0.05.
        _actionManager->update(dt * _scheduler->getTimeScale());
    }
    if (_nextScene)
        applyNextScene();
    AutoreleasePool::getInstance()->clear();
}

void Director::mainLoop() { mainLoop(static_cast<float>(_animationInterval)); }

void Director::reset()
{
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    if (Scene* running = _runningScene) {
        _runningScene = nullptr;
        running->onExit();
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> scenes;
    // Swapped out first, so a cleanup callback sees an empty stack and cannot change the vector
    // being walked.
    scenes.swap(_scenes);
    for (Scene* s : scenes) {
        s->cleanup();
        s->release();
    }

    _scheduler->unscheduleAll();
    _scheduler->runFunctionsToBePerformed();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    AutoreleasePool::getInstance()->clear();
    _scheduler->setTimeScale(1.0f);

    _designSize = Size(750.0f, 1334.0f);
    _frameSize = Size(750.0f, 1334.0f);
    _policy = ResolutionPolicy::SHOW_ALL;
    _animationInterval = 1.0 / 60.0;
    _totalFrames = 0;
    _totalTime = 0.0;
    _endRequested = false;
    _paused = false;
}

} // namespace engine

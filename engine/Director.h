#pragma once
// The director: owns the scheduler, the action manager and the event dispatcher,
// runs the scene stack and steps one frame per mainLoop call.
//
// There is no wall clock inside the loop: the host and the tests hand in dt.

#include "engine/Types.h"

#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

enum class ResolutionPolicy { SHOW_ALL, NO_BORDER, EXACT_FIT };

class Director {
public:
    static Director* getInstance();
    /// False before the first getInstance and after the process starts tearing down.
    [[nodiscard]] static bool hasInstance();

    [[nodiscard]] Scheduler* getScheduler() const { return _scheduler.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return _actionManager.get(); }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // ---- View (points) ------------------------------------------------------
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const { return _designSize; }
    [[nodiscard]] ResolutionPolicy getResolutionPolicy() const { return _policy; }
    /// The device screen in pixels.
    void setFrameSize(float width, float height);
    [[nodiscard]] Size getFrameSize() const { return _frameSize; }
    /// The design size: the coordinate space of the scene.
    [[nodiscard]] Size getWinSize() const { return _designSize; }
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    /// Pixels per design point along x and y.
    [[nodiscard]] float getScaleX() const;
    [[nodiscard]] float getScaleY() const;
    /// Where the design area lies on the frame, in pixels.
    [[nodiscard]] Rect getViewPortRect() const;

    // ---- Time ---------------------------------------------------------------
    /// Seconds per frame (default 1/60).
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return _animationInterval; }
    [[nodiscard]] uint64_t getTotalFrames() const { return _totalFrames; }
    /// Whether a main-loop frame is under way (its tasks, schedules and actions).
    [[nodiscard]] bool isInFrame() const { return _framesUnderWay > 0; }
    /// Seconds of stepped time since the start or the last reset.
    [[nodiscard]] double getTotalTime() const { return _totalTime; }

    // ---- Scenes -------------------------------------------------------------
    /// Starts the first scene at once.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the next frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    [[nodiscard]] Scene* getRunningScene() const { return _runningScene; }
    [[nodiscard]] size_t getSceneCount() const { return _scenes.size(); }

    /// One frame: main-thread tasks, schedules, actions, scene change, pool drain. There is no screen, so
    /// the frame draws nothing: nodes draw only into a render texture, between its begin and end.
    void mainLoop(float dt);
    /// One frame of one animation interval.
    void mainLoop();

    /// Asks the application to quit; the host ends its loop.
    void end() { _endRequested = true; }
    [[nodiscard]] bool isEndRequested() const { return _endRequested; }
    /// Background/foreground as the platform reports them.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    [[nodiscard]] bool isPaused() const { return _paused; }

    /// Back to a fresh start (tests): scenes, schedules, actions, listeners and
    /// queued tasks dropped, the pool drained, view and clock reset.
    void reset();

    ~Director();

private:
    Director();
    void setNextScene(Scene* scene);
    void applyNextScene();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;

    Size _designSize{750.0f, 1334.0f};
    Size _frameSize{750.0f, 1334.0f};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    double _animationInterval = 1.0 / 60.0;
    uint64_t _totalFrames = 0;
    double _totalTime = 0.0;
    int _framesUnderWay = 0; // a frame may step frames of its own

    std::vector<Scene*> _scenes;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _endRequested = false;
    bool _paused = false;
};

} // namespace engine

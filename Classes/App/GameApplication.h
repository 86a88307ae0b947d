#pragma once
// The application object the engine calls after launch and on every trip to
// the background and back. Start-up runs a fixed order of steps; a test or the
// host may watch the steps by name.

#include "engine/Application.h"
#include "engine/Types.h"

#include <functional>
#include <string>
#include <vector>

class GameApplication : public engine::Application
{
  public:
    /// The layout every screen is drawn for, in design points.
    static constexpr float LAYOUT_WIDTH = 750.0f;
    static constexpr float LAYOUT_HEIGHT = 1334.0f;
    /// The app version start-up compares with the stored one.
    static const char* const APP_VERSION;
    /// Resource files of earlier versions, removed from the resource directory when the app version
    /// changes.
    static const std::vector<std::string>& getOutdatedResourceFiles();

    GameApplication();
    ~GameApplication() override;

    /// The registered game application, or null while none exists.
    [[nodiscard]] static GameApplication* getGameApplication();

    /// In this order: crash-log "AppLaunching"; the wipe of a deleted account that a kill cut short is
    /// finished ("PlayerWipe"); the stored user key (read without its check, and never given to the crash
    /// reporter: its user id is the player id, set after each login); purchase and sign-in managers;
    /// "config.dat" (defaults when missing or broken); on a new app version the version is stored, the
    /// temporary download directory and the outdated files removed; language and search path; attribution
    /// and analytics; the first scene (splash without a user key, else title) on the 750 x 1334 show-all
    /// view; last, the link the app was opened with.
    bool applicationDidFinishLaunching() override;
    /// Crash-log "EnterBackground", "event_ResignActive" and "event_EnterBackground", reminders scheduled.
    void applicationDidEnterBackground() override;
    /// Crash-log "EnterForeground", reminders cancelled, the game manager's day-change work,
    /// "event_BecomeActive" and "event_EnterForeground", then a link the app was reopened with.
    void applicationWillEnterForeground() override;

    /// 750 x 1334.
    [[nodiscard]] static engine::Size getGameLayoutSize() { return {LAYOUT_WIDTH, LAYOUT_HEIGHT}; }
    /// Half the difference between the current design resolution and the layout, per axis; 0 on an axis
    /// without a gap.
    [[nodiscard]] static engine::Vec2 getDesignResolutionGapPosition();

    /// The app package's resource root, the last entry of the search path; by default the first search
    /// path in place when the application started.
    void setPackagePath(const std::string& path) { _packagePath = path; }
    [[nodiscard]] const std::string& getPackagePath() const { return _packagePath; }
    /// Applies the stored language (ConfigData, else the device's), reloads the texts and rebuilds the
    /// search path: resource directory with language folder, resource directory, the package's language
    /// folder, the package.
    void applyLanguageAndSearchPath();

    /// Start-up steps are reported here by name, in order (tests and the host).
    void setStepObserver(std::function<void(const std::string& step)> observer)
    {
        _observer = std::move(observer);
    }

  private:
    void step(const char* name);

    std::string _packagePath;
    bool _packagePathSet = false;
    std::function<void(const std::string&)> _observer;
};

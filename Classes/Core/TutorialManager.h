#pragma once
// Which tutorial step is current and which tutorial (chain) runs. Screens
// ask it what the player may do and drive it; the end of a tutorial is
// announced with "event_TutorialEnd" and, once logged, "event_TutorialCompleted".

#include "Core/EventManager.h"

#include <optional>
#include <utility>
#include <vector>

class TutorialMast;

class TutorialManager {
public:
    /// Step id a skipped tutorial of 10301..10305 is forced to.
    static constexpr int FORCED_TUTORIAL_ID = 10305;

    /// The singleton (no step, running id 0).
    static TutorialManager* getInstance();
    virtual ~TutorialManager() = default;
    [[nodiscard]] virtual bool getIsDinnerTutorialPlay() const { return _isDinnerTutorialPlay; }
    virtual void setIsDinnerTutorialPlay(bool playing) { _isDinnerTutorialPlay = playing; }

    /// Makes the step current, logs the chain's start and, unless its trigger is 2, waits for its end.
    void startTutorial(int tutorialId);
    /// Moves to the step's nextId; past the last step posts "event_TutorialEnd".
    void advanceTutorial();
    /// Ends the current step; notify posts "event_TutorialEnd" so the tutorial completes.
    void skipTutorial(bool notify);
    /// Makes step 10305 current.
    void forcedTutorial();

    /// The current step (owned by the tutorial holder until its rows are replaced), or null.
    [[nodiscard]] const TutorialMast* getCurrentTutorial() const;
    /// The tutorialId of the running chain's head, 0 when none.
    [[nodiscard]] int getRunningTutorialId() const { return _runningTutorialId; }

    [[nodiscard]] bool isPlaying() const { return getCurrentTutorial() != nullptr; }
    [[nodiscard]] bool isPlaying(int tutorialId) const;
    /// The board takes taps (step type 1, 2 or 3).
    [[nodiscard]] bool isMatrixTapable() const;
    /// The player may pick a piece (step type 11).
    [[nodiscard]] bool isMatrixPomuSelectable() const;
    [[nodiscard]] bool isPlayingPomuDetailTutorial() const;
    [[nodiscard]] bool isPlayingLevelUpTutorial() const;
    /// The before-play item at the index (commodity type 3) is the one the running chain teaches.
    [[nodiscard]] bool isPlayingStageInfoBeforeItem(int itemIndex) const;
    [[nodiscard]] bool isPlayingStageInfoAfterItem() const;
    [[nodiscard]] bool isPlayingMyPomuExpandTutorial() const;
    /// With "skip all tutorials" set: whether the tutorial is skipped without being shown.
    [[nodiscard]] bool isAutoSkipTutorial(int tutorialId) const;
    [[nodiscard]] bool isVisibleSkipButton(int tutorialId) const;
    /// Board positions (axial x, y) that a sweets balloon's pops must not take while a tutorial plays.
    void setProtectedCells(std::vector<std::pair<int, int>> cells) { _protectedCells = std::move(cells); }
    [[nodiscard]] bool isProtectedCell(int x, int y) const;

private:
    TutorialManager() = default;

    [[nodiscard]] int currentChainHeadId() const;
    void setCurrent(const TutorialMast* step);
    void postTutorialEnd();

    // The current step by its id: the holder's rows are freed when a new master replaces them, and the
    // step's row is looked up afresh for every question. A step the holder no longer has reads as none.
    std::optional<int> _currentTutorialId;
    int _runningTutorialId = 0;
    EventManager _eventManager;
    engine::EventListenerCustom* _endListener = nullptr;
    bool _isDinnerTutorialPlay = false;
    std::vector<std::pair<int, int>> _protectedCells;
};

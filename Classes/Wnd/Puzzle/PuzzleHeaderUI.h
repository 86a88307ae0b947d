#pragma once

#include "Core/EventManager.h"

#include "engine/Node.h"

#include <functional>
#include <vector>

/// The puzzle window's header: the stage missions with their counts, the moves left, the boss's move count and
/// the play's score. It counts the deleted pieces that reach their mission and reports to the board when a
/// phase's missions, or all of them, are done. The running header is the one created last; pieces ask it
/// whether their kind is still wanted and put their notices on it.
class PuzzleHeaderUI : public engine::Node
{
  public:
    /// Animation state of one mission.
    enum EMissionAnimeType : int { ACTIVE = 0, GET = 1, OK = 2, LOCK = 3, UNLOCK = 4 };
    /// The moves panel.
    enum EMoveAnimeType : int { MOVE_STOP = 0, MOVE_ALARM = 1, MOVE_BONUS = 2 };

    /// Frames a counted piece's picture flies to its mission (6 up, then 34 across).
    static constexpr int MISSION_FLIGHT_FRAMES = 40;
    /// Frames of a mission's OK animation, after which the all-done report goes out.
    static constexpr int MISSION_OK_FRAMES = 30;
    /// Animation frames between a finished phase and its report.
    static constexpr int PHASE_OK_DELAY_FRAMES = 50;
    /// Frames of the dead-end texts.
    static constexpr int TEXT_FRAMES = 60;

    /// A header for the missions of the play in progress; it becomes the running header.
    static PuzzleHeaderUI* create();
    ~PuzzleHeaderUI() override;

    /// The running header, or null when no puzzle window is open.
    [[nodiscard]] static PuzzleHeaderUI* getInstance() { return _instance; }

    [[nodiscard]] bool isMissionOK(int index) const;
    /// A valid mission index whose mission is not done.
    [[nodiscard]] bool isMissionOngoing(int index) const;
    /// The stage still has an open mission for that kind and character.
    [[nodiscard]] bool isMissionOngoing(int gimmickId, int pomuId) const;
    /// Every mission of the current phase is done (true when it has none).
    [[nodiscard]] bool isPhaseMissionOK() const;
    /// Every mission is done.
    [[nodiscard]] bool isAllMissionOK() const;
    /// The count a mission shows (-1 outside the missions).
    [[nodiscard]] int getMissionCount(int index) const;
    [[nodiscard]] EMissionAnimeType getMissionAnimeType(int index) const;

    /// The moves number, set at once.
    void setTapCount(int taps) { _tapCount = taps; }
    [[nodiscard]] int getTapCount() const { return _tapCount; }
    /// The boss's move-count number, set at once.
    void setBossMoveCount(int count) { _bossMoveCount = count; }
    [[nodiscard]] int getBossMoveCount() const { return _bossMoveCount; }
    void playMoveAlarm() { _moveAnime = MOVE_ALARM; }
    void stopMoveAnime() { _moveAnime = MOVE_STOP; }
    void playMoveBonus() { _moveAnime = MOVE_BONUS; }
    [[nodiscard]] EMoveAnimeType getMoveAnime() const { return _moveAnime; }

    /// Grants the first flag at a win whose score is below the first threshold.
    void getStarForcibly();
    [[nodiscard]] bool isStarForced() const { return _starForced; }
    void playShuffleText() { ++_shuffleTexts; }
    /// The second dead end's text; onEnd when it has played.
    void playPerfectDeadEndText(const std::function<void()>& onEnd);
    [[nodiscard]] int getShuffleTextCount() const { return _shuffleTexts; }
    /// The missions of the phase open (lock to active).
    void playMissionUnlock(int phase);
    /// The mission pictures face the board's new way.
    void turnMissionPomu() {}
    /// A Pomuling piece reached its goal: its mission counts it, then the phase check.
    void goalPomulingPomu(int gimmickId, int pomuId);

  protected:
    bool init() override;

  private:
    // A counted piece of a mission arrives.
    void arrive(int gimmickId, int pomuId, bool isMissionDec);
    // The mission plays OK; the all-done report follows its animation, else the phase check.
    void playMissionOK(int index);
    void checkPhaseAndDispatchEvent();
    // What the play itself still has to remove for the mission.
    [[nodiscard]] int playResidual(int index) const;

    /// One per mission of the stage rule, in mission order.
    std::vector<EMissionAnimeType> _missionAnimeTypes;
    std::vector<int> _missionCounts;
    EventManager _events;
    int _tapCount = 0;
    int _bossMoveCount = 0;
    EMoveAnimeType _moveAnime = MOVE_STOP;
    bool _starForced = false;
    int _shuffleTexts = 0;
    static PuzzleHeaderUI* _instance;
};

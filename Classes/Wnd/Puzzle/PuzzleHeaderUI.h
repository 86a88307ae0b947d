#pragma once

#include "Core/EventManager.h"
#include "UI/EResultCode.h"

#include "engine/Layer.h"

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

class AnimationPlayer;
class BaseDialog;
class GaugeSprite;
class NumberSpriteCell;

/// The puzzle window's header: the stage missions with their counts, the moves left, the boss's move count and
/// the play's score. It counts the deleted pieces that reach their mission and reports to the board when a
/// phase's missions, or all of them, are done. The running header is the one created last; pieces ask it
/// whether their kind is still wanted and put their notices on it.
class PuzzleHeaderUI : public engine::Layer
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

    /// Where the header draws its score number.
    static constexpr int SCORE_NUMBER_MAX = 999'999'999;
    /// The flag track: origin (header player points) and length.
    static constexpr float FLAG_ORIGIN_X = 119;
    static constexpr float FLAG_ORIGIN_Y = -105;
    static constexpr float FLAG_TRACK_LENGTH = 228;

    /// A header for the missions of the play in progress, drawn in the window player's part "layout_header"
    /// (null: no art); it becomes the running header. Null when initialisation fails.
    static PuzzleHeaderUI* createWithPlayer(AnimationPlayer* wndPlayer);
    ~PuzzleHeaderUI() override;
    virtual bool initWithPlayer(AnimationPlayer* wndPlayer);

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
    void setTapCount(int taps);
    [[nodiscard]] int getTapCount() const { return _tapCount; }
    /// The boss's move-count number, set at once.
    void setBossMoveCount(int count);
    [[nodiscard]] int getBossMoveCount() const { return _bossMoveCount; }
    void playMoveAlarm();
    void stopMoveAnime();
    void playMoveBonus();
    [[nodiscard]] EMoveAnimeType getMoveAnime() const { return _moveAnime; }
    /// After a bought continue: the alarm when fewer than 6 moves are left, then the phase check.
    void continueGame();

    /// Points reach the play: effect type 0 at once, 1 after the large score number; others ignored.
    void playAddScore(int score, int effectType);
    /// Moves given by items (2), the clear campaign and gimmicks (3) or skills (4); others ignored.
    void playAddMove(int moves, int effectType);
    /// The score number's value: the play's score (capped) or, on a boss stage, the boss's hit points left.
    [[nodiscard]] int getScoreNumber() const { return _scoreNumber; }
    /// The gauge's value 0..1 (on the dinner map it never moves).
    [[nodiscard]] float getGaugeValue() const { return _gaugeValue; }
    /// The drum-fever badge (null without a drum party).
    [[nodiscard]] AnimationPlayer* getFeverBadge() const { return _feverBadge; }
    // --- badges and the dinner strip ---
    /// The score-up badge: power drinks, on the fest map also its score bonus (null when none shows).
    [[nodiscard]] AnimationPlayer* getScoreUpBadge() const { return _scoreUpBadge; }
    /// The craft map's help-boost badge (null without a boost).
    [[nodiscard]] AnimationPlayer* getCraftBadge() const { return _craftBadge; }
    /// The dinner stage's star challenges in challenge order, true for each achieved one (empty off the dinner
    /// map).
    [[nodiscard]] const std::vector<bool>& getStarChallengeAchieved() const { return _starChallengeAchieved; }
    /// Opens a dialog over the header, above its children below z 1000; onResult gets its close code.
    void openDialogToFront(BaseDialog* dialog, const std::function<void(EResultCode)>& onResult);

    /// Flags announced so far.
    [[nodiscard]] int getShownFlagCount() const { return _shownFlagCount; }
    /// Flag numbers (1 to 5) that have a flag player, in order.
    [[nodiscard]] std::vector<int> getFlagNumbers() const;
    /// The player of a flag number, or null.
    [[nodiscard]] AnimationPlayer* getFlagPlayer(int flag) const;
    /// The large number of a skill's score (type 1) or moves (others); onDone at its frame 57, which must be set.
    void playSkillAnime(int type, int value, const std::function<void()>& onDone);
    /// Digits of a number as the large skill number shows it (a value of 0 or less has one).
    [[nodiscard]] static int digitCount(int value);

    /// Grants the first flag at a win whose score is below the first threshold.
    void getStarForcibly();
    [[nodiscard]] bool isStarForced() const { return _starForced; }
    void playShuffleText();
    /// The second dead end's text; onEnd when it has played.
    void playPerfectDeadEndText(const std::function<void()>& onEnd);
    [[nodiscard]] int getShuffleTextCount() const { return _shuffleTexts; }
    /// The fill-fix skill's counter: shows `count` at once, or with `change` walks the shown count to it within
    /// half a second, one step at a time.
    void playSkillFillPomuFixNum(int pomuId, int count, bool change);
    /// The fill-fix count the counter shows (the counter goes half a second after it shows less than 1).
    [[nodiscard]] int getFillFixShownCount() const { return _fillFixShown; }
    /// The score-up skill's effect flying from `position` (header space) to the score.
    void playAddScoreSkill(const engine::Vec2& position);
    /// The missions of the phase open (lock to active).
    void playMissionUnlock(int phase);
    /// The mission pictures face the board's new way.
    void turnMissionPomu();
    /// Completion of a mission animation, given the mission's player (null when it had none).
    using MissionAnimeCallback = std::function<void(AnimationPlayer*)>;
    /// Mission `index` plays `type` on a fresh player with its count and pictures; onEnd at the animation's end
    /// (at once, with null, for an index or type out of range). False when no animation could play.
    bool playMissionAnm(int index, EMissionAnimeType type, const MissionAnimeCallback& onEnd);
    /// The player of mission `index` (the boss panel for a boss mission), or null.
    [[nodiscard]] AnimationPlayer* getMissionPlayer(int index) const
    {
        return index >= 0 && index < static_cast<int>(_missionPlayers.size()) ? _missionPlayers[static_cast<size_t>(index)]
                                                                               : nullptr;
    }
    /// The count cell of mission `index`, or null.
    [[nodiscard]] NumberSpriteCell* getMissionNsc(int index) const;
    /// The boss panel (null off boss stages).
    [[nodiscard]] AnimationPlayer* getBossPanel() const { return _bossPlayer; }
    /// A Pomuling piece reached its goal: its mission counts it, then the phase check.
    void goalPomulingPomu(int gimmickId, int pomuId);
    /// Each mission not yet done shows the play's count left, and one the play has done plays its OK (with
    /// the report of its phase or of every mission): the header counts nothing while a tutorial plays.
    void catchUpMissionCounts();

  protected:
    PuzzleHeaderUI() = default;
    void onExit() override;
    /// Steps the fill-fix counter (seconds).
    void update(float dt) override;

  private:
    // Draws the fill-fix counter, making it on first use.
    void updateSkillFillPomuFixNum();
    void addScore(int points);
    // Announces flags up to the count the score earns.
    void announceFlags(int score);
    void setGauge(float value);
    void makeFlagPlayers();
    void playMoveAnime(const std::string& animation, int loop, int startFrame, int endFrame,
                       const std::function<void()>& onEnd);
    void setBossPanel(int bossId);
    // A badge player hanging under the window player's header part, playing its animation once.
    AnimationPlayer* makeBadge(AnimationPlayer* wndPlayer, const std::string& animation);
    void makeFestScoreUpBadge(AnimationPlayer* wndPlayer);
    void makeCraftBadge(AnimationPlayer* wndPlayer);
    void makePowerDrinkBadge(AnimationPlayer* wndPlayer);
    // The dinner stage's three star challenges and the button to their dialog.
    void makeDinnerStarChallenge();
    // The drum party's fever level badge with its point number (normal and dojo maps, while one runs).
    void makeDrumFeverBadge(AnimationPlayer* wndPlayer);
    // The mission players, one per mission, at their places in the header.
    void dispMissionPomu();
    AnimationPlayer* makeNormalHeaderMissionPlayer(int index);
    // The mission's pictures in the poses of its state.
    void replaceMissionAnmPomu(int index);
    // A deleted piece that counts for a mission flies its picture to it; the count lands on arrival.
    void playCountPomuEff(int kind, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec);
    // A counted piece of a mission arrives.
    void arrive(int gimmickId, int pomuId, bool isMissionDec);
    // The boss panel's clear animation; the phase report follows its end.
    void playBossMissionClearAnm();
    void onCompletePlayBossMissionClearAnm();
    // The great-flag challenge's score bar turns to the second boss's.
    void playBossScoreBarChangeAnm();
    void onCompletePlayBossScoreBarChangeAnm(AnimationPlayer* change);
    // The mission plays OK; the all-done report follows its animation, else the phase check.
    void playMissionOK(int index);
    void checkPhaseAndDispatchEvent();
    // What the play itself still has to remove for the mission.
    [[nodiscard]] int playResidual(int index) const;

    std::vector<AnimationPlayer*> _missionPlayers;
    /// One per mission of the stage rule, in mission order.
    std::vector<EMissionAnimeType> _missionAnimeTypes;
    std::vector<int> _missionCounts;
    EventManager _events;
    int _tapCount = 0;
    int _bossMoveCount = 0;
    AnimationPlayer* _headerPlayer = nullptr;
    AnimationPlayer* _bossPlayer = nullptr;
    NumberSpriteCell* _scoreCell = nullptr;
    NumberSpriteCell* _movesCell = nullptr;
    NumberSpriteCell* _bossMoveCell = nullptr;
    GaugeSprite* _gauge = nullptr;
    std::map<int, AnimationPlayer*> _flagPlayers;
    std::map<int, int> _bossIds;
    AnimationPlayer* _feverBadge = nullptr;
    AnimationPlayer* _scoreUpBadge = nullptr;
    AnimationPlayer* _craftBadge = nullptr;
    std::vector<bool> _starChallengeAchieved;
    AnimationPlayer* _textPlayer = nullptr;
    engine::Node* _bossNameLabel = nullptr;
    int _fillFixPomuId = -1;
    float _fillFixClock = 0;
    float _fillFixInterval = std::numeric_limits<float>::max();
    int _fillFixShown = 0;
    int _fillFixTarget = 0;
    NumberSpriteCell* _drumPointCell = nullptr;
    int _scoreNumber = 0;
    float _gaugeValue = 0;
    int _shownFlagCount = 0;
    EMoveAnimeType _moveAnime = MOVE_STOP;
    bool _starForced = false;
    int _shuffleTexts = 0;
    static PuzzleHeaderUI* _instance;
};

#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/UniqueMastMap.h"

#include <set>

class SuperpomuBossFactorMast;

/// The rule book of the board: what a gimmick id is and how it behaves, from a fixed
/// property table and fixed id rules, plus the per-play numbering counters and the
/// super-piece boss factor table.
class GimmickInfo
{
  public:
    /// Number of gimmick ids in the fixed property table.
    static constexpr int PROPERTY_COUNT = 386;

    /// The holder the game manager owns.
    static GimmickInfo* getInstance();
    GimmickInfo();
    virtual ~GimmickInfo();

    /// Deletes every "MastSuperpomuBossFactor" row.
    void clearAllMaster();
    /// Adds the rows of "MastSuperpomuBossFactor" of a "masterData" object.
    void AddSuperpomuBossFactorMastFromJson(const rapidjson::Value& masterData);
    /// The boss factor row of a gimmick id, or null (owned by the holder until it clears).
    [[nodiscard]] const SuperpomuBossFactorMast* GetSuperpomuBossFactorMast(int gimmickId) const;

    /// Placement kind 0: built into the board from the stage layout. Unknown ids: false.
    [[nodiscard]] static bool isStageInitGimmick(int gimmickId);
    /// Placement kind 1: a piece. Unknown ids: false.
    [[nodiscard]] static bool isStagePomu(int gimmickId);
    /// Placement kind 2: placed at stage start. Unknown ids: true.
    [[nodiscard]] static bool isStageStartGimmick(int gimmickId);
    /// Blocking flag; unknown ids: true.
    [[nodiscard]] static bool isBlocking(int gimmickId);
    /// Deletable flag; unknown ids: true.
    [[nodiscard]] static bool isDeletableGimmick(int gimmickId);
    /// Never-deletable flag; unknown ids: false.
    [[nodiscard]] static bool isNeverDeletableGimmick(int gimmickId);
    /// Outer-layer flag; unknown ids: false.
    [[nodiscard]] static bool isOuterGimmick(int gimmickId);
    /// Moves with the falling pieces; unknown ids: false.
    [[nodiscard]] static bool isMoveGimmick(int gimmickId);

    [[nodiscard]] static bool isBlockingButDeletable(int gimmickId);
    /// Covers more than one cell.
    [[nodiscard]] static bool isLargeGimmick(int gimmickId);
    [[nodiscard]] static bool is2SquaresGimmick(int gimmickId);
    [[nodiscard]] static bool is3SquaresGimmick(int gimmickId);
    [[nodiscard]] static bool isChocolateGimmick(int gimmickId);
    [[nodiscard]] static bool isCreamEclairGimmick(int gimmickId);
    /// As the one-argument form; also gives the length in cells along the first or second axis (the other 0).
    [[nodiscard]] static bool isCreamEclairGimmick(int gimmickId, int& first, int& second);
    [[nodiscard]] static bool isDangoStickGimmick(int gimmickId);
    [[nodiscard]] static bool isMitarashiDangoStickGimmick(int gimmickId);
    [[nodiscard]] static bool isSweetsBoxGimmick(int gimmickId);
    [[nodiscard]] static bool isKaminariOkoshiGimmick(int gimmickId);
    /// As the one-argument form; also gives the length in cells along the first or second axis (the other 0).
    [[nodiscard]] static bool isKaminariOkoshiGimmick(int gimmickId, int& first, int& second);
    /// A special piece (drum family).
    [[nodiscard]] static bool isDrum(int gimmickId);
    [[nodiscard]] static bool isChocolateDeleteSkillTargetGimmick(int gimmickId);

    /// The juice a juice maker pours, or -1.
    [[nodiscard]] static int getJuiceGimmickId(int gimmickId);
    /// Hits needed to delete the gimmick.
    [[nodiscard]] static int getDeleteCount(int gimmickId);
    /// The base id of a size, colour or stage variant; the id itself when it has none.
    [[nodiscard]] static int getOrgGimmickId(int gimmickId);
    /// The group under which the board counts present gimmicks for an add-gimmick row's limit.
    [[nodiscard]] static int getStageAddGimmickGroup(int gimmickId);
    /// The id whose gimmick tutorial covers this id, or -1 for none.
    [[nodiscard]] static int getTutorialGimmickId(int gimmickId);
    /// The ids whose animation files a stage with this id needs.
    [[nodiscard]] static std::set<int> getGimmickDependent(int gimmickId);
    /// The tutorial gimmick ids of the current stage, ascending.
    [[nodiscard]] std::set<int> getGimmickTutorialList() const;

    /// Resets the per-play counters at stage set-up; the jelly counted flag keeps its value.
    void init();
    /// Advances the macaron number when `number` is the current one.
    void countUpCurrentNumberMacaron(int number);
    /// Advances the jelly number once per move when `number` is the current one.
    void countUpCurrentNumberJelly(int number);
    /// Steps the colourful cotton candy through 5301..5304 and returns the new id.
    int nextColorfulCottonCandy();

    [[nodiscard]] int getCurrentNumberMacaron() const { return _currentNumberMacaron; }
    void setCurrentNumberMacaron(int number) { _currentNumberMacaron = number; }
    /// The jelly number a numbered jelly must match: 0 while a jelly was counted in this move.
    [[nodiscard]] int getCurrentNumberJelly() const { return _isCountedJelly ? 0 : _currentNumberJelly; }
    void setCurrentNumberJelly(int number) { _currentNumberJelly = number; }
    [[nodiscard]] bool isCountedJelly() const { return _isCountedJelly; }
    /// The board clears the flag at the end of every move.
    void setCountedJelly(bool counted) { _isCountedJelly = counted; }
    [[nodiscard]] int getCurrentColorfulCottonCandy() const { return _currentColorfulCottonCandy; }
    void setCurrentColorfulCottonCandy(int gimmickId) { _currentColorfulCottonCandy = gimmickId; }

  private:
    UniqueMastMap<int, SuperpomuBossFactorMast> _superpomuBossFactors;
    int _currentNumberMacaron = 0;
    int _currentNumberJelly = 0;
    bool _isCountedJelly = false;
    int _currentColorfulCottonCandy = 0;
};

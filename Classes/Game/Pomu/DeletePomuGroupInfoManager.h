#pragma once

#include "Game/Pomu/DeletePomuGroupInfo.h"

#include <functional>
#include <memory>
#include <vector>

class PomuBoss;
class PomuCountMap;

/// The deleted-group records of one move: the current step's and the further ones, with what the move's
/// scoring needs to know.
class DeletePomuGroupInfoManager
{
  public:
    DeletePomuGroupInfoManager();
    DeletePomuGroupInfoManager(const DeletePomuGroupInfoManager&) = delete;
    DeletePomuGroupInfoManager& operator=(const DeletePomuGroupInfoManager&) = delete;
    virtual ~DeletePomuGroupInfoManager();

    /// The move is the stage-clear bonus.
    [[nodiscard]] virtual bool getIsClearBonus() const { return _isClearBonus; }
    virtual void setIsClearBonus(bool v) { _isClearBonus = v; }
    /// The boss the move damaged, or null.
    [[nodiscard]] virtual PomuBoss* getDamagedBoss() const { return _damagedBoss; }
    virtual void setDamagedBoss(PomuBoss* boss) { _damagedBoss = boss; }
    [[nodiscard]] virtual bool getScoreValid() const { return _scoreValid; }
    virtual void setScoreValid(bool v) { _scoreValid = v; }
    /// Points per gimmick hit.
    [[nodiscard]] virtual int getGimmickScore() const { return _gimmickScore; }
    virtual void setGimmickScore(int points) { _gimmickScore = points; }

    /// The start of a move: every record cleared and the further ones dropped; the values back to theirs.
    void clear();
    /// Records a group in the current record.
    void add(PomuCell* cell, PomuGroup* group, int order);
    /// A further record filled by `fill`, kept and returned (owned by the manager) unless it stays empty.
    DeletePomuGroupInfo* addDeletePomuGroupInfo(const std::function<void(DeletePomuGroupInfo*)>& fill);
    [[nodiscard]] DeletePomuGroupInfo& getCurrent() { return _current; }
    [[nodiscard]] const std::vector<std::unique_ptr<DeletePomuGroupInfo>>& getFurther() const { return _further; }

    [[nodiscard]] bool contains(PomuCell* cell) const;
    /// Counts every recorded group's deletions into the map (the current record first).
    void aggregate(PomuCountMap& map, bool allowTappedSuper) const;
    /// Some recorded group hits the boss.
    [[nodiscard]] bool checkHitBoss(PomuBoss* boss) const;
    void forEachGroup(const std::function<void(PomuGroup*)>& fn) const;
    void forEachGroup(const std::function<void(PomuGroup*, PomuCell*)>& fn) const;
    void forEachCell(const std::function<void(PomuCell*)>& fn) const;

  private:
    DeletePomuGroupInfo _current;
    std::vector<std::unique_ptr<DeletePomuGroupInfo>> _further;
    bool _isClearBonus = false;
    PomuBoss* _damagedBoss = nullptr;
    bool _scoreValid = false;
    int _gimmickScore = 50;
};

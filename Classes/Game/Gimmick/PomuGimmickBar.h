#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <vector>

/// Kaminari okoshi, the rice-cracker bar (5211-5218 along leftFront, 5221-5228 along rightFront, 2 to 9
/// cells): one segment object per covered cell; each segment is knocked out on its own and at the end of the
/// move throws two small crackers (5210) onto the board. The small cracker is a one-cell gimmick of this
/// class.
class PomuGimmickKaminariOkoshi : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    using PomuGimmick::setSsbpData;
    static constexpr int SMALL_CRACKER = 5210;

    /// `value` + 1 is the segment variant: 1 first, 2 middle, 3 last.
    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId value) override;
    bool initWithGimmickForImageOnly(GimmickId id, int pomuId) override;
    /// Open unless a cover that blocks without being deletable lies over it.
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return true;
    }
    /// A segment counts its mission now and stays until its pop; the small cracker goes as a plain gimmick.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// The bar's file, never an event or dinner variant.
    void setSsbpData(EAnimeType type) override;

    /// A hit segment's end of move: delete motion, two crackers thrown at cells the board offers, then it
    /// leaves; fn once at the end (at once when it was not hit).
    void playPop(std::function<void()> fn);
    [[nodiscard]] bool isPopReady() const { return _isPopReady; }
    /// The bar's cells, first cell first; empty before the board set the first cell.
    [[nodiscard]] std::vector<PomuCell*> getKaminariOkoshiCellList() const;
    void setFirstCell(PomuCell* cell) { _firstCell = cell; }
    [[nodiscard]] PomuCell* getFirstCell() const { return _firstCell; }
    [[nodiscard]] int getLength() const { return _length; }
    [[nodiscard]] int getSegmentVariant() const { return _segmentVariant; }

  private:
    [[nodiscard]] bool isSegment() const { return getGimmickId() != SMALL_CRACKER; }
    /// Mission event, hidden, off its cell.
    void removalStep();

    int _length = 0;
    PomuCell* _firstCell = nullptr;
    int _segmentVariant = 1;
    bool _isRightFront = false;
    bool _isPopReady = false;
    int _animFileId = -1;
};

/// Cream eclair (2102-2109 along leftFront, 2112-2119 along rightFront, 2 to 9 cells): one segment per cell,
/// each with a dab of cream; hits take the creams one by one, and the whole eclair goes at once with its last
/// cream, counted once as 2101.
class PomuGimmickCreamEclair : public PomuGimmick
{
  public:
    using PomuBase::playPomuAnime;
    using PomuBase::playPomuTap;
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    using PomuGimmick::setSsbpData;
    static constexpr int MISSION_ID = 2101;

    /// `value` + 1 is the segment variant; the segment's cream comes with it.
    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId value) override;
    void updateLocalZOrder(int base) override;
    /// The segment's cream goes at once.
    void playDamage(int hits, int delayFrames, PomuCell* cell) override;
    /// Every cream of the eclair is gone or targeted.
    [[nodiscard]] bool isDeleteTarget() const override;
    void setDeleteTarget() override;
    void resetTargetedCount() override;
    void resetPosition() override;
    void playPomuAnime(EAnimeType type, int loop, int startFrame, int endFrame) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// 2101 once, on the hit that leaves the eclair without cream.
    void decrementCountOnDeleteFromCell() override;
    void setSsbpData(EAnimeType type) override;
    void playPomuTap(EAnimeType type) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return !_isCreamGone;
    }
    /// Takes the segment's cream; without cream it only calls fn.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;

    /// The cream goes after `delayFrames` frames; fn when this segment is done, or with the whole eclair.
    void playDeleteCream(int delayFrames, PlayEndCallback fn);
    /// The cream goes now.
    void playDeleteCream();
    /// Creams of the whole eclair still there and not targeted.
    [[nodiscard]] int getAllCreamCount() const;
    /// The bar's cells, first cell first; empty before the board set the first cell.
    [[nodiscard]] std::vector<PomuCell*> getCreamEclairCellList() const override;
    /// The cream's motion for the segment's animation type.
    void playCreamAnime(EAnimeType type);
    /// This segment's delete motion, then it leaves (the first segment raises the eclair's mission event).
    void playDeleteEclair();
    /// On the first segment, once: every segment goes.
    void playDeleteAllEclair();

    void setFirstCell(PomuCell* cell) { _firstCell = cell; }
    [[nodiscard]] PomuCell* getFirstCell() const { return _firstCell; }
    [[nodiscard]] int getLength() const { return _length; }
    [[nodiscard]] int getSegmentVariant() const { return _segmentVariant; }
    [[nodiscard]] bool isCreamGone() const { return _isCreamGone; }
    [[nodiscard]] int getCreamCount() const { return _creamCount; }
    [[nodiscard]] AnimationPlayer* getCreamPlayer() const { return _creamPlayer; }

  private:
    [[nodiscard]] PomuGimmickCreamEclair* firstSegment() const;
    [[nodiscard]] bool isFirstSegment() const { return _firstCell != nullptr && _firstCell == _cell; }
    void callPending();

    int _length = 0;
    PomuCell* _firstCell = nullptr;
    bool _wholeDeleteStarted = false;
    bool _missionTaken = false;
    PlayEndCallback _pending;
    int _segmentVariant = 1;
    int _creamCount = 1;
    bool _isRightFront = false;
    AnimationPlayer* _creamPlayer = nullptr;
    bool _isCreamGone = false;
    bool _isEclairDeleting = false;
};

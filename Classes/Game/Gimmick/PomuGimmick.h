#pragma once

#include "Game/Pomu/PomuBase.h"

/// Base of every board gimmick. Holds what the cells, searches and groups ask of a gimmick; the gimmick
/// families override these answers and add their reactions.
class PomuGimmick : public PomuBase
{
  public:
    /// A gimmick of that kind with the property-table answers, owned by reference counting; null on failure.
    static PomuGimmick* createWithGimmickId(GimmickId id);

    /// Lies in a cell's outer slot (cover, goal plate, warp) rather than its inside.
    [[nodiscard]] virtual bool isOuter() const;
    /// Stops pieces passing or standing.
    [[nodiscard]] virtual bool isBlocking() const;
    /// Moves with falling pieces.
    [[nodiscard]] virtual bool isMove() const;
    [[nodiscard]] virtual bool isWarpIn() const;
    [[nodiscard]] virtual bool isWarpOut() const;
    [[nodiscard]] virtual bool isBlockingButDeletable() const;
    /// An assortment cookie can with no cookie in it.
    [[nodiscard]] virtual bool isEmptyCan() const { return false; }
    /// A gulp cola inlet that would swallow `piece`.
    [[nodiscard]] virtual bool isPossibleGulp(const PomuBase* piece) const;
    /// Removes the gimmick after `delayFrames` frames; fn runs once at the end.
    virtual void deleteGimmick(std::function<void()> fn, int delayFrames);

    void clearCell() override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isMovable() const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void decrementCountOnDeleteFromCell() override;
    void setSsbpData(EAnimeType type) override;

  protected:
    PomuGimmick() = default;
};

#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <vector>

/// What the two families of joining sweets share: a part that the fill brings onto its matching part joins
/// it (the board moves the resident part to the cell's outer slot, the arriving part plays its act and
/// leaves, and the resident is told its partner and deleted), and the pair ends as the product in the cell.
class PomuGimmickJoiningSweet : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    void clearCell() override;
    [[nodiscard]] bool isFillableOnDeleted() const override;
    /// Plays the delete motion from the joined sweets' draw order after `frames` frames.
    void deleteProc(int frames, bool flag) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    /// A layered part not joined loses a layer; anything else goes.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// `partner` > 0: the part that arrived on this one.
    void setFlg(int partner) override;

    [[nodiscard]] bool isJoined() const { return _joined; }
    [[nodiscard]] GimmickId getPartner() const { return _partner; }

  protected:
    /// The join motion's name while joined; null leaves the base name.
    [[nodiscard]] virtual const char* getJoinedDeleteMotion() const = 0;
    /// The two layered ids that step down when hit.
    [[nodiscard]] virtual bool isLayeredPart() const = 0;

    bool _joined = false;
    GimmickId _partner = 0;
};

/// Sakura mochi family: sakura mochi 5250, leafless 5251, leaves 5252, bean paste 5253, rice cake 5254-5256
/// (one to three layers). Bean paste with rice cake makes a leafless sakura mochi, that with leaves a sakura
/// mochi.
class PomuGimmickSakuraMochi : public PomuGimmickJoiningSweet
{
  public:
    void deleteActionCallback(engine::Node* player) override;

  protected:
    [[nodiscard]] const char* getJoinedDeleteMotion() const override;
    [[nodiscard]] bool isLayeredPart() const override;
};

/// Strawberry daifuku family: strawberry daifuku 5111, strawberry 5112, daifuku 5113-5115 (one to three
/// layers); a strawberry with a daifuku makes a strawberry daifuku.
class PomuGimmickIchigoDaifuku : public PomuGimmickJoiningSweet
{
  public:
    void deleteActionCallback(engine::Node* player) override;

  protected:
    [[nodiscard]] const char* getJoinedDeleteMotion() const override;
    [[nodiscard]] bool isLayeredPart() const override;
};

/// Colourful chocolate (5161-5170 in colour pairs 5161/5162 ... 5169/5170; 5160 without a pair): breaks only
/// together with its partner; the odd member of each pair counts for mission 5160.
class PomuGimmickColorfulChocolate : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    static constexpr int MISSION_ID = 5160;

    /// Deletable when its partner is not on the board, or when the partner goes in this tap too.
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    /// Broken by a group only when its partner stands next to the same group (`taken` lists the colourful
    /// chocolates beside the group).
    [[nodiscard]] bool
    isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                           const PomuCell* gimmickCell,
                                           const std::vector<PomuGimmick*>& taken) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// Only the odd members lower mission 5160.
    void decrementCountOnDeleteFromCell() override;

    /// A gimmick of `gimmicks` is this chocolate's partner.
    [[nodiscard]] bool isDeletablePair(const std::vector<PomuGimmick*>& gimmicks) const;
    /// The partner's id; -1 for 5160.
    [[nodiscard]] GimmickId getPairGimmickId() const;
    [[nodiscard]] bool isMissionGimmick() const;

  private:
    /// A cover over the cell that blocks and cannot be broken shields the chocolate.
    [[nodiscard]] static bool isShielded(const PomuCell* cell);
    /// The partner stands in `cell`, open to a hit.
    [[nodiscard]] bool holdsPartner(const PomuCell* cell) const;
};

#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <functional>
#include <initializer_list>

/// What every character portrait shares: the character's texture on the cell map "ch_dummy" and side parts
/// that face right on an unturned board, left on a turned one, the other way round while the turn plays.
class PomuGimmickPortraitParts
{
  public:
    /// Whether a portrait playing `type` faces right.
    [[nodiscard]] static bool isFacingRight(PomuBase::EAnimeType type);
    /// The character's texture into "ch_dummy" of `player`, and each named part to `cellFormat` with "r" or
    /// "l"; parts the animation lacks are skipped.
    static void show(AnimationPlayer* player, int pomuId, PomuBase::EAnimeType type, const char* cellFormat,
                     std::initializer_list<const char*> parts);
};

/// Chocolate portrait (601): a fixed sweet cleared by a deleted group of its own character beside it; turns
/// with the board.
class PomuGimmickChocolatePortrait : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isTurnGimmick() const override { return true; }
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Base of the portraits whose character changes between moves: the board picks the next character from the
/// change index the stage row gave and calls changePomu.
class PomuGimmickPortraitChange : public PomuGimmick
{
  public:
    using PomuBase::changePomu;
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    /// The change index becomes the row's lotted-character index (999: a random pick each time).
    void setUniqueStageInfo(const StageSetMast* row) override;
    /// Shows `pomuId` from the middle of the change motion on; done once at the motion's end.
    virtual void changePomu(int pomuId, std::function<void()> done);

    [[nodiscard]] bool isTurnGimmick() const override { return true; }
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    [[nodiscard]] int getChangeIndex() const { return _changeIndex; }
    void setChangeIndex(int index) { _changeIndex = index; }

  protected:
    /// Frames into the change motion at which the new character shows.
    [[nodiscard]] virtual int getChangeFrames() const = 0;

  private:
    int _changeIndex = 0;
};

/// Chocolate portrait that changes its character (611).
class PomuGimmickChocolatePortraitChange : public PomuGimmickPortraitChange
{
  public:
    void changePartCell(EAnimeType type) override;

  protected:
    [[nodiscard]] int getChangeFrames() const override { return 15; }
};

/// Macaron portrait (2001): moves with the fill; cleared by its own character.
class PomuGimmickMacaronPortrait : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isTurnGimmick() const override { return true; }
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Macaron portrait that changes its character (2401).
class PomuGimmickMacaronPortraitChange : public PomuGimmickPortraitChange
{
  public:
    void changePartCell(EAnimeType type) override;

  protected:
    [[nodiscard]] int getChangeFrames() const override { return 23; }
};

/// Caramel portrait (4002 two layers, 4001 one): each hit by its own character peels a layer.
class PomuGimmickCaramelPortrait : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Dorayaki portrait (4501): what a dorayaki portrait maker leaves; cleared by its own character.
class PomuGimmickDorayakiPortrait : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
};

/// Dorayaki (4502): never broken from next door; the fill carries it onto a portrait maker, where it plays
/// its act motion (the delete look) and leaves.
class PomuGimmickDorayaki : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return false;
    }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Jelly portrait (1201): a cover over its cell, cleared with the piece under it when that piece is of the
/// portrait's character; the character is drawn in front of the piece.
class PomuGimmickJellyPortrait : public PomuGimmick
{
  public:
    [[nodiscard]] bool isTurnGimmick() const override { return true; }
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

  private:
    /// The own cell holds an ordinary piece of the portrait's character.
    [[nodiscard]] bool matchesPiece() const;
};

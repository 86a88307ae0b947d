#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// What the filling makers share: the gimmick id is the fill level (the first id of the range empty, the
/// last full); each hit raises it by one, a full maker takes no hits, and after the move the board has every
/// full maker pop: it throws its load onto cells of the board and falls back to empty.
class PomuGimmickFillingMaker : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    /// Below full and not under a blocking cover.
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// Below full; a cover over it is not asked.
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return !isFull();
    }
    /// One more level after `delayFrames` frames; fn once the hit's motion has ended.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;

    /// The board's pop of a full maker after the move; fn once every thrown item has landed or been dropped
    /// and the maker is empty again (at once when the maker is not ready).
    void playPop(std::function<void()> fn);
    /// Became full in this move and waits for its pop.
    [[nodiscard]] bool isPopReady() const { return _isPopReady; }
    /// Completions the stored wait callback waits for.
    [[nodiscard]] int getPopWaitCount() const { return _popWaitCount; }
    [[nodiscard]] bool isFull() const { return getGimmickId() == getFullId(); }

  protected:
    /// The empty and the full id of the maker's range.
    [[nodiscard]] virtual GimmickId getEmptyId() const = 0;
    [[nodiscard]] virtual GimmickId getFullId() const { return getEmptyId() + 3; }
    /// Frames from the pop's start to the throws.
    [[nodiscard]] virtual int getPopDelayFrames() const { return 45; }
    /// Items one pop throws.
    [[nodiscard]] virtual int getPopCount() const = 0;
    /// Completions one flying throw counts (its player's end; the drum's landing too).
    [[nodiscard]] virtual int getThrowWaits() const { return 1; }
    /// Jelly makers lay their items over cells of the jelly list without a flying player.
    [[nodiscard]] virtual bool throwsJelly() const { return false; }
    /// The character the item carries, drawn per throw; 0 for items without one.
    [[nodiscard]] virtual int drawPomuKind() { return 0; }
    /// The cell throw `i` (1 ...) aims at; null when there is none.
    [[nodiscard]] virtual PomuCell* takeTarget(int i);
    /// The flying item's motion for throw `i`.
    [[nodiscard]] virtual int getPopMotion(int i) const { return i; }
    /// What the item does to its cell; `done` (empty for most kinds) when it is in place.
    virtual void land(PomuCell* target, int pomuKind, std::function<void()> done) = 0;

  private:
    void throwFlying(int i);
    void throwJelly();

    int _popWaitCount = 0;
    bool _isPopReady = false;
};

/// Caramel maker (5280-5283): three caramels (1322).
class PomuGimmickCaramelMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 5280; }
    [[nodiscard]] int getPopCount() const override { return 3; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Ice maker (4701-4704): three ices (1302).
class PomuGimmickIceMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 4701; }
    [[nodiscard]] int getPopCount() const override { return 3; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Macaron maker (2201-2204): five macarons.
class PomuGimmickMacaronMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 2201; }
    [[nodiscard]] int getPopCount() const override { return 5; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Soft cream maker (5363-5366): five soft creams (5360); during a tutorial at five fixed cells.
class PomuGimmickSoftCreamMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 5363; }
    [[nodiscard]] int getPopCount() const override { return 5; }
    [[nodiscard]] PomuCell* takeTarget(int i) override;
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Chocolate portrait maker (5230-5233): three chocolate portraits (601) of characters drawn from the stage.
class PomuGimmickChocolatePortraitMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 5230; }
    [[nodiscard]] int getPopCount() const override { return 3; }
    [[nodiscard]] int drawPomuKind() override;
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Macaron portrait maker (5190-5193): five macaron portraits of characters drawn from the stage.
class PomuGimmickMacaronPortraitMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 5190; }
    [[nodiscard]] int getPopCount() const override { return 5; }
    [[nodiscard]] int drawPomuKind() override;
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Drum maker (41xx vertical line, 42xx horizontal line, 43xx circle; units 1 empty, 2 half, 3 full): one
/// drum of its kind after two hits.
class PomuGimmickDrumMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return getGimmickId() / 100 * 100 + 1; }
    [[nodiscard]] GimmickId getFullId() const override { return getEmptyId() + 2; }
    [[nodiscard]] int getPopDelayFrames() const override { return 20; }
    [[nodiscard]] int getPopCount() const override { return 1; }
    [[nodiscard]] int getThrowWaits() const override { return 2; }
    [[nodiscard]] int getPopMotion(int) const override { return 1; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Jelly maker (2501-2504): five jellies (301) over cells of the jelly list.
class PomuGimmickJellyMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 2501; }
    [[nodiscard]] int getPopDelayFrames() const override { return 25; }
    [[nodiscard]] int getPopCount() const override { return 5; }
    [[nodiscard]] bool throwsJelly() const override { return true; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Coffee jelly maker (2511-2514): five coffee jellies (2901).
class PomuGimmickCoffeeJellyMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 2511; }
    [[nodiscard]] int getPopDelayFrames() const override { return 25; }
    [[nodiscard]] int getPopCount() const override { return 5; }
    [[nodiscard]] bool throwsJelly() const override { return true; }
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Jelly portrait maker (5320-5323): three jelly portraits (1201) of its character's lottery index, or of
/// random lotted characters when it has none.
class PomuGimmickJellyPortraitMaker : public PomuGimmickFillingMaker
{
  protected:
    [[nodiscard]] GimmickId getEmptyId() const override { return 5320; }
    [[nodiscard]] int getPopDelayFrames() const override { return 25; }
    [[nodiscard]] int getPopCount() const override { return 3; }
    [[nodiscard]] bool throwsJelly() const override { return true; }
    [[nodiscard]] int drawPomuKind() override;
    void land(PomuCell* target, int pomuKind, std::function<void()> done) override;
};

/// Cotton candy maker (891): a source of the board's cotton candy spreading; only its idle motions are its
/// own.
class PomuGimmickCottonCandyMaker : public PomuGimmick
{
  public:
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// Colourful cotton candy maker (5300): the same for colourful cotton candy.
class PomuGimmickColorfulCottonCandyMaker : public PomuGimmickCottonCandyMaker
{
};

/// Dorayaki portrait maker (4503): a cover that, when deleted, becomes a dorayaki portrait (4501) of its
/// character.
class PomuGimmickDorayakiPortraitMaker : public PomuGimmick
{
  public:
    /// The character is the stage's lotted character of the row's index.
    void setUniqueStageInfo(const StageSetMast* row) override;
    void deleteProc(int frames, bool flag) override;
    /// The portrait takes the cell; the maker's deletion ends when it is in place.
    void deleteActionCallback(engine::Node* player) override;
    void changePartCell(EAnimeType type) override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

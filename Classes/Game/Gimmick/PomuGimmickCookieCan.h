#pragma once

#include "Game/Gimmick/PomuGimmick.h"

#include <string>
#include <vector>

/// Parfait portrait (3201-3204: one to four parfaits) over four cells: each parfait shows one of the stage's
/// characters and goes with a deleted group of that character beside the portrait; the last one takes the
/// portrait.
class PomuGimmickParfaitPortrait : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;
    static constexpr int SLOT_COUNT = 4;

    /// Deals the stage's characters to the parfaits (shuffled unless pomuId is 999) before the base setup.
    bool initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId) override;
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    /// One parfait goes: the hitting group's character, else a random one.
    void playDamage(int hits, int delayFrames, PomuCell* cell) override;
    /// Fewer than two parfaits stand, so the next hit takes the portrait.
    [[nodiscard]] bool isDeleteTarget() const override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    /// Every parfait portrait counts as 3201.
    void decrementCountOnDeleteFromCell() override;
    void changePartCell(EAnimeType type) override;

    /// Takes parfait `slot` (-1: the lowest standing, and the portrait with it) after `delayFrames` frames;
    /// done once its motion is over (with the main player on the final run, with null otherwise).
    void playDeleteParfait(int slot, int delayFrames, PlayEndCallback done);
    /// Slot `slot`'s character on the cell map "ch_dummy" of `player`.
    void changeTextureFunc(AnimationPlayer* player, int slot);
    /// Hit look (false) or delete look (true) of the base and the standing parfaits.
    void setParfaitPartVisible(bool deleting);

    /// The character of the group that hit the portrait in this move, recorded by the group scan.
    void setHitPomuId(int pomuId) { _hitPomuId = pomuId; }
    [[nodiscard]] int getHitPomuId() const { return _hitPomuId; }
    /// The character of each parfait, by slot.
    [[nodiscard]] const std::vector<int>& getPomuIds() const { return _pomuIds; }
    /// Whether parfait `slot` still stands.
    [[nodiscard]] bool isSlotStanding(int slot) const;
    [[nodiscard]] int getStandingCount() const;

  private:
    std::vector<int> _pomuIds;
    // 0 while the slot's parfait stands, -1 once gone or never there.
    std::vector<int> _slots;
    int _hitPomuId = 0;
};

/// Cookie can (1101) over four cells: every hit from next door takes one of its 15 cookies, which flies
/// off; the last one takes the can.
class PomuGimmickCookieCan : public PomuGimmick
{
  public:
    using PomuGimmick::isDeletableOnNeighborPomuDeletedNormal;

    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    /// `hits` cookies go, three frames apart.
    void playDamage(int hits, int delayFrames, PomuCell* cell) override;
    /// Every cookie left goes, then the can.
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

    /// Takes `count` cookies after `delayFrames` frames; done at the end of the delete motion.
    void playDeleteCookie(int count, int delayFrames, PlayEndCallback done);
    /// Cookie number `cookie` flies off (only while the delete motion plays).
    void playDeleteCookie(int cookie);
    /// Cookies still in the can.
    [[nodiscard]] int getRemainingCount() const { return getTargetMax(); }

  protected:
    /// Cookies of a full can.
    [[nodiscard]] virtual int getCookieCapacity() const { return 15; }
    /// The number of the first cookie a hit takes.
    [[nodiscard]] virtual int getFirstTakenCookie() const;
    [[nodiscard]] virtual bool isLastCookie(int cookie) const { return cookie == getCookieCapacity(); }
    /// The number the can shows after cookie `cookie` went.
    [[nodiscard]] virtual int getCountAfter(int cookie) const { return getCookieCapacity() - cookie; }
    /// A part of the can: "gi_%05d_" + stem + "_" + tail.
    [[nodiscard]] virtual std::string part(const std::string& stem, const char* tail) const;
    /// A cookie's part: stem "cookie_%02d".
    [[nodiscard]] std::string cookiePart(int cookie, const char* tail) const;
    /// Whether a taken cookie's hit part is hidden as it flies.
    [[nodiscard]] virtual bool hidesTakenCookie() const { return true; }
    /// Data of the flying cookies.
    [[nodiscard]] virtual std::string getFlyingCookieData() const;
    /// Draws the character where a cookie carries one.
    virtual void decorateCookie(AnimationPlayer*, int) {}
    /// Shows `value` in the can's count part of `player`.
    virtual void showCount(AnimationPlayer* player, int value);
    [[nodiscard]] virtual const char* getCountPart() const { return "cookie_num_15"; }
    /// The hit look of the delete motion with the last `shown` cookies in the can.
    void showHitCookies(int shown);
};

/// Portrait cookie can (2301): ten cookies, taken only by deleted groups of its own character; the tenth
/// shows that character.
class PomuGimmickCookieCanPortrait : public PomuGimmickCookieCan
{
  public:
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                              const PomuCell* gimmickCell) const override;
    void changePartCell(EAnimeType type) override;
    /// The can's character on the cell map "ch_dummy" of `player`.
    void changeTextureFunc(AnimationPlayer* player);

  protected:
    [[nodiscard]] int getCookieCapacity() const override { return 10; }
    [[nodiscard]] std::string part(const std::string& stem, const char* tail) const override;
    [[nodiscard]] bool hidesTakenCookie() const override { return false; }
    [[nodiscard]] std::string getFlyingCookieData() const override { return "gi_02301"; }
    void decorateCookie(AnimationPlayer* player, int cookie) override;
    void showCount(AnimationPlayer* player, int value) override;
    [[nodiscard]] const char* getCountPart() const override { return "cookie_num"; }
};

/// Assortment cookie can (5350): empty until the fill brings cookies twice (half, then full); only full
/// can it be hit, and then it empties like a cookie can.
class PomuGimmickAssortmentCookieCan : public PomuGimmickCookieCan
{
  public:
    using PomuGimmickCookieCan::isDeletableOnNeighborPomuDeletedNormal;
    enum EFill : int { EMPTY = 0, HALF = 1, FULL = 2 };

    [[nodiscard]] bool isDeletable(const PomuCell*) const override { return _fill > HALF; }
    [[nodiscard]] bool isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                              const PomuCell*) const override
    {
        return _fill > HALF;
    }
    [[nodiscard]] bool isEmptyCan() const override { return _fill < FULL; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType type) override;

    /// `cookies` arrive: the can fills one step and holds every cookie put in so far; a full can takes
    /// nothing. Returns whether it was half full (or full) before.
    bool assortment(int cookies);
    /// Plays the filling look of the current step.
    void updateCookie();
    /// Share of the cookies left, in percent (half full: 50; empty: 0, 100 as a picture).
    [[nodiscard]] int getCookiePercent() const;
    [[nodiscard]] EFill getFill() const { return _fill; }
    [[nodiscard]] int getTotalCookies() const { return _total; }

  protected:
    [[nodiscard]] int getFirstTakenCookie() const override;
    [[nodiscard]] bool isLastCookie(int) const override { return getRemainingCount() < 1; }
    [[nodiscard]] int getCountAfter(int) const override { return getRemainingCount(); }
    [[nodiscard]] const char* getCountPart() const override { return "cookie_num_8"; }

  private:
    /// Cookies drawn in the can (0-15).
    [[nodiscard]] int getShownCookies() const { return getCookiePercent() * 15 / 100; }

    EFill _fill = EMPTY;
    int _total = 0;
};

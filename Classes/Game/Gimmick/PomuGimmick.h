#pragma once

#include "Game/Pomu/PomuBase.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// Base of every board gimmick. Answers the board's questions from the gimmick property table and the few
/// fixed id sets the table does not carry, and plays the shared delete, change and return flows; the
/// gimmick families override these answers and add their reactions. Every id without a class of its own is a
/// plain PomuGimmick.
class PomuGimmick : public PomuBase
{
  public:
    // Motion kinds of the gimmicks beyond the piece's own.
    static constexpr EAnimeType ANIME_ACT = static_cast<EAnimeType>(62);
    static constexpr EAnimeType ANIME_BACK = static_cast<EAnimeType>(63);
    static constexpr EAnimeType ANIME_RETURN = static_cast<EAnimeType>(64);
    static constexpr EAnimeType ANIME_SWITCH = static_cast<EAnimeType>(65);
    static constexpr EAnimeType ANIME_CHANGE_TURN = static_cast<EAnimeType>(66);
    static constexpr EAnimeType ANIME_CHANGE_WAIT = static_cast<EAnimeType>(67);
    static constexpr EAnimeType ANIME_CHANGE_STOP = static_cast<EAnimeType>(68);
    static constexpr EAnimeType ANIME_WALL_DOWN = static_cast<EAnimeType>(69);
    static constexpr EAnimeType ANIME_WALL_POP = static_cast<EAnimeType>(70);
    static constexpr EAnimeType ANIME_WALL_STAY = static_cast<EAnimeType>(71);
    static constexpr EAnimeType ANIME_HIT = static_cast<EAnimeType>(74);

    /// Frames a flying grain, star or scone takes to reach its cell.
    static constexpr int FLY_FRAMES = 42;

    // Creation through the factory; each object is owned by reference counting, null when it cannot be made.
    /// A gimmick of that kind with pomu id 0 and inside id 0.
    static PomuGimmick* createWithGimmickId(GimmickId id);
    /// A gimmick of that kind carrying a character (portraits) and an inside gimmick (boxes).
    static PomuGimmick* createWithVariables(GimmickId id, int pomuId, GimmickId insideId);
    /// A picture of the gimmick for lists, dialogs and headers; never placed on the board.
    static PomuGimmick* createWithGimmickForImageOnly(GimmickId id);
    static PomuGimmick* createWithGimmickForImageOnly(GimmickId id, int pomuId);

    using engine::Node::init;
    /// Takes the id and re-reads the hits a move must deal before the gimmick is a delete target.
    void init(GimmickId id);

    virtual bool initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId);
    virtual bool initWithGimmickForImageOnly(GimmickId id, int pomuId);
    /// May be moved by a shuffle.
    [[nodiscard]] virtual bool isShuffleable() const;
    /// Swallows falling pieces (warp entry).
    [[nodiscard]] virtual bool isWarpIn() const { return false; }
    /// Releases swallowed pieces (warp exit).
    [[nodiscard]] virtual bool isWarpOut() const { return false; }
    [[nodiscard]] virtual bool isTurnGimmick() const { return false; }
    /// Hit when an ordinary piece of `pomuId` next to it is deleted at `deletedCell`.
    [[nodiscard]] virtual bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                                      const PomuCell* gimmickCell) const;
    /// The same asked by a scan that already took `taken` gimmicks.
    [[nodiscard]] virtual bool isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                                      const PomuCell* gimmickCell,
                                                                      const std::vector<PomuGimmick*>& taken) const;
    /// A hit that deletes the gimmick or peels one layer after `delayFrames` frames; fn runs once at the end.
    virtual void deleteGimmick(std::function<void()> fn, int delayFrames);
    /// Removal by the board's removal step; plain gimmicks ignore it and never call back.
    virtual void removeGimmick(std::function<void()> fn, int value);
    /// Plays the act motion, then fn, then leaves the cell.
    virtual void actionAnimation(std::function<void()> fn);
    virtual void setFlg(int value);
    /// Growth motion once; fn at its end.
    virtual void playGrowth(std::function<void()> fn);
    /// Idle motion once; fn at its end.
    virtual void playWait(std::function<void()> fn);
    /// Act motion once, then idle; fn at the act's end.
    virtual void playAction(std::function<void()> fn);
    /// Resolves an id drawn at creation (random kinds); other ids unchanged.
    [[nodiscard]] virtual GimmickId convertGimmickId(GimmickId id);

    // Skewers and bars. The cells and the group scans ask these of any gimmick; the skewer and bar families
    // answer them, every other gimmick belongs to none.
    /// The cell of the stick this part of a skewer belongs to; null for no skewer.
    [[nodiscard]] virtual PomuCell* getManagerCell() const { return nullptr; }
    virtual void setManagerCell(PomuCell*) {}
    /// The stick cell, then the cells of its balls outward; empty for no skewer.
    [[nodiscard]] virtual std::vector<PomuCell*> getDangoCellList() const { return {}; }
    /// Balls left on the skewer.
    [[nodiscard]] virtual int getDangoCount() const { return 0; }
    /// The outermost ball's cell, the stick's when no ball is left; null for no skewer.
    [[nodiscard]] virtual PomuCell* getTopDangoCell() const { return nullptr; }
    /// The cells of the whole cream eclair bar this segment belongs to, first cell first; empty for anything
    /// but an eclair.
    [[nodiscard]] virtual std::vector<PomuCell*> getCreamEclairCellList() const { return {}; }
    /// The creeping growth (type 56) rather than the splash of playGrowth; fn at its end.
    virtual void playGrowth2(std::function<void()> fn);

    // Property-table answers for the gimmick's own id.
    /// Lies in a cell's outer slot (cover, goal plate, warp) rather than its inside.
    [[nodiscard]] virtual bool isOuter() const;
    /// Stops pieces passing or standing.
    [[nodiscard]] virtual bool isBlocking() const;
    [[nodiscard]] virtual bool isBlockingButDeletable() const;
    /// Moves with falling pieces.
    [[nodiscard]] virtual bool isMove() const;
    [[nodiscard]] bool isDeletableGimmick() const;
    /// The same two answers of the outer gimmick of the gimmick's cell; false without one.
    [[nodiscard]] bool isOuterBlocking() const;
    [[nodiscard]] bool isOuterBlockingButDeletable() const;
    /// An assortment cookie can with no cookie in it.
    [[nodiscard]] virtual bool isEmptyCan() const { return false; }
    /// A gulp cola inlet that would swallow `piece`.
    [[nodiscard]] virtual bool isPossibleGulp(const PomuBase* piece) const;
    [[nodiscard]] bool isImageOnly() const { return _imageOnly; }
    /// The kind a box (221) was created to hold; 0 for every other gimmick.
    [[nodiscard]] GimmickId getStoredInsideGimmickId() const { return _insideGimmickId; }

    // Change flows; each ends in its completion, called once.
    /// Delete motion after `delayFrames` frames, then the gimmick becomes `newId` in place.
    void changeGimmick(GimmickId newId, int pomuId, int delayFrames, std::function<void()> fn);
    /// Return motion after `delayFrames` frames, then the gimmick is `id` again.
    void returnOriginalGimmick(GimmickId id, std::function<void()> fn, int delayFrames);
    /// Change motion after `delayFrames` frames, then the gimmick is `id`.
    void switchGimmick(GimmickId id, std::function<void()> fn, int delayFrames);
    /// Delete motion after `delayFrames` frames, then the board puts that special piece on the cell and the
    /// gimmick leaves.
    void changeSuperPomu(GimmickId superPomuId, int delayFrames, std::function<void()> fn);

    /// Gives `player` the animation data of gimmick `id` (event and dinner variants first).
    void setSsbpData(AnimationPlayer* player, GimmickId id);
    /// Data key the main player took last.
    [[nodiscard]] const std::string& getSsbpDataKey() const { return _ssbpDataKey; }

    void clearCell() override;
    void playPomuUnselectable() override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isMovable() const override;
    [[nodiscard]] bool isFillable() const override;
    [[nodiscard]] bool isFillableOnDeleted() const override;
    void playActiveSkillAnime(SkillType type, int a, std::function<void()> fn, int b, int c) override;
    void deleteActionCallback(engine::Node* player) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    [[nodiscard]] bool isFgPlayerNeeded() const override;
    void decrementCountOnDeleteFromCell() override;
    void setSsbpData(EAnimeType type) override;

    /// Layered ids whose hit peels one layer (the cell stays occupied).
    [[nodiscard]] static bool isLayeredId(GimmickId id);
    /// Data key of gimmick `id` on the current map: event, then dinner variant, else "gi_%05d".
    [[nodiscard]] static std::string resolveSsbpDataKey(GimmickId id);

    /// Hides a named part of a player.
    static void hidePart(AnimationPlayer* player, const char* part);
    /// Takes the sprite of a named part out of a player.
    static void removePartSprite(AnimationPlayer* player, const char* part);
    /// Offset of a named part inside a player in pixels; false when the player has no such part.
    static bool getPartOffset(AnimationPlayer* player, const char* part, engine::Vec2& offset);

    PomuGimmick() = default;

  protected:
    /// A box's content changes (a countdown run out).
    void setStoredInsideGimmickId(GimmickId id) { _insideGimmickId = id; }
    /// Keeps the gimmick alive to the end of the frame when a step may take it off the board.
    void keepAliveThisFrame()
    {
        retain();
        autorelease();
    }
    /// Hides the parts a jelly-like cover does not draw over its piece.
    void hideJellyCoverParts();
    /// Motion name from a printf format into the name buffer.
    const std::string& formatAnmName(const char* format, ...);
    /// The common delete start with `step` as the deleting callback in place of the default removal.
    void deleteCommonPreProcWith(std::function<void()> step);
    /// Lowers the stage's mission count of `missionId` by one.
    static void takeMissionCount(GimmickId missionId);
    /// Delete-mission event of this gimmick counted as `missionId`, with no character or boss.
    void dispatchMissionAs(GimmickId missionId);
    /// The neighbour of `cell` on side `direction` (1 back ... 6 left back); null off the board.
    [[nodiscard]] static PomuCell* neighbor(const PomuCell* cell, int direction);
    /// A separate animation player with the data of gimmick `dataId`, added to `parent` at `position`.
    AnimationPlayer* makeEffectPlayer(GimmickId dataId, engine::Node* parent, const engine::Vec2& position);
    /// Plays `motion` once on a separate player; onEnd at its end (after a fixed wait when the motion is missing).
    static void playOnPlayer(AnimationPlayer* player, const std::string& motion, std::function<void()> onEnd);
    /// Runs `step` for a delivery to a gimmick that stays on its cell, one delivery after another: `step` gets
    /// the function that ends it, which runs `fn` and starts the next waiting delivery.
    void runDeliveryInTurn(std::function<void(std::function<void()>)> step, std::function<void()> fn);
    /// Deletion of a gimmick that bursts onto two other cells when the board pops it: `removal` runs as its
    /// deleting step, and `ready` is set once the delay has passed.
    void deleteForPop(std::function<void()> fn, int delayFrames, std::function<void()> removal, bool& ready);
    /// The pop of a gimmick made ready by deleteForPop (`fn` at once when it is not): the delete motion plays and
    /// `launch` sends piece 1 and 2 from `layer` to a changeable cell each, ending with doWaitCallback; `fn` runs
    /// and the gimmick leaves the board after the motion and both pieces.
    void popOntoTwoCells(std::function<void()> fn, bool& ready,
                         const std::function<void(int, PomuCell*, engine::Node*)>& launch);

  private:
    // The shared frame of the change flows: idle now, `motion` after the delay, `onChange` at its end.
    void playChangeFlow(EAnimeType motion, int delayFrames, bool deleteSound, std::function<void()> onChange);

    void startNextDelivery();

    // Deliveries wait here while an earlier one still plays, since a delivery keeps its completion in the
    // piece's single wait and deleting slots.
    std::deque<std::pair<std::function<void(std::function<void()>)>, std::function<void()>>> _deliveries;
    bool _deliveryPlaying = false;
    bool _imageOnly = false;
    GimmickId _insideGimmickId = 0;
    std::string _ssbpDataKey;
};

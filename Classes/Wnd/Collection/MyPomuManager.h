#pragma once
// The companion slots of the collection window and the in-the-set badges of
// the book page: which character stands in which slot, the drag steps that
// fill, replace, swap and empty slots, and the automatic choice. Edits go to
// the window through "event_EditPmlstMyPomu"; the manager sends nothing.
// Main thread only.

#include "Game/Pomu/PomuBase.h"
#include "Wnd/Collection/PomuStatusBox.h"

#include "engine/RefPtr.h"
#include "engine/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class AnimationPlayer;
class Pomu;

namespace engine {
class Node;
class Touch;
} // namespace engine

/// One slot: its character, its players and its status box.
class _PomuBoxData
{
  public:
    /// statusPlayer null: a book badge record without a status box.
    _PomuBoxData(Pomu* pomu, AnimationPlayer* slotPlayer, AnimationPlayer* statusPlayer, AnimationPlayer* effectPlayer);
    virtual ~_PomuBoxData() = default;
    /// The box shows the slot's character; the empty-slot effect goes.
    void refreshStatus();
    /// The slot shows nothing: invalid character, empty box, empty-slot effect.
    void hideStatus();

    engine::RefPtr<Pomu> pomu;
    AnimationPlayer* slotPlayer = nullptr;
    AnimationPlayer* effectPlayer = nullptr;
    std::unique_ptr<PomuStatusBox> statusBox;
};

/// The in-the-set badge of one book image.
class _MyPomuData : public _PomuBoxData
{
  public:
    _MyPomuData(Pomu* pomu, AnimationPlayer* cellPlayer);
    void setMyPomu();
    void unsetMyPomu();
    [[nodiscard]] bool isShown() const { return _shown; }

  private:
    const char* _badgePart = "ui_badge_attendant";
    bool _shown = false;
};

class MyPomuManager
{
  public:
    /// The hide kind of an unused slot.
    static constexpr PomuBase::EAnimeType HIDE_ANIME = static_cast<PomuBase::EAnimeType>(45);
    /// Sounds of a drop and of a removal.
    static constexpr int SE_SET = 98;
    static constexpr int SE_REMOVE = 99;

    MyPomuManager();
    virtual ~MyPomuManager();
    MyPomuManager(const MyPomuManager&) = delete;
    MyPomuManager& operator=(const MyPomuManager&) = delete;

    /// Used slots.
    [[nodiscard]] virtual int getMyPomuCount() const { return _count; }
    virtual void setMyPomuCount(int count) { _count = count; }

    /// The set area of the room view (world points).
    void makeOtomosetAreaRect();
    [[nodiscard]] const engine::Rect& getSetArea() const { return _setArea; }
    /// Keeps id - 1 for formation ids 1 to 4, else 0.
    void setFormationId(int formationId);
    [[nodiscard]] int getFormationRow() const { return _formationRow; }

    // Book badges.
    void clearManageData();
    void addPomu(Pomu* image, AnimationPlayer* cellPlayer);
    void setMyPomuBadge(int pomuId);
    void clearMyPomuBadge();
    [[nodiscard]] bool isMyPomu(int pomuId) const;

    // Slots.
    void addMyPomuBox(Pomu* pomu, AnimationPlayer* slotPlayer, AnimationPlayer* statusPlayer,
                      AnimationPlayer* effectPlayer);
    void clearMyPomu();
    void addMyPomu(int pomuId);
    void changeMyPomu(int oldId, int newId);
    /// The used slot's node showing the id, only for a character I own; else null.
    [[nodiscard]] Pomu* getMyPomu(int pomuId) const;
    /// Index among all boxes, or the capacity when absent.
    [[nodiscard]] int getMyPomuIndex(int pomuId) const;
    [[nodiscard]] int getMyPomuIndex(const engine::Node* node) const;
    [[nodiscard]] std::vector<int> getMyPomuIdList() const;
    void refreshMyPomuStatus(int pomuId);
    void refreshMyPomuStatus(const engine::Node* node);
    void setBtnEnabled(bool enabled);
    /// The best-scoring characters fill the slots; false when the set already was that.
    bool setOmakase();
    /// Whether the world rectangle meets the slot's 160 x 114 hit box.
    [[nodiscard]] bool isIntersectsMyPomu(const engine::Rect& rect, const _PomuBoxData* box) const;
    [[nodiscard]] int getCapacity() const { return static_cast<int>(_boxes.size()); }
    [[nodiscard]] _PomuBoxData* getBox(int index) const;
    [[nodiscard]] Pomu* getDropTarget() const { return _dropTarget; }

    // Drag steps.
    void onPomuTouchBegan();
    void onPomuTouchMoved(engine::Touch* touch, Pomu* dragged);
    void onPomuTouchEnded(int draggedId);
    void onMyPomuTouchBegan(Pomu* node);
    void onMyPomuTouchMoved(engine::Touch* touch);
    void onMyPomuTouchEnded();

    // Slot animations.
    using Kinds = void (*)(int, PomuBase::EAnimeType&, PomuBase::EAnimeType&, PomuBase::EAnimeType&);
    void playMyPomuAnime(Pomu* node, Kinds kinds, bool loop, const std::function<void()>& fn);
    void playMyPomuAnime(Kinds kinds, bool loop);
    void playMyPomuSet(Pomu* node);
    void playMyPomuStop(Pomu* node);
    void playMyPomuStop();
    void playMyPomuSelect(Pomu* node);
    void playMyPomuInvisible(Pomu* node);
    void playMyPomuWait();
    void playMyPomuHide(Pomu* node);

  private:
    [[nodiscard]] int indexOfBox(const Pomu* node) const;

    int _count = 0;
    engine::Rect _setArea;
    std::map<int, std::unique_ptr<_MyPomuData>> _badges;
    std::vector<std::unique_ptr<_PomuBoxData>> _boxes;
    Pomu* _dropTarget = nullptr;
    Pomu* _draggedSlot = nullptr;
    int _formationRow = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

#pragma once
// The character book of the collection window: every character on double
// pages of eight (two halves of four), turned by flicks, the arrow areas and
// the page slider. Book images are where companion drags start. Pages are
// 0-based here. Main thread only.

#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Collection/CollectionBook.h"
#include "UI/Player/SS5Menu.h"

#include "engine/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnimationPartSprite;
class Pomu;
class PomuListWnd;

namespace engine {
class Touch;
}

/// Four cells of the book: entries start .. start + 3 of the window's character list.
class PmlistBookHalf
{
  public:
    PmlistBookHalf(PomuListWnd* wnd, AnimationPlayer* half, int start, bool interactive);
    ~PmlistBookHalf();
    PmlistBookHalf(const PmlistBookHalf&) = delete;
    PmlistBookHalf& operator=(const PmlistBookHalf&) = delete;

    /// A book image of the character; owned by reference counting.
    Pomu* makePomuImg(int pomuId, bool interactive);
    void setButtonsEnabled(bool enabled);
    [[nodiscard]] const std::vector<engine::RefPtr<Pomu>>& getImages() const { return _images; }
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _player; }

    /// The cell parts in cell order.
    static constexpr int CELL_NUMBERS[4] = {1, 2, 5, 6};

  private:
    void makeCell(AnimationPlayer* cell, int index, bool interactive);

    AnimationPlayer* _player = nullptr;
    PomuListWnd* _wnd = nullptr;
    std::vector<engine::RefPtr<Pomu>> _images;
    std::vector<AnimationPartSprite*> _buttons;
};

class PmlistBook : public CollectionBook
{
  public:
    /// Null when the book cannot be made.
    static PmlistBook* createWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    ~PmlistBook() override;
    bool initWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    void make() override;
    void make(int a, int b, const std::string& animation, const std::function<void()>& fn) override;
    /// Page count from the window's character list.
    void setPageNum();
    void clear() override;
    void enabledLevelUpButton(bool enabled);

    [[nodiscard]] bool isFlipping() const override { return _halves[2] != nullptr; }
    [[nodiscard]] PmlistBookHalf* getHalf(int index) const { return _halves[index].get(); }
    [[nodiscard]] const std::vector<AnimationPartSprite*>& getButtonList() const { return _buttons; }

  private:
    PmlistBook() : CollectionBook("anm_book_flip_2") {}

    std::unique_ptr<PmlistBookHalf> _halves[4];
};

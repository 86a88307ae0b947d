#pragma once
// The character book of the collection window: every character on double
// pages of eight (two halves of four), turned by flicks, the arrow areas and
// the page slider. Book images are where companion drags start. Pages are
// 0-based here. Main thread only.

#include "UI/Player/AnimationPlayer.h"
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

class PmlistBook : public AnimationPlayer
{
  public:
    /// Entries of a double page.
    static constexpr int PAGE_ENTRIES = 8;
    /// Sideways travel (points) a flick needs to turn the page.
    static constexpr float FLICK_DISTANCE = 100.0f;
    static constexpr int SE_FLIP = 102;

    /// Null when the book cannot be made.
    static PmlistBook* createWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    ~PmlistBook() override;
    bool initWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    void initWithPage(int page);
    /// The resting current page.
    void make();
    /// A page between a and b (a == b: resting) playing the animation, fn at its end.
    void make(int a, int b, const std::string& animation, const std::function<void()>& fn);
    void flipPage(engine::Touch* touch);
    void gotoNextPage();
    void gotoPrevPage();
    void gotoPageRapid(int page);
    /// Page count from the window's character list.
    void setPageNum();
    void clear();
    void enabledLevelUpButton(bool enabled);
    void setVisible(bool visible) override;

    [[nodiscard]] int getCurrentPage() const { return _page; }
    [[nodiscard]] int getPageCount() const { return _pageCount; }
    [[nodiscard]] AnimationPlayer* getPagePlayer() const { return _pagePlayer.get(); }
    [[nodiscard]] bool isFlipping() const { return _halves[2] != nullptr; }
    [[nodiscard]] PmlistBookHalf* getHalf(int index) const { return _halves[index].get(); }
    [[nodiscard]] const std::vector<AnimationPartSprite*>& getButtonList() const { return _buttons; }

  private:
    PmlistBook() = default;
    void dropPage();

    AnimationPlayer* _target = nullptr;
    engine::RefPtr<AnimationPlayer> _pagePlayer;
    PomuListWnd* _wnd = nullptr;
    std::unique_ptr<PmlistBookHalf> _halves[4];
    int _page = 0;
    int _pageCount = 1;
    std::vector<AnimationPartSprite*> _buttons;
};

#pragma once
// What the collection window's two books share: a double page of eight entries
// on its own page player, turned by a flick, by the arrows at its sides or
// straight to a page from the window's slider, with the page sound. Each book
// lays out its own halves and names its own page-turn animations. Main thread
// only.

#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"

#include "engine/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnimationPartSprite;
class PomuListWnd;

namespace engine {
class Touch;
}

class CollectionBook : public AnimationPlayer
{
  public:
    /// Entries of a double page.
    static constexpr int PAGE_ENTRIES = 8;
    /// Sideways travel (points) a flick needs to turn the page.
    static constexpr float FLICK_DISTANCE = 100.0f;
    static constexpr int SE_FLIP = 102;

    /// The resting current page.
    virtual void make() = 0;
    /// A page between a and b (a == b: resting) playing the animation, fn at its end.
    virtual void make(int a, int b, const std::string& animation, const std::function<void()>& fn) = 0;
    /// True while a page turn shows.
    [[nodiscard]] virtual bool isFlipping() const = 0;

    /// Shows the page, resting.
    void initWithPage(int page);
    /// Forgets the entry halves of the page shown.
    virtual void clear() = 0;
    void flipPage(engine::Touch* touch);
    void gotoNextPage();
    void gotoPrevPage();
    void gotoPageRapid(int page);
    void setVisible(bool visible) override;

    [[nodiscard]] int getCurrentPage() const { return _page; }
    [[nodiscard]] int getPageCount() const { return _pageCount; }
    [[nodiscard]] AnimationPlayer* getPagePlayer() const { return _pagePlayer.get(); }

  protected:
    /// The page-turn animations are "<file>/book_flip_turn" and "<file>/book_flip_return".
    explicit CollectionBook(std::string flipFile) : _flipFile(std::move(flipFile)) {}
    /// Drops the page player shown, its buttons and its halves.
    void dropPage();
    /// Puts a new page player on the target playing the animation held at its first frame; fn runs at the
    /// next frame after its end (the end rebuilds the page, which drops this player). False when it cannot be
    /// made.
    bool openPagePlayer(const std::string& animation, const std::function<void()>& fn);
    /// During a turn the page counts show nothing.
    void blankTurnNumbers();
    /// The side arrows of the resting page: shown where a page lies that way, each a button turning to it.
    void makePageArrows(const std::weak_ptr<bool>& alive);

    AnimationPlayer* _target = nullptr;
    engine::RefPtr<AnimationPlayer> _pagePlayer;
    PomuListWnd* _wnd = nullptr;
    int _page = 0;
    int _pageCount = 1;
    std::vector<AnimationPartSprite*> _buttons;

  private:
    [[nodiscard]] std::string turnAnimation() const { return _flipFile + "/book_flip_turn"; }
    [[nodiscard]] std::string returnAnimation() const { return _flipFile + "/book_flip_return"; }

    std::string _flipFile;
};

#pragma once
// The background book of the collection window: my room backgrounds, eight to
// a double page. A tap opens a background's detail; a drag up into the room
// view makes it the room. Pages are 0-based and start at 0 every visit. Main
// thread only.

#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Collection/CollectionBook.h"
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

/// Four background cells: entries start .. start + 3 of the window's background list.
class BgListBookHalf
{
  public:
    BgListBookHalf(PomuListWnd* wnd, AnimationPlayer* half, int start);
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _player; }

  private:
    AnimationPlayer* _player = nullptr;
    std::vector<AnimationPartSprite*> _buttons;
};

class BgListBook : public CollectionBook
{
  public:
    /// Side of a cell's hit square (points).
    static constexpr float CELL_HIT_SIZE = 110.0f;

    /// Null when the book cannot be made.
    static BgListBook* createWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    ~BgListBook() override;
    bool initWithPlayer(AnimationPlayer* target, PomuListWnd* wnd);
    void make() override;
    void make(int a, int b, const std::string& animation, const std::function<void()>& fn) override;
    void setPageNum();
    void clear() override;
    /// The background under the world point, or -1.
    [[nodiscard]] int getBackgroundId(const engine::Vec2& location);
    [[nodiscard]] int getBackgroundId(engine::Touch* touch);

    [[nodiscard]] bool isFlipping() const override { return _halves[2] != nullptr; }
    [[nodiscard]] BgListBookHalf* getHalf(int index) const { return _halves[index].get(); }
    /// The hit squares are kept for the rest of the run; a test with another layout forgets them.
    static void resetHitRects();

  private:
    BgListBook() : CollectionBook("anm_book_flip_bg") {}

    std::unique_ptr<BgListBookHalf> _halves[4];
    int _pressedId = -1;
};

#pragma once
// The book's detail dialog of a character I own: the detail, plus the level-up
// button with its price (normal, or halved during the level-up sale), the
// level-up confirmation and the dialog after it, which reappear while the
// character can still level up. It refreshes after a gardening step, closes
// when tutorial 501 starts and dispatches "event_CloseDialogPomuDetail" when it
// has closed.

#include "Dialog/Collection/PmlistDetailDialogBase.h"

class PmlistDetailDialog : public PmlistDetailDialogBase
{
  public:
    /// The tutorial the detail closes for.
    static constexpr int TUTORIAL_CLOSES_DETAIL = 501;
    /// Tutorial steps pointing at the close button, the level-up button and the dialog's frame.
    static constexpr int TUTORIAL_FOCUS_CLOSE = 1001;
    static constexpr int TUTORIAL_FOCUS_LEVEL_UP = 4101;
    static constexpr int TUTORIAL_FOCUS_FRAME = 4401;

    /// Null when the build fails. Without a page mode both page buttons are hidden.
    static PmlistDetailDialog* createWithPomuId(int pomuId);
    static PmlistDetailDialog* createWithPomuId(int pomuId, int pageMode);
    bool initWithPomuId(int pomuId) override;
    virtual bool initWithPomuId(int pomuId, int pageMode);

    /// Opens the level-up confirmation and follows its close code.
    void openLevelUpConfirmDialog(int pomuId);
    /// The level-up button and the price cells of the character's state.
    void updateLevelUpButton();
    [[nodiscard]] bool isHalfPrice() const { return _halfPrice; }

    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

  protected:
    PmlistDetailDialog() = default;
    std::string getMotionName() override { return "dlg_pmlist_1"; }
    void closed() override;

  private:
    /// After a level-up: the level-up dialog, the refreshed detail, and the confirmation again.
    void onLevelUp(int pomuId);

    NumberSpriteCell* _priceCell = nullptr;
    NumberSpriteCell* _halfPriceCell = nullptr;
    bool _halfPrice = false;
};

#pragma once
// The base of the gift notices: what a receive gave (the gift's icon, amount and the header event of its
// commodity), the question before a claim-all, and the refusals. A notice sends nothing; it closes with the
// code of its button and its opener acts on it.

#include "UI/BaseDialog.h"

#include <string>

class GiftboxData;

class GiftBaseDialog : public BaseDialog
{
  public:
    /// Builds the notice; with a gift, its icon, amount and header event show (the gift is read here only,
    /// it stays the holder's). Always true once the dialog is built.
    virtual bool initWithGiftData(const GiftboxData* gift);
    /// The nested part that holds the contents and buttons; empty for the top level.
    [[nodiscard]] virtual std::string getLayoutName() const { return ""; }
    /// Tells the clover header that clovers came.
    virtual void dispatchPlayGetCloverEvent();

    [[nodiscard]] const GiftboxData* getGiftData() const { return _gift; }

  protected:
    GiftBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist_sub"; }
    /// The player of getLayoutName, or the main player.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer() const;

    /// A fixed notice of a class (its constructor reachable by this base): built without a gift.
    template <typename T> static T* createNotice()
    {
        auto* dialog = new T();
        if (!dialog->initWithGiftData(nullptr)) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

  private:
    void showGift(const GiftboxData& gift);

    const GiftboxData* _gift = nullptr;
};

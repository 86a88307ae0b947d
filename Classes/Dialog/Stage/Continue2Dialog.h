#pragma once
// The continue offer of every map but the board game's: extra taps for rubies (0), no continue (1), or a
// continue sale that began while it was open (10). The first close tap shows what giving up would lose
// when anything would be; the board can be looked at behind it.

#include "Dialog/Stage/RemindDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <functional>
#include <string>
#include <vector>

class Continue2Dialog : public RemindDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The sale target of continues.
    static constexpr int SALE_TARGET_CONTINUE = 4;
    /// The seconds after opening before the buttons act.
    static constexpr float BUTTON_DELAY_SECONDS = 0.3f;

    /// A new offer; the discount flag says a continue sale is open. Null when init fails.
    static Continue2Dialog* createWithDiscountFlg(bool discount);
    bool initWithDiscountFlg(bool discount);

    [[nodiscard]] int getTargetType() override { return SALE_TARGET_CONTINUE; }
    /// The nested part that holds the offer (the "_add" one once reminded).
    [[nodiscard]] const char* getLayoutName() const;
    /// The names of the buy button and of the sale buy button.
    void getChangePartName(std::string& buy, std::string& sale) const;

    void setButton();
    void setStageConfirmationButton();
    void setSaleShopBanner();
    void setContinueCount();
    /// Shows the reminder layout and its contents; the next close tap closes with 1.
    void remind();
    /// Asks the web store for charge gifts and tells what came; the completion runs when that notice closes.
    void reqGetWebChargeGift(const std::function<void()>& completion);

    void opened() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    [[nodiscard]] bool isDiscount() const { return _discount; }
    [[nodiscard]] bool isContinuePeriod() const { return _continuePeriod; }
    [[nodiscard]] bool isReminded() const { return _reminded; }
    [[nodiscard]] bool isStageConfirmation() const { return _stageConfirmation; }
    /// The price the buy button shows: the sale price with the discount, else the price.
    [[nodiscard]] int getPriceInForce() const;

  protected:
    Continue2Dialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_move_renewal"; }
    std::string getMotionName() override { return _continuePeriod ? "dlg_move_ask_cp" : "dlg_move_ask"; }

  private:
    [[nodiscard]] AnimationPlayer* offer() const;
    void setCloseButton();
    void updateWebStoreButton();

    bool _continuePeriod = false;
    bool _discount = false;
    bool _reminded = false;
    bool _stageConfirmation = false;
};

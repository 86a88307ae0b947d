#pragma once
// Confirms buying one clover commodity for rubies, at the normal or the sale
// price fixed when it was made. OK buys it (rubies short: the ruby shop first);
// only the purchase, once its bought notice is read, closes it with 0. A sale
// change the server reports closes it with 10; cancel and the back key close
// it with 1; a refill refused for clovers left (after the clover error notice)
// and a suspension notice close it with RESULT_NOT_BOUGHT, the purchase over
// with nothing bought.

#include "Dialog/Shop/CloverBaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <string>

class CloverBuyConfirmBaseDialog : public CloverBaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The purchase is over and bought nothing: the shop closes after it.
    static constexpr EResultCode RESULT_NOT_BOUGHT = static_cast<EResultCode>(2);

    /// Builds the confirmation at the sale price when the flag is set.
    virtual bool initWithDiscountFlg(bool discount);
    /// The confirmation's own part of the motion.
    [[nodiscard]] virtual std::string getLayoutName() = 0;
    /// The commodity it sells.
    [[nodiscard]] virtual int getCmdId() = 0;
    /// Reports the purchase and shows its bought notice; the confirmation closes with 0 after it.
    virtual void openCloverBoughtDialog();
    [[nodiscard]] int getTargetType() override { return SALE_TARGET; }

    /// The OK button: the purchase, only while tappable.
    void onClickOK();
    [[nodiscard]] bool isDiscount() const { return _discount; }
    [[nodiscard]] EResultCode getSuspendedResultCode() const override { return RESULT_NOT_BOUGHT; }

  protected:
    CloverBuyConfirmBaseDialog() = default;
    std::string getMotionName() override { return getLayoutName(); }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The bought notice of the commodity.
    [[nodiscard]] virtual BaseDialog* createBoughtDialog() = 0;
    /// The nested player of the layout part, or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer() { return partPlayer(getLayoutName()); }

  private:
    void buy();

    bool _discount = false;
    /// The layout name the cancel button's setting points at while the dialog is built.
    std::string _layoutPart;
};

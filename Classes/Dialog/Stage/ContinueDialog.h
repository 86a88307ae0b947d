#pragma once
// The continue offers of the board-game map: extra taps for rubies (0), no continue (1), or a continue sale
// that began while the offer was open (10). The stop stage's offer declines through the stage skip
// question instead.

#include "UI/BaseDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"

#include <string>
#include <vector>

class ContinueDialog : public BaseDialog, public EventNewlyInitiatedChecker
{
  public:
    /// The sale target of continues.
    static constexpr int SALE_TARGET_CONTINUE = 4;
    /// The seconds after opening before the buttons act.
    static constexpr float BUTTON_DELAY_SECONDS = 0.3f;

    /// Builds the offer; the discount flag says a continue sale is open. False only when the dialog's own
    /// init fails.
    virtual bool initWithDiscountFlg(bool discount);
    /// The nested part that holds the offer.
    [[nodiscard]] virtual std::string getLayoutName();
    [[nodiscard]] int getTargetType() override { return SALE_TARGET_CONTINUE; }
    /// The names of the buy button and of the sale buy button.
    virtual void getChangePartName(std::string& buy, std::string& sale);

    void opened() override;

    [[nodiscard]] bool isClearCp() const { return _clearCp; }
    [[nodiscard]] bool isContinuePeriod() const { return _continuePeriod; }
    [[nodiscard]] bool isDiscount() const { return _discount; }

  protected:
    ContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    [[nodiscard]] AnimationPlayer* offer();

    bool _clearCp = false;
    bool _continuePeriod = false;
    bool _discount = false;
};

class SugorokuContinueDialog : public ContinueDialog
{
  public:
    static SugorokuContinueDialog* createWithDiscountFlg(bool discount);
    bool initWithDiscountFlg(bool discount) override;
    std::string getLayoutName() override { return "dlg_sugoroku_continue"; }
    void getChangePartName(std::string& buy, std::string& sale) override;

  protected:
    SugorokuContinueDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_continue"; }
    std::string getMotionName() override { return "continue"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _layoutName;
};

class SugorokuStopStageContinueDialog : public ContinueDialog
{
  public:
    static SugorokuStopStageContinueDialog* createWithDiscountFlg(bool discount);
    bool initWithDiscountFlg(bool discount) override;
    /// Asks for the stage skip: false, with the ruby shop opened, when the rubies do not cover it; else the
    /// skip is requested and the offer closes with 1.
    bool setUseSugorokuStageSkip();

  protected:
    SugorokuStopStageContinueDialog() = default;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _layoutName;
};

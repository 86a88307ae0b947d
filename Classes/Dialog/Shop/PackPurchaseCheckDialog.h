#pragma once
// The confirmation of a pack purchase: the pack's name, contents, price, limit and the time left of its
// sale; purchase closes with 0, cancel with 1, and the caller starts the purchase.

#include "UI/UiListBaseDialog.h"

#include "engine/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

class NumberSpriteCell;
class PackPurchaseProductCommodityMast;
class SSFontData;

class PackPurchaseCheckDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* LAYOUT = "dlg_otokushop_check";
    /// Days from which a sale counts as having no end date to show.
    static constexpr int NO_END_DAYS = 99;

    /// The confirmation of a pack; null when init fails.
    static PackPurchaseCheckDialog* createWithPurchaseId(int purchaseId);
    bool initWithPurchaseId(int purchaseId);
    /// Fills the contents list from the pack's rows: true redraws the list in place, false reloads it.
    void setListData(bool refresh);
    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Starts the per-frame countdown.
    void onEnter() override;
    /// The countdown's frame: whole days, "no end" from 99 days, or the last day's time.
    void updateCountdown();

    [[nodiscard]] int getPurchaseId() const { return _purchaseId; }
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell.get(); }
    [[nodiscard]] const std::string& getDaysText() const { return _daysText; }
    /// The contents shown (the holder's rows; one confirmation at a time).
    [[nodiscard]] static const std::vector<const PackPurchaseProductCommodityMast*>& getRows();

  protected:
    PackPurchaseCheckDialog() = default;
    ~PackPurchaseCheckDialog() override;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otokushop_check"; }
    std::string getMotionName() override { return "dlg_otokshop_check"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getLayoutPlayer() const;

    int _purchaseId = 0;
    int64_t _endDate = 0;
    engine::RefPtr<NumberSpriteCell> _timeCell;
    std::unique_ptr<SSFontData> _days;
    std::string _daysText;
};

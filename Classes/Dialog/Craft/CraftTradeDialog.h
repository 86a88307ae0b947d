#pragma once
// The material exchange of the running craft event: one row an offer (so many
// of one material for so many of another) in display order, with my stock of
// the three materials. A row's trade button takes taps only while I hold
// enough; the trade asks first, the server exchanges, a notice tells what I
// hold now. Without a running craft event the list is empty. Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class EventCraftExchangeMast;

class CraftTradeDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* TRADE_BUTTON = "button_craft_trade";
    /// The stock shown at most.
    static constexpr int SHOWN_STOCK_MAX = 9999;

    /// Null when init fails.
    static CraftTradeDialog* create();
    ~CraftTradeDialog() override;
    bool init() override;
    /// My stock of the three materials.
    void setItemAmount();

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The offers shown, in display order (rows of the craft holder's master); emptied with the dialog.
    [[nodiscard]] static const std::vector<const EventCraftExchangeMast*>& getRows() { return s_rows; }

  protected:
    CraftTradeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_trade"; }
    std::string getMotionName() override { return "dlg_craft_trade"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void trade(const EventCraftExchangeMast& offer);
    void reload();

    static std::vector<const EventCraftExchangeMast*> s_rows;
};

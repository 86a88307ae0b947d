#pragma once
// Several rewards just received, one row each; the currency headers are told to refresh. The close
// button closes it with 0. Each dialog keeps its own copy of the rows it was given, so two such lists
// open at once show their own rewards and never read the caller's records after it has let them go.

#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class RewardGetListDialog : public UiListBaseDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static RewardGetListDialog* createWithCommodityId(const std::vector<RewardData*>& rows);
    bool initWithCommodityId(const std::vector<RewardData*>& rows);

    engine::ui::TableView* makeListLayer() override;
    /// The part that holds the list and the texts.
    [[nodiscard]] virtual const char* getLayoutName() const { return "dlg_giftget_list_dlg_giftget_l_1"; }
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Which texts of the list part show.
    virtual void setVisibleText();

    /// The rows shown, this dialog's own.
    [[nodiscard]] const std::vector<RewardData>& getRows() const { return _rows; }

  protected:
    RewardGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_list"; }
    std::string getMotionName() override { return "dlg_giftget_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Builds the dialog over rows of its own.
    bool initWithRows(std::vector<RewardData> rows);
    /// The row source over this dialog's rows.
    [[nodiscard]] virtual ListDataSource* makeDataSource();
    /// Whether opening asks the coin and ruby headers to refresh.
    [[nodiscard]] virtual bool dispatchesUpdateEvents() const { return true; }
    [[nodiscard]] AnimationPlayer* getLayout() const;

    std::vector<RewardData> _rows;
};

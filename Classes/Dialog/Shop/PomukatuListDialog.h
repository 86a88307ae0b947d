#pragma once
// The activity-ticket exchange: the offers of the running activity period (in stock first, each group in
// display order) with their price in tickets; a tap asks how many and the server makes the exchange. The
// period's end and my tickets head the list; two time-up replies in a row to the information request end
// at the title. Closes with 1.

#include "Data/PomukatuLineUpData.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class HttpData;

class PomukatuListDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* PANEL = "dlg_pomukatu_menu";
    /// The reply code of an activity period that is over or changed.
    static constexpr int RESULT_ACTIVITY_CHANGED = 18000;
    /// Consecutive time-up replies to the information request that end at the title.
    static constexpr int MAX_TIMEUP_RETRIES = 2;
    /// Row size of the list (pixels).
    static constexpr float ROW_WIDTH = 560.0f;
    static constexpr float ROW_HEIGHT = 150.0f;

    /// A new dialog; null when init fails.
    static PomukatuListDialog* create();
    bool init() override;
    engine::ui::TableView* makeListLayer() override;
    /// Asks the server for the period, my tickets and the line-up.
    void reqGetPomuActivityInfo();
    /// false: rebuilds the rows from the holder's line-up (stock first, display order); true: copies the
    /// holder's entries over the rows of the same item and redraws without moving a row.
    void setListData(bool refresh);
    void updateExpireDate();
    void updateTicketCount();
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    [[nodiscard]] int getRetryCount() const { return _retryCount; }
    /// The rows shown (copies owned by the list; one exchange open at a time).
    [[nodiscard]] static const std::vector<std::unique_ptr<PomukatuLineUpData>>& getRows();
    /// The entry of the row tapped last.
    [[nodiscard]] static const PomukatuLineUpData& getPickedEntry();
    /// The font size an item name is shown in, and its lines: from 20 down to 11 until it takes fewer than
    /// three lines of the width; still three or more at 11, the lines split at 11 show at 10.
    static float fitName(AnimationPlayer* row, const std::string& name, std::vector<std::string>& lines);

  protected:
    PomukatuListDialog() = default;
    ~PomukatuListDialog() override;
    std::string getSsbpPath() override { return "ui/ui_menu_pomukatu.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getSsaeName() override { return "anm_dlg_pomukatu_main"; }
    std::string getMotionName() override { return "dlg_pomukatu_main"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getPanel() const;
    void onActivityInfo(HttpData* reply);
    void openTrade();
    void onTradeReply(HttpData* reply, int count);
    /// Stores the period id a time-up reply carries.
    static void keepActivityId(HttpData* reply);
    void openHelp();

    int _retryCount = 0;
};

#pragma once
// The players still keeping their serial-clear streak, fetched as the list opens: the server's order with the
// higher streaks first (my own row never passed), each with picture, name, title, companions, count and
// badge; my row wears my badge (the count limited to 1 to 7). The fail and end forms derive from it.
// Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class SimplePlayerData;

class GogoPomuMemberDialog : public UiListBaseDialog
{
  public:
    /// A new member list; null when init fails.
    static GogoPomuMemberDialog* create();
    bool init() override;
    ~GogoPomuMemberDialog() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Refills the rows from the holder (server order, then the streak order) and reloads the list.
    void updateList();
    /// The count my badge shows: my streak here; the fail and end forms show the streak I had.
    [[nodiscard]] virtual int getMySerialClearCoun() const;
    /// The rows shown, shared with the list's source.
    [[nodiscard]] static const std::vector<const SimplePlayerData*>& getRows();
    /// Orders rows by the streak's comparison with a stable merge sort over their given order.
    static void sortRows(std::vector<const SimplePlayerData*>& rows);
    /// Fills a member row: picture, name, title, companions, flare, count text and the badge (mine: my count
    /// on the removable badge, paused).
    static void setMemberRow(AnimationPlayer* row, const SimplePlayerData* member, bool mine, int myCount);

  protected:
    GogoPomuMemberDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_gogo_pomupomu.ssbp"; }
    std::string getDataKey() override { return "ui_gogo_pomupomu"; }
    std::string getSsaeName() override { return "anm_dlg_gogo_pomupomu_member"; }
    std::string getMotionName() override { return "member_1"; }
    [[nodiscard]] virtual std::string getLayoutName() const { return "gogo_pomupomu_member_1"; }
    [[nodiscard]] AnimationPlayer* getLayout();
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// In the end form my row plays its end animation on the end event.
    static void setEndMode(bool on);
};

#pragma once
// My friends (and me) ranked by their progress in the event of the last map played, fetched afresh as the
// dialog opens: picture, name, title, companions, event rank and flag counts, a button to present a clover
// and a tap on the picture for the profile. While a guest event runs, one of its guest characters stands at
// the top. "button_all_foot_search_1" closes with 201 (the map opens the friend window); closes with 1.

#include "Dialog/Friend/FriendCloverPresent.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;
namespace engine {
class Label;
}

class EventRankingDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* CLOVER_BUTTON = "button_all_clover_send_1";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    static constexpr EResultCode RESULT_FRIEND_SEARCH = static_cast<EResultCode>(201);

    /// A new ranking; null when the list dialog's init fails.
    static EventRankingDialog* create();
    bool init() override;
    ~EventRankingDialog() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Rebuilds the rows from the friend holder (by event rank, my row first among equals, the guest first)
    /// and reloads the list.
    void updateList();
    /// The rows shown, shared with the list's source.
    [[nodiscard]] static const std::vector<const FriendData*>& getRows();
    /// The guest row, or null.
    [[nodiscard]] const FriendData* getGuest() const { return _guest.get(); }

  protected:
    EventRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendranking.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getSsaeName() override { return "anm_dlg_eventranking"; }
    std::string getMotionName() override { return "dlg_eventranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void makeGuest();

    engine::Label* _friendCount = nullptr;
    std::unique_ptr<FriendData> _guest;
    FriendCloverPresent _present;
};

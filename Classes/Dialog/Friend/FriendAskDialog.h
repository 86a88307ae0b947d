#pragma once
// Asking friends for help, one friend at a time: in clover mode (from the
// clover shop) each row asks a friend for a clover, in map-unlock mode (from
// the map-unlock dialog) for that map's key. Friends who may still be asked
// come first, the most recently active first among equals. Closes with 0
// (close, back key) or 201 (search: the opener opens the friends dialog).
//
// The rows are copies of the friend holder's records taken at each refresh (a
// reload replaces the holder's records at any time). Only one such dialog is
// open at a time.

#include "Data/FriendData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class FriendAskDialog : public UiListBaseDialog
{
  public:
    /// The search button's close code.
    static constexpr int SEARCH_CODE = 201;
    /// The part that holds the list, its count and texts.
    static constexpr const char* LIST_PART = "dlg_friend_ask_dlg_friend_a_1";

    /// The clover-mode list; null when init fails.
    static FriendAskDialog* create();
    /// The map-unlock-mode list of a map; null when init fails.
    static FriendAskDialog* createWithMapId(int mapId);
    bool init() override;
    bool initWithMapId(int mapId);
    /// The map whose key is asked for; 0 in clover mode.
    [[nodiscard]] int getMapId() const;

    /// Rebuilds the rows from the friend holder and reloads the list.
    void updateList();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// The back key closes as the close button does, with 0.
    void onAndroidBackKeyReleased() override { close(E_RESULT_OK); }
    /// The friends listed, in row order.
    [[nodiscard]] static const std::vector<FriendData>& getRows();
    ~FriendAskDialog() override;
    [[nodiscard]] engine::Label* getFriendCountLabel() const { return _friendCountLabel; }

  protected:
    FriendAskDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendask.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendask"; }
    std::string getSsaeName() override { return "anm_dlg_friend_ask"; }
    std::string getMotionName() override { return "dlg_friend_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getListPlayer();
    /// A request ended without its done dialog (the friend list changed): taps are taken again.
    void endRequest();

    engine::Label* _friendCountLabel = nullptr;
    bool _requesting = false;
};

#pragma once
// Lists the items free for a while (and the companion double-removal period) with the time each
// has left, counted down every frame; closes with 0.

#include "Data/FreeItemData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ItemFreeListDialog : public BaseDialog
{
  public:
    /// Most entries shown.
    static constexpr int MAX_ENTRIES = 8;
    /// The companion double-removal item, shown with my first companion.
    static constexpr int COMMODITY_OTOMO_BOOST = 801;

    /// A new list; null when init fails.
    static ItemFreeListDialog* create();
    bool init() override;

    /// Writes the time left of every shown entry.
    void updateTime();
    void update(float dt) override;

    /// The entries shown (at most MAX_ENTRIES) and their players, in the same order.
    [[nodiscard]] const std::vector<FreeItemData>& getShownItems() const { return _items; }
    [[nodiscard]] const std::vector<AnimationPlayer*>& getEntryPlayers() const { return _entryPlayers; }

  protected:
    ItemFreeListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_item_free_list"; }
    std::string getMotionName() override { return "dlg_item_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::vector<FreeItemData> _items;
    std::vector<AnimationPlayer*> _entryPlayers;
};

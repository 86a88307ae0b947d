#pragma once
// The six special dice with the amount held: a held die is chosen through its
// confirmation, a missing one leads to the board-game packs. Closes with 0
// once a die is chosen (getChosenCommodityId), 1 from its close button.

#include "Data/SugorokuItemData.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class SugorokuItemListDialog : public UiListBaseDialog
{
  public:
    /// The special dice, 7001 (always 1) to 7006 (always 6).
    static constexpr int FIRST_SPECIAL_DICE = 7001;
    static constexpr int LAST_SPECIAL_DICE = 7006;
    /// The pack list of the board-game packs.
    static constexpr int PACK_TYPE_SUGOROKU = 10;
    static constexpr const char* BUY_BUTTON = "button_sugoroku_buy";
    static constexpr const char* CHOICE_BUTTON = "button_sugoroku_choice";

    /// A new list; null when init fails.
    static SugorokuItemListDialog* create();
    bool init() override;
    ~SugorokuItemListDialog() override;

    /// Rebuilds the rows from the held items; the list reloads when asked.
    void setListData(bool reload);
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The die chosen, 0 until one is.
    [[nodiscard]] int getChosenCommodityId() const { return _chosenCommodityId; }
    /// The rows, shared with the list's source.
    [[nodiscard]] static const std::vector<std::unique_ptr<SugorokuItemData>>& getItemList()
    {
        return s_items;
    }

  protected:
    SugorokuItemListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_itemlist"; }
    std::string getMotionName() override { return "dlg_sugoroku_itemlist"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }

  private:
    static std::vector<std::unique_ptr<SugorokuItemData>> s_items;
    int _chosenCommodityId = 0;
};

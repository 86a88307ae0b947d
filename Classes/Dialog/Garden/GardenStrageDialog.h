#pragma once
// The garden storage: my stock of the eleven gardening materials, and every
// flowerbed of my characters that can be grown right now. A row's button asks
// the collection to open that character's garden on the cell
// ("event_OpenGardenMain"); the storage stays open under it. It closes with 1,
// or with 0 when tutorial 501 starts.

#include "UI/UiListBaseDialog.h"

#include <vector>

class GardenStrageDialog : public UiListBaseDialog
{
  public:
    /// The tutorial step pointing at the first row's button.
    static constexpr int TUTORIAL_FOCUS_FIRST_ROW = 4611;

    /// Null when the build fails.
    static GardenStrageDialog* create();
    bool init() override;
    ~GardenStrageDialog() override;

    /// Refills the rows: for each of my characters in display order, each cell that can be grown now.
    void setPomuList();
    /// The stock panel.
    void setStrage();
    /// The empty-list text.
    void setListEmptyMsg();
    /// All three, then the list again.
    void updateList();

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void opened() override;
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    AnimationPartSprite* getButtonForTutorial(int kind) override;

    /// The eleven stock slots: part and material.
    struct StockSlot
    {
        const char* part;
        int materialId;
    };
    static const StockSlot STOCK_SLOTS[11];

  protected:
    GardenStrageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_garden.ssbp"; }
    std::string getDataKey() override { return "ui_garden"; }
    std::string getSsaeName() override { return "anm_garden_strage"; }
    std::string getMotionName() override { return "garden_strage"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* listPlayer();
    void reloadList();
};

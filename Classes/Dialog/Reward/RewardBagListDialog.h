#pragma once
// What a reward bag on the map holds and the stage whose clear wins it. The close button closes it with 0.
// The dialog keeps its own copy of the rewards.

#include "Data/RewardBagData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class RewardBagListDialog : public UiListBaseDialog
{
  public:
    /// The contents of a bag of a kind (2 the second design) at a stage value (on an event map an event
    /// stage id, shown as that stage's number); null when init fails.
    static RewardBagListDialog* createWithRewardBagData(int kind, int stageValue,
                                                        const std::vector<RewardBagData>& rewards);
    bool initWithRewardBagData(int kind, int stageValue, const std::vector<RewardBagData>& rewards);

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    [[nodiscard]] int getKind() const { return _kind; }
    /// The stage value the caller gave.
    [[nodiscard]] int getStageValue() const { return _stageValue; }
    /// The stage number the text shows.
    [[nodiscard]] int getShownStageValue() const { return _shownStageValue; }
    [[nodiscard]] const std::vector<RewardBagData>& getRewards() const { return _rewards; }
    /// The part that holds the list and the text.
    [[nodiscard]] const char* getLayoutName() const;

  protected:
    RewardBagListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void showText();

    int _kind = 0;
    int _stageValue = 0;
    int _shownStageValue = 0;
    std::vector<RewardBagData> _rewards;
};

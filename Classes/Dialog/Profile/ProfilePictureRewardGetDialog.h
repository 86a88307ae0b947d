#pragma once
// The notice of a profile picture received as a reward, its one row showing the picture; with amount 0,
// the notice that the picture was not received (an empty list). The close button closes it with 0.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class ProfilePictureRewardGetDialog : public UiListBaseDialog
{
  public:
    /// The notice of a picture and amount ((0, 0): not received); null when init fails.
    static ProfilePictureRewardGetDialog* createWithPictureId(int pictureId, int amount);
    bool initWithPictureId(int pictureId, int amount);

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    [[nodiscard]] int getPictureId() const { return _pictureId; }
    [[nodiscard]] int getAmount() const { return _amount; }
    /// The pictures listed: this one when received, none otherwise.
    [[nodiscard]] const std::vector<int>& getPictureIds() const { return _pictureIds; }

  protected:
    ProfilePictureRewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_usericon"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _pictureId = 0;
    int _amount = 0;
    std::vector<int> _pictureIds;
};

#pragma once
// The news of a pack sale on the map: its end date and picture; the banner opens the pack shop scrolled to
// the sale, and a ticked check box hides the news until 00:00 UTC+9 three days later. Closes with 0.

#include "Data/PurchaseProductInfo.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PackNewsDialog : public BaseDialog
{
  public:
    /// Days a ticked news stays hidden (to 00:00 UTC+9 of that day).
    static constexpr int NOT_DISPLAY_DAYS = 3;
    /// Where the pack picture stands on its part.
    static constexpr float PICTURE_X = 210.0f;
    static constexpr float PICTURE_Y = -160.0f;

    /// The news of a pack sale id, its check box hidden or not; null when no pack sale has that id. A sale
    /// that has ended meanwhile still opens, without an end date.
    static PackNewsDialog* createWithPackSaleId(const std::string& packSaleId, bool hideCheckBox = false);
    bool initWithPackSaleId(const std::string& packSaleId, bool hideCheckBox);
    /// Stores under the sale id itself today's 00:00 UTC+9 plus three days (Unix seconds).
    static void setNotDisplay3DaysLeft(const std::string& packSaleId);
    /// True while that stored time lies ahead of the server clock (Unix seconds).
    [[nodiscard]] static bool isNotDisplay(const std::string& packSaleId);
    /// The picture of a pack type without an event ("ui/texture/ui_otokunews_%03d.png"); empty for none.
    [[nodiscard]] static std::string getPicturePath(EProductPackType type, int purchaseId);

    [[nodiscard]] const std::string& getPackSaleId() const { return _packSaleId; }
    [[nodiscard]] EProductPackType getPackType() const { return _packType; }
    /// Whether the check box is hidden (the news opened from its side button).
    [[nodiscard]] bool isFromButton() const { return _hideCheckBox; }
    [[nodiscard]] bool isNotDisplayFlag() const { return _notDisplay; }

  protected:
    PackNewsDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otokunews_event"; }
    std::string getMotionName() override { return "dlg_otokunews_event"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    void showPicture(AnimationPlayer* player, const std::string& eventId, int purchaseId);

    std::string _packSaleId;
    EProductPackType _packType = PACK_EVENT;
    bool _notDisplay = false;
    bool _hideCheckBox = false;
};

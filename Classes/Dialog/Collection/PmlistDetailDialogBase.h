#pragma once
// The detail dialog of one character: picture and name, with previous and next
// buttons that close it with 103 or 104 so the opener shows the neighbour, which
// then slides in from the matching side (the page mode).

#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

#include <vector>

class PmlistDetailDialogBase : public PmlistBaseDialogWithPomuName
{
  public:
    /// How the dialog came: 0 opened, 1 back from the previous character, 2 from the next.
    enum PageMode : int { PAGE_MODE_NONE = 0, PAGE_MODE_RETURN = 1, PAGE_MODE_FORWARD = 2 };

    bool initWithPomuId(int pomuId) override;
    [[nodiscard]] int getPageMode() const { return _pageMode; }
    void setPageMode(int pageMode) { _pageMode = pageMode; }

    [[nodiscard]] std::string getOpenStartLabelName() override;
    [[nodiscard]] std::string getOpenEndLabelName() override;
    [[nodiscard]] std::string getCloseStartLabelName() override;
    [[nodiscard]] std::string getCloseEndLabelName() override;
    /// The opening has ended: the page mode returns to 0.
    void opened() override;

  protected:
    PmlistDetailDialogBase() = default;
    std::string getSsaeName() override { return "anm_dlg_pmlist_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Hides the previous and next buttons.
    void hidePageButtons();

    int _pageMode = PAGE_MODE_NONE;
};

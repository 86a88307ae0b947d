#pragma once
// The detail of one room background: the room picture, the character it
// belongs to, its name, whether it is the background set now, and previous,
// next and help buttons. A background goes by the id of the character whose
// row carries it; 0 is the default background.

#include "Dialog/Collection/PmlistBaseDialog.h"

#include <vector>

class PmlistBgDetailDialog : public PmlistBaseDialog
{
  public:
    /// Page modes and close codes as the character detail's.
    enum PageMode : int { PAGE_MODE_NONE = 0, PAGE_MODE_RETURN = 1, PAGE_MODE_FORWARD = 2 };
    static constexpr EResultCode RESULT_PREVIOUS_BG = static_cast<EResultCode>(103);
    static constexpr EResultCode RESULT_NEXT_BG = static_cast<EResultCode>(104);
    /// The help index page of the backgrounds.
    static constexpr int HELP_PAGE = 10;

    /// Null when the build fails.
    static PmlistBgDetailDialog* createWithPomuId(int backgroundId, int pageMode);
    bool initWithPomuId(int backgroundId, int pageMode);

    [[nodiscard]] int getBackgroundId() const { return _backgroundId; }
    [[nodiscard]] int getPageMode() const { return _pageMode; }
    /// The nested player of the motion's part.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();

    [[nodiscard]] std::string getOpenStartLabelName() override;
    [[nodiscard]] std::string getOpenEndLabelName() override;
    [[nodiscard]] std::string getCloseStartLabelName() override;
    [[nodiscard]] std::string getCloseEndLabelName() override;
    void opened() override;

  protected:
    PmlistBgDetailDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_pmlist_bg"; }
    std::string getMotionName() override
    {
        return _backgroundId == 0 ? "dlg_pmlist_bg_default" : "dlg_pmlist_bg";
    }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _backgroundId = 0;
    int _pageMode = PAGE_MODE_NONE;
};

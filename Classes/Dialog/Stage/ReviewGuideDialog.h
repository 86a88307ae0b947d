#pragma once
// Asks the player to review the game on its store page, with a do-not-ask-again check
// that is stored when the dialog closes.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class ReviewGuideDialog : public NoTutorialBaseDialog
{
  public:
    /// Node name on the dialog layer.
    static constexpr const char* NODE_NAME = "ReviewGuideDialog";

    /// A dialog offering the link; null when init fails.
    static ReviewGuideDialog* createWithUrl(const std::string& url);
    /// Builds the dialog with the link; false on failure.
    bool initWithUrl(const std::string& url);

    [[nodiscard]] const std::string& getUrl() const { return _url; }
    /// The do-not-ask-again check.
    [[nodiscard]] bool getNotDisp() const { return _notDisp; }
    void setNotDisp(bool notDisp) { _notDisp = notDisp; }

  protected:
    ReviewGuideDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_review"; }
    std::string getMotionName() override { return "dlg_review"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Stores the check under "ReviewGuideDisplay".
    void closed() override;

  private:
    std::string _url;
    bool _notDisp = false;
};

#pragma once
// One pending login bonus; OK closes with 0. Its calendar and rewards are the login bonus feature's own.

#include "UI/NoTutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class BaseWnd;

class LoginBonusDialog : public NoTutorialBaseDialog
{
  public:
    /// The dialog of a login bonus; null when the notice holder has no bonus of that id.
    static LoginBonusDialog* createWithLoginBonusId(int loginBonusId);
    /// Shows the pending login bonuses one after another in front of the window, then calls done (at once
    /// when none is pending); they are no longer pending afterwards. The two flags are the feature's own.
    static void dispLoginBonusDialog(BaseWnd* window, const std::function<void()>& done, bool fromMenu,
                                     bool happyLogin);
    /// Shows the card of one special login bonus in front of the window again and calls done when it closes
    /// (at once without such a bonus); the pending state is left alone.
    static void dispHappyLoginBonusDialog(BaseWnd* window, int loginBonusId, const std::function<void()>& done);
    [[nodiscard]] int getLoginBonusId() const { return _loginBonusId; }
    /// True while the notice holder has login bonuses pending (the options' login bonus entry).
    [[nodiscard]] static bool isReadyLoginBonusDialog();

  protected:
    LoginBonusDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_login_bonus"; }
    std::string getMotionName() override { return "dlg_login_bonus"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    static void dispFrom(BaseWnd* window, std::vector<int> ids, size_t index, const std::function<void()>& done);
    int _loginBonusId = 0;
};

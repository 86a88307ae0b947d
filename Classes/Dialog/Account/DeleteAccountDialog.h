#pragma once
// The warnings before an account is deleted and the notice that it is gone. One
// file and animation; each dialog names its motion (all lower case) and its
// layout part (beginning "dlg_Account"), which holds its buttons. A warning
// closes with 0 from its delete button and 1 from its cancel button; the third
// arms its delete button only while its check box is ticked. The notice closes
// with 0 once the account is gone. The dialogs are declared beside their base.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class DeleteAccountDialog : public NoTutorialBaseDialog
{
  public:
    /// The part holding the dialog's buttons.
    [[nodiscard]] virtual std::string getLayoutName() = 0;

  protected:
    DeleteAccountDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_account_deletion"; }
    /// The nested player of the layout part, or null.
    [[nodiscard]] AnimationPlayer* layout();
    /// Cancel (1), and with `withDelete` the delete button (0), in the layout.
    void warningButtons(std::vector<ButtonResult>& settings, bool withDelete);

    static constexpr const char* DELETE_BUTTON = "button_Account_deletion_delete_1";

  private:
    std::string _layoutName;
};

/// The first warning.
class DeleteAccountDialog1 : public DeleteAccountDialog
{
  public:
    static DeleteAccountDialog1* create();
    std::string getLayoutName() override { return "dlg_Account_deletion_1"; }

  protected:
    DeleteAccountDialog1() = default;
    std::string getMotionName() override { return "dlg_account_deletion_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { warningButtons(settings, true); }
};

/// The second warning.
class DeleteAccountDialog2 : public DeleteAccountDialog
{
  public:
    static DeleteAccountDialog2* create();
    std::string getLayoutName() override { return "dlg_Account_deletion_2"; }

  protected:
    DeleteAccountDialog2() = default;
    std::string getMotionName() override { return "dlg_account_deletion_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { warningButtons(settings, true); }
};

/// The last warning: its delete button closes with 0 only while the check box is ticked.
class DeleteAccountDialog3 : public DeleteAccountDialog
{
  public:
    static DeleteAccountDialog3* create();
    /// The base init, the delete button (disabled) and the check box (off) that arms it.
    bool init() override;
    std::string getLayoutName() override { return "dlg_Account_deletion_3"; }

  protected:
    DeleteAccountDialog3() = default;
    std::string getMotionName() override { return "dlg_account_deletion_3"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { warningButtons(settings, false); }
};

/// The account is gone: its button closes with 0 and the game starts again from the title.
class DeleteAccountDialog4 : public DeleteAccountDialog
{
  public:
    static DeleteAccountDialog4* create();
    std::string getLayoutName() override { return "dlg_Account_deletion_4"; }

  protected:
    DeleteAccountDialog4() = default;
    std::string getMotionName() override { return "dlg_account_deletion_4"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

#pragma once
// A new player chooses a name during the opening tutorial: the name box, the
// terms check box and OK, which sends the name once it is acceptable and
// agreed and closes with 0 when the server has taken it. The name rule (trim,
// count in characters, 1 to 8) is the one every name entry of the profile
// follows. A name the server refuses is told and the dialog stays, its name as
// before.

#include "UI/NoTutorialBaseDialog.h"

#include "engine/ui/EditBox.h"

#include <functional>
#include <string>
#include <vector>

class HttpData;

namespace engine {
class Label;
}

class ProfileSetUserNameDialog : public NoTutorialBaseDialog, public engine::ui::EditBoxDelegate
{
  public:
    /// What the name rule makes of a typed name.
    enum class NameCheck { EMPTY, ACCEPTABLE, TOO_LONG };
    /// Longest name, in characters.
    static constexpr int MAX_NAME_LENGTH = 8;
    /// The blanks a name loses at both ends (ideographic spaces first become blanks).
    static constexpr const char* TRIMMED = " \t\v\r\n";
    /// The terms-of-use page below the help host.
    static constexpr const char* TERMS_PATH = "/inquiry/rule/contract.php";
    static const engine::Color3B NAME_COLOR;

    /// A new dialog; null when init fails.
    static ProfileSetUserNameDialog* create();
    bool init() override;

    /// The name rule: the trimmed name goes into `trimmed`, its length in characters judges it.
    [[nodiscard]] static NameCheck checkUserName(const std::string& typed, std::string& trimmed);
    /// The editable single-line name box both name entries use (243 x 36, size 30, middle-left).
    [[nodiscard]] static engine::ui::EditBox* makeNameBox(engine::ui::EditBoxDelegate* delegate);
    /// Sends the name; `done` runs with true when the server took it (my records hold it), with false once
    /// the message of a refusal has closed (nothing changed). A failed exchange ends in the client's error.
    static void sendUserName(const std::string& name, const std::function<void(bool)>& done);

    void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
    void editBoxReturn(engine::ui::EditBox* /*editBox*/) override {}

    [[nodiscard]] engine::ui::EditBox* getNameBox() const { return _editBox; }
    [[nodiscard]] engine::Label* getPlaceholder() const { return _placeholder; }
    [[nodiscard]] bool isTermsAgreed() const { return _termsAgreed; }
    /// The nested player of "dlg_nickname_dlg_nickname_1", or null.
    [[nodiscard]] AnimationPlayer* getLayout();

  protected:
    ProfileSetUserNameDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_nickname"; }
    std::string getMotionName() override { return "dlg_friend_nickname"; }

  private:
    void onOk();

    engine::Label* _placeholder = nullptr;
    engine::ui::EditBox* _editBox = nullptr;
    bool _termsAgreed = false;
};

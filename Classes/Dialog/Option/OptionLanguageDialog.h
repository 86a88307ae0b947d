#pragma once
// The display language: Japanese, English and Traditional Chinese switches (one on at a time, none means
// the language in use). OK with a changed language asks whether to go back to the title; a confirmed change
// saves the settings and, when the dialog has closed, clears what was fetched in the old language and
// restarts at the title. Leaving by the back key keeps the choice in memory for the next start.

#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class OptionLanguageDialog : public BaseDialog
{
  public:
    static constexpr const char* PANEL = "dlg_option_language";
    /// The language ids of the switch pairs 1, 2 and 3.
    static constexpr int LANGUAGE_IDS[3] = {1, 2, 3};

    /// A new dialog; null when init fails.
    static OptionLanguageDialog* create();
    bool init() override;
    /// As OptionPushDialog's: the visible "on" part reports false, "off" true.
    void makeCheckButton(const std::string& onPart, const std::string& offPart, bool value,
                         const std::function<void(bool)>& onChange, bool swallowTouches, bool oneShot);
    void checkButton(const std::string& onPart, const std::string& offPart, bool value);
    /// The OK button: closes at once without a change, else asks first.
    void onOk();

    [[nodiscard]] int getOpeningLangId() const { return _openingLangId; }
    [[nodiscard]] bool isChanged() const { return _changed; }

  protected:
    OptionLanguageDialog() = default;
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_language"; }
    void closed() override;

  private:
    /// Switch pair n's on/off parts.
    [[nodiscard]] static std::string onPart(int n);
    [[nodiscard]] static std::string offPart(int n);
    void onSwitch(int n, bool on);

    AnimationPlayer* _panel = nullptr;
    int _openingLangId = 0;
    bool _changed = false;
};

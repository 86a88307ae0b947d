#pragma once
// The option menu of the map: eleven entries (the social page, news, help pages, the inquiry page, profile,
// account link, sound, notifications, purchase history, the login bonus again and the language) and the
// app version in the corner. It saves "config.dat" when it has closed and tells the screens that wait for
// it.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class OptionDialog : public BaseDialog
{
  public:
    /// Seconds the version text waits before it shows.
    static constexpr float VERSION_DELAY = 0.2f;
    /// The panel that holds the entries.
    static constexpr const char* PANEL = "dlg_option_2_dlg_option_1";

    /// A new dialog; null when init fails.
    static OptionDialog* create();
    bool init() override;
    /// The version label in the bottom right corner, shown after VERSION_DELAY.
    void showVersion();
    /// Hides the version text, then closes.
    void close(EResultCode code) override;
    /// Steps 2301 to 2303 point at the help, profile and account-link entries.
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

    [[nodiscard]] engine::Label* getVersionLabel() const { return _versionLabel; }
    /// The nested player of the panel, or null.
    [[nodiscard]] AnimationPlayer* getPanel() const;

  protected:
    OptionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    void makeEntries();

    engine::Label* _versionLabel = nullptr;
};

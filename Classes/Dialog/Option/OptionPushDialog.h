#pragma once
// The notification switches: remote push, the local reminders and the quiet hours, each an on/off pair;
// a change is kept in memory at once and "config.dat" is written when the dialog has closed. Closes
// with 0.

#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class OptionPushDialog : public BaseDialog
{
  public:
    static constexpr const char* PANEL = "dlg_option_push_dlg_push_1";

    /// A new dialog; null when init fails.
    static OptionPushDialog* create();
    bool init() override;
    /// Both parts become buttons; the visible "on" part reports false when tapped, "off" true; the part of
    /// the initial state shows.
    void makeCheckButton(const std::string& onPart, const std::string& offPart, bool value,
                         const std::function<void(bool)>& onChange, bool swallowTouches, bool oneShot);
    /// Shows the part of the state only.
    void checkButton(const std::string& onPart, const std::string& offPart, bool value);

  protected:
    OptionPushDialog() = default;
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_push"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    AnimationPlayer* _panel = nullptr;
};

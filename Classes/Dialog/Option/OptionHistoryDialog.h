#pragma once
// My currency history: the free and paid rubies and coins as the server last counted them, fetched when
// the dialog opens (under the loading overlay). Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OptionHistoryDialog : public BaseDialog
{
  public:
    static constexpr const char* PANEL = "dlg_option_history_dlg_history_1";

    /// A new dialog; null when init fails.
    static OptionHistoryDialog* create();
    bool init() override;
    /// Writes the four balances with thousands separators.
    void updateData();

  protected:
    OptionHistoryDialog() = default;
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_history"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

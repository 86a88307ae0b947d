/*
 * Declares a dialog that owns one scroll content and is itself the delegate of that content's
 * view: init builds the page, and scrollViewDidScroll passes scrolling on to its bar.
 */
#pragma once
// The scrollable explanation of the board's square kinds. Closes with 1.

#include "Dialog/BoardGame/SugorokuScrollContent.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuSquaresInfoDialog : public BaseDialog, public engine::ui::ScrollViewDelegate
{
  public:
    /// A new dialog; null when init fails.
    static SugorokuSquaresInfoDialog* create();
    bool init() override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    // The view and bar inside are null when the page was not built.
    [[nodiscard]] const SugorokuScrollContent& getPage() const { return _page; }

  protected:
    SugorokuSquaresInfoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_info"; }
    std::string getMotionName() override { return "dlg_sugoroku_info"; }
    // The part whose player init hands to the page as its layout.
    [[nodiscard]] std::string getLayoutName() const { return "dlg_sugoroku_info_dlg_sugoroku_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
    }

  private:
    SugorokuScrollContent _page;
};

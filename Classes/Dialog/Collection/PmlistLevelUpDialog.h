#pragma once
// The dialog after a level-up: the character cheering, its score and level
// before and after. It dispatches "event_CloseDialogPomuLevelUp" when it has
// closed.

#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

#include <vector>

class PmlistLevelUpDialog : public PmlistBaseDialogWithPomuName
{
  public:
    /// Null when I do not own the character or it has no master row.
    static PmlistLevelUpDialog* createWithPomuId(int pomuId);
    bool initWithPomuId(int pomuId) override;

    std::string getSystemFontPartNameForName() override { return "systemfont_name1"; }
    std::string getSystemFontPartNameForProduction() override { return "systemfont_name2"; }
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;

  protected:
    PmlistLevelUpDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_levelup"; }
    std::string getMotionName() override { return "dlg_levelup"; }
    std::string getLayoutName() override { return "dlg_levelup_levelup_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;
};

#pragma once
// The base of the in-play item purchase dialogs: their file and animation.

#include "UI/BaseDialog.h"

#include <string>

class PuzzleItemBaseDialog : public BaseDialog
{
  protected:
    PuzzleItemBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_puzzle_item"; }
};

#pragma once
// The base of the board-game dice dialogs: their animation file.

#include "UI/BaseDialog.h"

#include <string>

class SugorokuShopBaseDialog : public BaseDialog
{
  protected:
    SugorokuShopBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
};

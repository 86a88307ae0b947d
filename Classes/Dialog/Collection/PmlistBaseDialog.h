#pragma once
// The base of the collection's dialogs: they all come from the collection
// animation file.

#include "UI/BaseDialog.h"

#include <string>

class PmlistBaseDialog : public BaseDialog
{
  protected:
    PmlistBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
};

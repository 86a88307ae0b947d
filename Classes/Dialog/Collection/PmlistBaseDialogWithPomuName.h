#pragma once
// A collection dialog about one character that shows its name.

#include "Dialog/Collection/PmlistBaseDialogWithPomu.h"

class PmlistBaseDialogWithPomuName : public PmlistBaseDialogWithPomu
{
  public:
    bool initWithPomuId(int pomuId) override;
    [[nodiscard]] virtual std::string getSystemFontPartNameForName() { return "systemfont_1"; }
    [[nodiscard]] virtual std::string getSystemFontPartNameForProduction() { return "systemfont_2"; }

  protected:
    PmlistBaseDialogWithPomuName() = default;
};

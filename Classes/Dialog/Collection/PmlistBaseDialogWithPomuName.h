#pragma once
// A collection dialog about one character that shows its name.

#include "Dialog/Collection/PmlistBaseDialogWithPomu.h"

class PmlistBaseDialogWithPomuName : public PmlistBaseDialogWithPomu
{
  public:
    /// The base build, then the name of the character's row in the layout's "gacha_name_gacha_name_1".
    bool initWithPomuId(int pomuId) override;
    /// The text parts of the name and of the production name.
    [[nodiscard]] virtual std::string getSystemFontPartNameForName() { return "systemfont_1"; }
    [[nodiscard]] virtual std::string getSystemFontPartNameForProduction() { return "systemfont_2"; }

  protected:
    PmlistBaseDialogWithPomuName() = default;
};

#pragma once
// The account screens' part of the project "ui/ui_menu_frienddata.ssbp": the
// link screens (link, warning, save choice and its confirmation), the
// deletion warnings and notice, and the invitation notices. Each layout is
// an instance part of its motion's name; every button has a place of its own
// on the screen, so a tap at its centre reaches it.

#include "support/UiProject.h"

#include <vector>

namespace pomutest {

/// The packs (names beginning "acct_" beside the dialogs' own animation packs).
[[nodiscard]] std::vector<UiPack> accountPacks();

} // namespace pomutest

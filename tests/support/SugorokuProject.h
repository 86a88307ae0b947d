#pragma once
// The board-game file "ui/ui_menu_sugoroku.ssbp" for window and dialog tests:
// the board-game map with its nested players (parts made on lookup, so their
// parts can be buttons), the dice place and the board's place, and the list
// panels of the board-game lists (a 580 x 480 list area below
// "anc_list_item_1"), each dialog's layout a nested player; every animation not
// written here is a placeholder.

#include <string>
#include <vector>

namespace pomutest {

/// Writes the file to the path and registers it under "ui_menu_sugoroku" (replacing a registered one); the
/// map leaves out its dice place when asked, and then is no placeholder (its missing parts stay missing).
void writeSugorokuProject(const std::string& path, bool withDicePlace = true);

/// Writes a file of one dialog pack whose layout part is a list panel (580 x 480 below "anc_list_item", the
/// same below "anc_list_item_1") and registers it under the file's name; every other animation a placeholder.
/// For the friend ranking ("ui/ui_menu_friendranking.ssbp") and the event help ("ui/ui_menu_main.ssbp").
void writeListDialogProject(const std::string& path, const std::string& pack, const std::string& motion,
                            const std::string& layout);

} // namespace pomutest

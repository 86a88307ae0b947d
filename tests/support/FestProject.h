#pragma once
// The festival's animation file "ui_menu_fes" as the festival tests need it: the dialogs' layouts with
// their list panels (580 x 480, the rank-up's 580 x 600, the point missions' two of 580 x 240), the rows
// with their rank badge and digits, every button at a place of its own, the notices of the ranking pages,
// and the map window's layouts, whose parts are made on first lookup around the nested header, footer,
// mission button, point panel and rank badge.

#include <string>

namespace pomutest {

/// Writes the project to the path and registers it under "ui_menu_fes" (with "ui_num_all" for the number
/// cells, written beside it).
void writeFestProject(const std::string& path);

} // namespace pomutest

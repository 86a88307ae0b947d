#pragma once
// The shared number animation "ui_num_all" as number-cell tests need it: the
// animations of the number cell styles the tests use, with digit parts named
// by position ("ui_num_w_%d") or by digit count and position
// ("ui_num_w_%ddigit_%d"), and the cell map "ui_num" of the small and large
// white and black digit cells.

#include "support/UiProject.h"

#include <string>
#include <vector>

namespace pomutest {

/// The cell map "ui_num": "ui_num_28_w_0".."9", "ui_num_28_b_", "ui_num_56_w_", "ui_num_56_b_".
[[nodiscard]] UiCellMap numberCellMap();
/// Parts "<prefix>1".."<prefix>5" of each prefix.
[[nodiscard]] std::vector<UiPart> positionDigitParts(const std::vector<std::string>& prefixes);
/// Parts "<prefix><a>digit_<b>" for a and b 1 to 3.
[[nodiscard]] std::vector<UiPart> countDigitParts(const std::vector<std::string>& prefixes);
/// Writes "ui_num_all" to the path: "num_set_right" (num_2digit, num_gift, num_page), "num_set_center"
/// (num_prepare_stage, num_mission), "num_set_time" (num_time_clover), "num_box_kuji".
void writeNumberProject(const std::string& path);

} // namespace pomutest

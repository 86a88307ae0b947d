/*
 * Builds the cell names and digit parts of the number animation and writes them out as one
 * project. writeNumberProject gives each pack its parts from one of two expanders: one part per
 * digit position, or a set of positions for each digit count.
 */
#include "support/NumberProject.h"

namespace pomutest {

UiCellMap numberCellMap()
{
    UiCellMap map{"ui_num", {}};
    // Cell indexes run in tens, in the order of these prefixes: ui_num_28_w_7 is cell 7 and
    // ui_num_56_b_0 is cell 30.
    for (const char* prefix : {"ui_num_28_w_", "ui_num_28_b_", "ui_num_56_w_", "ui_num_56_b_"})
        for (int digit = 0; digit <= 9; ++digit)
            map.cells.push_back(prefix + std::to_string(digit));
    return map;
}

std::vector<UiPart> positionDigitParts(const std::vector<std::string>& prefixes)
{
    std::vector<UiPart> parts;
    for (const std::string& prefix : prefixes)
        for (int position = 1; position <= 5; ++position)
            parts.emplace_back(prefix + std::to_string(position));
    return parts;
}

std::vector<UiPart> countDigitParts(const std::vector<std::string>& prefixes)
{
    std::vector<UiPart> parts;
    // Positions run to 3 whatever the count, so ui_num_w_1digit_3 exists too; two prefixes give 18
    // parts.
    for (const std::string& prefix : prefixes)
        for (int count = 1; count <= 3; ++count)
            for (int position = 1; position <= 3; ++position)
                parts.emplace_back(prefix + std::to_string(count) + "digit_" + std::to_string(position));
    return parts;
}

void writeNumberProject(const std::string& path)
{
    writeUiProject(
        path,
        {UiPack("num_set_right", positionDigitParts({"ui_num_w_", "ui_num_b_"}),
                {UiAnime("num_2digit"), UiAnime("num_gift"), UiAnime("num_page")}),
         UiPack("num_set_center", countDigitParts({"ui_num_w_", "ui_num_b_"}),
                {UiAnime("num_prepare_stage"), UiAnime("num_mission")}),
         UiPack("num_set_time", positionDigitParts({"ui_num_w_time_", "ui_num_b_time_"}),
                {UiAnime("num_time_clover")}),
         UiPack("num_box_kuji", countDigitParts({"ui_num_w_", "ui_num_b_"}), {UiAnime("num_box_kuji")})},
        {numberCellMap()});
}

} // namespace pomutest

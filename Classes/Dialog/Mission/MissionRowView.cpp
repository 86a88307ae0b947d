/*
 * Fills a mission row's animation player in three independent steps: the gift cell, the texts and
 * the state parts. Each step returns at once on a null row and changes only parts of the row
 * passed in, so nothing is remembered between calls.
 */
#include "Dialog/Mission/MissionRowView.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPlayer.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int COMMODITY_CHARACTER = 801;
const engine::Color3B TEXT_COLOR(124, 97, 74);

// Sets only the parts named in the list; a part left out keeps whatever visibility it had, which
// showState relies on.
void show(AnimationPlayer* row, std::initializer_list<std::pair<const char*, bool>> parts)
{
    for (const auto& [part, shown] : parts)
        row->setPartVisible(part, shown);
}

} // namespace

void MissionRowView::showGift(AnimationPlayer* row, int commodityId, int amount, int paramId, bool characterPart)
{
    if (!row)
        return;
    // Both conditions are needed: with characterPart false, commodity 801 goes into the ordinary
    // gift part like any other reward.
    const bool character = characterPart && commodityId == COMMODITY_CHARACTER;
    row->setPartVisible(character ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
    AnimationPlayer* gift =
        commonutil::nestedPlayer(row, character ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3");
    // By now the unused part is already hidden, so a row lacking the chosen part ends up with no
    // gift filled in.
    if (!gift)
        return;
    CommonUtil::changeGiftIcon(gift, commodityId, amount, paramId);
    gift->animeResume();
}

void MissionRowView::showTexts(AnimationPlayer* row, const std::string& text, int shownCount, int count, float fontSize)
{
    if (!row)
        return;
    const std::vector<std::string> lines = CommonUtil::SplitText(text, fontSize, row, "ui_dummy_systemfont_1", false);
    // Text wrapping to one line blanks the second, and a third or later line is dropped.
    row->setSystemText("ui_systemfont_1", lines.empty() ? "" : lines[0], fontSize, TEXT_COLOR, 0, 1);
    row->setSystemText("ui_systemfont_2", lines.size() > 1 ? lines[1] : "", fontSize, TEXT_COLOR, 0, 1);
    row->setSystemText("ui_systemfont_3",
                       CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_ACHIEVEMENT"), {shownCount, count}),
                       fontSize, TEXT_COLOR, 0, 1);
}

void MissionRowView::showState(AnimationPlayer* row, EState state)
{
    if (!row)
        return;
    switch (state) {
    case EState::RECEIVED_NOW:
    case EState::RECEIVED_EARLIER:
        show(row, {{"button_all_get_1", false}, {"ui_badge_clear", true}, {"clear_eff", false},
                   {"ui_mission_img_none", false}, {"ui_mission_img_done", true}, {"ui_mission_img_failed", false}});
        // Only a row received just now has its cover hidden; for one received earlier the cover
        // stays as the animation has it.
        if (state == EState::RECEIVED_NOW)
            row->setPartVisible("ui_dialog_subbase_black", false);
        return;
    case EState::CLAIMABLE:
        // "clear_eff" is left out here, so the animation decides whether it shows.
        show(row, {{"button_all_get_1", true}, {"ui_badge_clear", false}, {"ui_dialog_subbase_black", false},
                   {"ui_mission_img_none", false}, {"ui_mission_img_done", false}, {"ui_mission_img_failed", false}});
        return;
    case EState::FAILED:
        show(row, {{"button_all_get_1", false}, {"ui_badge_clear", false}, {"clear_eff", false},
                   {"ui_dialog_subbase_black", false}, {"ui_mission_img_none", false}, {"ui_mission_img_done", false},
                   {"ui_mission_img_failed", true}});
        return;
    case EState::OPEN:
        // "ui_mission_img_none" is left to the animation in this state.
        show(row, {{"button_all_get_1", false}, {"ui_badge_clear", false}, {"clear_eff", false},
                   {"ui_dialog_subbase_black", false}, {"ui_mission_img_done", false}, {"ui_mission_img_failed", false}});
        return;
    }
}

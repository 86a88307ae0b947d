/*
 * Builds the notice of the running challenge from GogoPomuInfo. init first fixes the kind and the
 * entry state, from which the motion and layout names are built, then fills the layout found under
 * that name. Kinds 1 and 2 show one amount, kind 3 a row of gifts. Two buttons open the rules and
 * the member list in front.
 */
#include "Dialog/Event/GogoPomuRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/GogoPomuInfo.h"
#include "Dialog/Event/GogoPomuMemberDialog.h"
#include "Dialog/Event/GogoPomuTutoDialog.h"
#include "Master/GogoPomuRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

#include <cstdio>

namespace {

// Kinds 1 to 3 by their letter; any other shows as kind 1.
char kindLetter(int kind)
{
    return kind == 2 ? 'b' : kind == 3 ? 'c' : 'a';
}

void putCount(AnimationPlayer* layout, const char* pivot, const char* part, const std::string& text)
{
    SSFontData font;
    font.initPivotX(layout, pivot);
    font.fontSize = 34;
    font.fontColor = engine::Color3B(255, 255, 255);
    font.outlineSize = 3;
    font.outlineColor = engine::Color3B(163, 93, 47);
    font.setTTFText(layout, part, text);
}

} // namespace

GogoPomuRewardDialog* GogoPomuRewardDialog::create()
{
    auto* dialog = new GogoPomuRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string GogoPomuRewardDialog::getMotionName()
{
    // Kind 2 before entry gives "grou_b_before", and after entry "grou_b"; getLayoutName has to
    // choose by the same two values.
    return std::string("grou_") + kindLetter(_kind) + (_beforeEntry ? "_before" : "");
}

std::string GogoPomuRewardDialog::getLayoutName() const
{
    return std::string("gogo_pomupomu_rewar_") + kindLetter(_kind) + (_beforeEntry ? "_before" : "");
}

bool GogoPomuRewardDialog::init()
{
    const GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    // Both values are set ahead of the base init, because getMotionName depends on them.
    _kind = gogo->getGogoPomuType();
    _beforeEntry = !gogo->isEntry();
    // Tested before the base init, so an unknown kind fails here and does not fall back to the
    // letter of kind 1.
    _invalidKind = _kind < 1 || _kind > 3;
    if (_invalidKind || !NoTutorialBaseDialog::init())
        return false;
    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(layoutName) ? settingPlayer(layoutName.c_str()) : nullptr;
    // Without its layout the dialog still opens, but with no counts, rewards or extra buttons.
    if (!layout)
        return true;
    CommonUtil::setEndDateToDialog(layout, gogo->getGogoPomuEndDate(), nullptr, 28);
    if (!_beforeEntry) {
        putCount(layout, "ui_dummy_systemfont_1", "ui_systemfont_participant", std::to_string(gogo->getPlayerNum()));
        putCount(layout, "ui_dummy_systemfont_3", "ui_systemfont_failure", std::to_string(gogo->getFailedPlayerNum()));
    }
    if (_kind != 3) {
        const GogoPomuRewardMast* reward = gogo->getGogoPomuRewardMastOne(_kind);
        // A kind without a reward row shows 0.
        putCount(layout, "ui_dummy_systemfont_2", "ui_systemfont_reward", CommonUtil::separate(reward ? reward->amount : 0));
    } else {
        int place = 0;
        if (const GogoPomuInfo::GogoPomuRewardList* rows = gogo->GetGogoPomuRewardMast(_kind)) {
            for (const auto& row : *rows) {
                // The layout has MAX_GIFTS places; further rows are left out.
                if (place == MAX_GIFTS)
                    break;
                char name[48];
                // place moves on before the checks below, so a skipped row still uses up its
                // number.
                std::snprintf(name, sizeof name, "layout_set_gogo_pomupomu_gift_%d", ++place);
                AnimationPlayer* gift = layout->spriteOfPart(name) ? layout->playerOfPart(name) : nullptr;
                if (!gift || !row)
                    continue;
                CommonUtil::changeItemIcon(gift, "ui_gifticon_dummy", row->commodityId, row->paramId, false, false, true);
                if (gift->spriteOfPart("num_gift"))
                    CommonUtil::SetNumberCellRight(gift->playerOfPart("num_gift"), row->amount, 4);
            }
        }
        // Hides the places after the last row: three rows leave 4 to 10 hidden, and a missing
        // reward list hides all ten.
        for (int empty = place + 1; empty <= MAX_GIFTS; ++empty) {
            char name[48];
            std::snprintf(name, sizeof name, "layout_set_gogo_pomupomu_gift_%d", empty);
            layout->setPartVisible(name, false);
        }
    }
    makeButton(layout, "button_gogo_pomupomu_event", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable([] { return GogoPomuTutoDialog::create(); }, nullptr);
    });
    makeButton(layout, "button_gogo_pomupomu_member", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable([] { return GogoPomuMemberDialog::create(); }, nullptr);
    });
    return true;
}

void GogoPomuRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}

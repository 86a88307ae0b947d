/*
 * Picks what to show from the first entry of the game manager's special event rewards. init()
 * draws the character and its name at once and starts the banner download last. A missing reward
 * or layout part does not fail the dialog: it opens with the bare layout, and only a failed base
 * init gives null.
 */
#include "Dialog/Event/SpecialEventGetDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/PomuInfo.h"
#include "Data/RewardData.h"
#include "Dialog/Event/SpecialEventBanner.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr const char* CONTENT = "qr_scan_complete";

} // namespace

SpecialEventGetDialog* SpecialEventGetDialog::create()
{
    auto* dialog = new SpecialEventGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SpecialEventGetDialog::init()
{
    if (!BaseDialog::init())
        return false;
    const auto& rewards = GameManager::getInstance()->getSpecialEventRewardList();
    // Empty list and null entry are ruled out before the id is read. Later entries are not looked
    // at: with 801 in second place only, nothing is drawn.
    if (rewards.empty() || !rewards.front() || rewards.front()->getCommodityId() != COMMODITY_POMU)
        return true;
    AnimationPlayer* content = _mainPlayer && _mainPlayer->spriteOfPart(CONTENT) ? settingPlayer(CONTENT) : nullptr;
    if (!content)
        return true;
    // Set only once the content part is found, so getPomuId() stays 0 whenever the character could
    // not be drawn.
    _pomuId = rewards.front()->getParamId();
    CommonUtil::changePomuCell(content, _pomuId);
    if (content->spriteOfPart("qr_pomu_name"))
        CommonUtil::setPomuName(content->playerOfPart("qr_pomu_name"), PomuInfo::getInstance()->GetPomuMast(_pomuId),
                                "ui_dummy_systemfont_1");
    SpecialEventBanner::setBanner(this, content);
    return true;
}

void SpecialEventGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

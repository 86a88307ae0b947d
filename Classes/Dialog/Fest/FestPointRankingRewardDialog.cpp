/*
 * Fills the place bands' reward parts once, while the dialog is being built, so nothing here
 * redraws them later.
 */
#include "Dialog/Fest/FestPointRankingRewardDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

FestPointRankingRewardDialog* FestPointRankingRewardDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new FestPointRankingRewardDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void FestPointRankingRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool FestPointRankingRewardDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!BaseDialog::init())
        return false;
    // The bands sit in a part nested inside another. If either part or the main player is null,
    // the dialog still opens, only without its rewards drawn.
    AnimationPlayer* page = _mainPlayer ? _mainPlayer->playerOfPart("dlg_fes_cnt_reward") : nullptr;
    if (AnimationPlayer* bands = page ? page->playerOfPart("dlg_fes_cnt-reward_all") : nullptr)
        for (int band = 1; band <= BAND_COUNT; ++band)
            CommonUtil::setFestPointRankingRewardNormal(bands, _eventId, band);
    return true;
}

/*
 * Shows how long a refused area key must still wait. The refusal is looked up by gift sequence,
 * and its date is compared with the current time once, while the dialog is built. One virtual part
 * name decides the motion, the button's place and where the time is drawn, so the beginner form
 * only overrides that.
 */
#include "Dialog/Gift/GiftFailBridgeWaitLimitDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/PlayerInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

namespace {

constexpr int TIME_CELL_STYLE = 5;
constexpr const char* TIME_PART = "num_time_num_time_friend_1";

} // namespace

GiftFailBridgeWaitLimitDialog* GiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(uint64_t giftboxSeq)
{
    return createForSeq<GiftFailBridgeWaitLimitDialog>(giftboxSeq);
}

BeginnerGiftFailBridgeWaitLimitDialog* BeginnerGiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(uint64_t giftboxSeq)
{
    // The template lives in the base class, and the friend declaration lets it reach this class's
    // protected constructor.
    return createForSeq<BeginnerGiftFailBridgeWaitLimitDialog>(giftboxSeq);
}

bool GiftFailBridgeWaitLimitDialog::initWithGiftboxSeq(uint64_t giftboxSeq)
{
    // BaseDialog::init is called directly, so no gift is stored and getGiftData() stays null.
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getTimePartOwner()) : nullptr;
    if (!layout)
        return true;
    const GiftboxFailData* refusal = PlayerInfo::getInstance()->getReceiveFailGiftData(giftboxSeq);
    // A missing refusal and a date of 0 are treated alike: caption and digits are hidden, and the
    // notice still opens.
    if (!refusal || refusal->getIntervalDate() == 0) {
        layout->setPartVisible("ui_txt_time_bridge", false);
        layout->setPartVisible(TIME_PART, false);
        return true;
    }
    const int64_t leftMs = refusal->getIntervalDate() - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // With 90500 ms left this gives 90 seconds; a date already past gives 0, not a negative time.
    const int64_t seconds = leftMs > 0 ? leftMs / 1000 : 0;
    if (NumberSpriteCell* cell =
            CommonUtil::SetNumberSpriteCell(layout->playerOfPart(TIME_PART), TIME_CELL_STYLE, 0)) {
        cell->setMinDigits(6);
        cell->setNumber(CommonUtil::getTimeFormat(seconds));
        cell->setVisible(true);
    }
    return true;
}

void GiftFailBridgeWaitLimitDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getTimePartOwner(), "button_common_ok_1", E_RESULT_OK});
}

/*
 * Shows what a friend's gift gave and offers to send one back. Init fills the base dialog's layout
 * with the amount, the sender's picture and two lines of thanks. The buttons only report OK or
 * cancel, so the code that opened the dialog does the sending.
 */
#include "Dialog/Gift/GiftGetPresentDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GiftboxData.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* LAYOUT = "dlg_giftlist_getsend";
constexpr float TEXT_SIZE = 22;
const engine::Color3B TEXT_COLOR(124, 97, 74);

} // namespace

GiftGetPresentDialog* GiftGetPresentDialog::createWithGiftData(const GiftboxData* gift)
{
    auto* dialog = new GiftGetPresentDialog();
    dialog->initWithGiftData(gift);
    dialog->autorelease();
    return dialog;
}

bool GiftGetPresentDialog::initWithGiftData(const GiftboxData* gift)
{
    if (!GiftBaseDialog::initWithGiftData(gift))
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    // Without a gift or a layout the dialog still counts as built, just unfilled.
    if (!gift || !layout)
        return true;
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), gift->getNumber(), 4);
    // A sender found among the friends is drawn from the friend data; otherwise the picture
    // recorded in the gift is used and the medal is hidden.
    if (const FriendData* sender = FriendInfo::getInstance()->getFriendData(gift->getSendPlayerId())) {
        CommonUtil::setPicture(layout, sender, nullptr);
    } else {
        CommonUtil::setPicture(layout, gift->getPictureId(), gift->getPictureIdFlg());
        layout->setPartVisible("ui_medal_dummy", false);
    }
    const std::string thanks = CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_GIFT_REPAYMENT_0"),
                                                      {gift->getDisplayName()});
    if (engine::ui::EditBox* box = CommonUtil::MakeEditBox(thanks, engine::Vec2(0, 0.5f), TEXT_SIZE, TEXT_COLOR))
        layout->addChildNode("systemfont_1", box, 0);
    if (engine::Label* label = CommonUtil::MakeLabel(getLocalizedString("LS_MSG_FORMAT_GIFT_REPAYMENT_1"),
                                                     engine::Vec2(0, 0.5f), TEXT_SIZE, TEXT_COLOR))
        layout->addChildNode("systemfont_2", label, 0);
    // The second send button stays hidden here although getButtonSettings lists both; either one
    // would close with the same result.
    layout->setPartVisible("button_all_send_2", false);
    return true;
}

void GiftGetPresentDialog::dispatchPlayGetCloverEvent()
{
    EventManager::dispatch(EventName::EVENT_PLAY_GET_CLOVER2);
}

void GiftGetPresentDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_all_send_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_all_send_2", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}

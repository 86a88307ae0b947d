#include "Dialog/Gift/WebStoreGetAllDialog.h"

#include "Data/PlayerInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT_PART = "dlg_giftget_list_dlg_giftget_l_1";
} // namespace

WebStoreGetAllDialog* WebStoreGetAllDialog::create()
{
    auto* dialog = new WebStoreGetAllDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void WebStoreGetAllDialog::receiveWebChargeGift(BaseWnd* opener, const std::function<void()>& completion)
{
    std::weak_ptr<bool> alive = opener->getAliveHandle();
    PlayerInfo::getInstance()->reqGetWebChargeGift([opener, alive, completion](HttpData*) {
        if (alive.expired())
            return;
        BaseWnd* notice = nullptr;
        if (PlayerInfo::getInstance()->getReceivedGiftList().empty())
            notice = WebStoreNothingDialog::create();
        else
            notice = WebStoreGetAllDialog::create();
        if (!notice) {
            if (completion)
                completion();
            return;
        }
        opener->openDialogToFront(notice, [completion](EResultCode) {
            if (completion)
                completion();
        });
    });
}

bool WebStoreGetAllDialog::init()
{
    if (!BaseDialog::init())
        return false;
    setVisibleText();
    return true;
}

AnimationPlayer* WebStoreGetAllDialog::getLayout() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT_PART) : nullptr;
}

void WebStoreGetAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void WebStoreGetAllDialog::setVisibleText()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    layout->setPartVisible("ui_txt_giftget_all", false);
    layout->setPartVisible("ui_dialog_txt_webstore_1", false);
    layout->setPartVisible("ui_dialog_txt_webstore_2", false);
    layout->setPartVisible("ui_dialog_txt_webstore_6", true);
}

WebStoreNothingDialog* WebStoreNothingDialog::create()
{
    auto* dialog = new WebStoreNothingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void WebStoreNothingDialog::setVisibleText()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    layout->setPartVisible("ui_txt_giftget_all", false);
    layout->setPartVisible("ui_dialog_txt_webstore_1", true);
    layout->setPartVisible("ui_dialog_txt_webstore_2", true);
    layout->setPartVisible("ui_dialog_txt_webstore_6", false);
}

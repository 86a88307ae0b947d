#include "Dialog/Gift/WebStoreGetAllDialog.h"

#include "Data/PlayerInfo.h"
#include "UI/Player/AnimationPlayer.h"

#include <memory>

namespace {

void showTexts(AnimationPlayer* layout, bool received)
{
    if (!layout)
        return;
    layout->setPartVisible("ui_txt_giftget_all", false);
    layout->setPartVisible("ui_dialog_txt_webstore_1", !received);
    layout->setPartVisible("ui_dialog_txt_webstore_2", !received);
    layout->setPartVisible("ui_dialog_txt_webstore_6", received);
}

} // namespace

WebStoreGetAllDialog* WebStoreGetAllDialog::create()
{
    return createSummary<WebStoreGetAllDialog>();
}

void WebStoreGetAllDialog::receiveWebChargeGift(BaseWnd* opener, const std::function<void()>& completion)
{
    std::weak_ptr<bool> alive = opener->getAliveHandle();
    PlayerInfo::getInstance()->reqGetWebChargeGift([opener, alive, completion](HttpData*) {
        PlayerInfo* box = PlayerInfo::getInstance();
        BaseWnd* notice = nullptr;
        if (!alive.expired())
            notice = box->getReceivedGiftList().empty() ? static_cast<BaseWnd*>(WebStoreNothingDialog::create())
                                                        : WebStoreGetAllDialog::create();
        // Shown once: the summary keeps its own rows, and the next request's summary starts empty.
        box->clearReceivedGiftList();
        if (alive.expired())
            return;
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

void WebStoreGetAllDialog::setVisibleText()
{
    showTexts(getLayout(), true);
}

WebStoreNothingDialog* WebStoreNothingDialog::create()
{
    return createSummary<WebStoreNothingDialog>();
}

void WebStoreNothingDialog::setVisibleText()
{
    showTexts(getLayout(), false);
}

#include "Dialog/Event/EventGiftGetNpcCloverDialog.h"

#include "Data/EventInfo.h"

EventGiftGetNpcCloverDialog* EventGiftGetNpcCloverDialog::create()
{
    EventInfo* events = EventInfo::getInstance();
    if (!events->hasGiftCloverNpcExtInfo())
        return nullptr;
    auto* dialog = new EventGiftGetNpcCloverDialog();
    dialog->_info = events->getGiftCloverNpcExtInfo();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventGiftGetNpcCloverDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_gift_npc_clover", "button_common_ok_1", E_RESULT_OK});
}

#include "Dialog/Banner/AdminMessagePopupDialog.h"

#include "UI/Player/AnimationPlayer.h"

AdminMessagePopupDialog* AdminMessagePopupDialog::createWithGroupSeq(int messageGroupSeq)
{
    auto* dialog = new AdminMessagePopupDialog();
    if (!dialog->initWithGroupSeq(messageGroupSeq)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool AdminMessagePopupDialog::initWithGroupSeq(int messageGroupSeq)
{
    if (!initGroup(messageGroupSeq))
        return false;
    if (_mainPlayer)
        for (const char* part : {"ui_check_base", "button_common_check_1", "button_common_check_empty_1",
                                 "ui_txt_news_off"})
            _mainPlayer->setPartVisible(part, false);
    return true;
}

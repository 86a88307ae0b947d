#include "Dialog/Banner/AdminMessageDialog.h"

#include "Data/NoticeInfo.h"

AdminMessageDialog* AdminMessageDialog::createWithGroupSeq(int messageGroupSeq)
{
    auto* dialog = new AdminMessageDialog();
    if (!dialog->initWithGroupSeq(messageGroupSeq)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool AdminMessageDialog::initWithGroupSeq(int messageGroupSeq)
{
    if (!NoticeInfo::getInstance()->getAdminMessageData(messageGroupSeq))
        return false;
    _groupSeq = messageGroupSeq;
    return initWithUrl("csmsg" + std::to_string(messageGroupSeq), messageGroupSeq);
}

void AdminMessageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}

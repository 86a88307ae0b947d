#include "UI/CommonDialog.h"

CommonDialog* CommonDialog::createWithType(TYPE type)
{
    return engine::createWith(&CommonDialog::initWithType, type);
}

CommonDialog* CommonDialog::createWithMessage(const std::string& message, const std::string& title, TYPE type)
{
    CommonDialog* dialog = createWithType(type);
    if (!dialog)
        return nullptr;
    dialog->setMessage(message);
    dialog->setTitle(title);
    return dialog;
}

void CommonDialog::showMessageDialog(const std::string& message, const std::string& title, TYPE type,
                                     const Callback& callback)
{
    openDialog(createWithMessage(message, title, type), callback, 0);
}

bool CommonDialog::initWithType(TYPE type)
{
    if (!BaseDialog::init())
        return false;
    _type = type;
    setName(NODE_NAME);
    return true;
}

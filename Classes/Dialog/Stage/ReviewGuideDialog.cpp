#include "Dialog/Stage/ReviewGuideDialog.h"

ReviewGuideDialog* ReviewGuideDialog::createWithUrl(const std::string& url)
{
    auto* dialog = new ReviewGuideDialog();
    if (!dialog->initWithUrl(url)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ReviewGuideDialog::initWithUrl(const std::string& url)
{
    if (!BaseDialog::init())
        return false;
    _url = url;
    setName(NODE_NAME);
    return true;
}

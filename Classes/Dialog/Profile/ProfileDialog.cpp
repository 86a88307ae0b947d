#include "Dialog/Profile/ProfileDialog.h"

#include "App/GameManager.h"

ProfileDialog* ProfileDialog::create()
{
    auto* dialog = new ProfileDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileDialog::init()
{
    return initWithPlayerId(GameManager::getInstance()->getMyPlayerId());
}

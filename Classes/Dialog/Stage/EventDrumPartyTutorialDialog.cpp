/*
 * Creates the help page in two steps: the plain object first, then the inherited initWithPage with
 * the page data key and animation, deleting it on failure.
 */
#include "Dialog/Stage/EventDrumPartyTutorialDialog.h"

EventDrumPartyTutorialDialog* EventDrumPartyTutorialDialog::createWithPage(const std::string& pageDataKey,
                                                                           const std::string& animation)
{
    auto* dialog = new EventDrumPartyTutorialDialog();
    if (!dialog->initWithPage(pageDataKey, animation)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

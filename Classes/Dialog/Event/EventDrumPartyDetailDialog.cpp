/*
 * Creates the help dialog in two steps: when initWithPage fails the new object is deleted and null
 * returned, otherwise it is autoreleased.
 */
#include "Dialog/Event/EventDrumPartyDetailDialog.h"

EventDrumPartyDetailDialog* EventDrumPartyDetailDialog::createWithPage(const std::string& pageDataKey,
                                                                       const std::string& animation)
{
    auto* dialog = new EventDrumPartyDetailDialog();
    if (!dialog->initWithPage(pageDataKey, animation)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

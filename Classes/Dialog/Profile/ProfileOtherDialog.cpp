/*
 * Builds another player's profile from a summary, leaving all the work to the shared
 * initWithSummary() and adding no friend-apply button.
 */
#include "Dialog/Profile/ProfileOtherDialog.h"

ProfileOtherDialog* ProfileOtherDialog::createWithSimplePlayerData(const SimplePlayerData* summary)
{
    auto* dialog = new ProfileOtherDialog();
    if (!dialog->initWithSimplePlayerData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileOtherDialog::initWithSimplePlayerData(const SimplePlayerData* summary)
{
    return initWithSummary(summary);
}

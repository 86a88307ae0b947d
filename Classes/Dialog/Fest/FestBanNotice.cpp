/*
 * Puts up a message whose callback ignores the result code, so the normal map follows whatever
 * code the dialog closes with.
 */
#include "Dialog/Fest/FestBanNotice.h"

#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "UI/CommonDialog.h"

void FestBanNotice::show()
{
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FES_BAN"), getLocalizedString("LS_TEXT_FES_BAN"),
                                    CommonDialog::TYPE_CLOSE,
                                    [](EResultCode) { GameManager::getInstance()->goToNormalMap(); });
}

/*
 * Creates the notice and hands it over autoreleased; a failed init frees it at once.
 */
#include "Dialog/Gift/AfterReleasingPomuBookDialog.h"

AfterReleasingPomuBookDialog* AfterReleasingPomuBookDialog::create()
{
    auto* dialog = new AfterReleasingPomuBookDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

/*
 * Builds an autoreleased offer with two buttons: the video button belongs to the part named by
 * getLayoutName, while the close button names no part.
 */
#include "Dialog/Map/MapVideoDialog.h"

MapVideoDialog* MapVideoDialog::create()
{
    auto* dialog = new MapVideoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MapVideoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{getLayoutName(), "button_all_video_1", static_cast<EResultCode>(0)},
                     {nullptr, "button_common_close", static_cast<EResultCode>(1)}});
}

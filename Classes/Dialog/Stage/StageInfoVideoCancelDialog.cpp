#include "Dialog/Stage/StageInfoVideoCancelDialog.h"

namespace {
constexpr const char* LAYOUT = "dlg_video_cancel_dlg_video_can_1";
}

StageInfoVideoCancelDialog* StageInfoVideoCancelDialog::create()
{
    auto* dialog = new StageInfoVideoCancelDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void StageInfoVideoCancelDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}

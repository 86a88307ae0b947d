#include "UI/LoadingDialog.h"

#include "App/ClearTextureCacheScene.h"

LoadingDialog* LoadingDialog::create()
{
    // The overlay shows during every scene change: its file stays loaded across them.
    ClearTextureCacheScene::addSsbpDataRetain(SSBP_PATH, true);
    auto* dialog = new LoadingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

/*
 * Keeps one loading overlay on the dialog layer and looks it up by tag on each call instead of
 * storing a pointer, so none goes stale when a scene takes its overlay away. The count lives in
 * the overlay itself.
 */
#include "UI/LoadModalWnd.h"

#include "App/ClearTextureCacheScene.h"
#include "UI/BaseDialog.h"
#include "UI/LoadingDialog.h"

LoadingDialog* LoadModalWnd::getLoadingDialog()
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    return layer ? dynamic_cast<LoadingDialog*>(layer->getChildByTag(OVERLAY_TAG)) : nullptr;
}

void LoadModalWnd::open()
{
    if (LoadingDialog* overlay = getLoadingDialog()) {
        overlay->setOpenCount(overlay->getOpenCount() + 1);
        return;
    }
    engine::Node* layer = BaseDialog::getDialogLayer();
    if (!layer)
        return;
    // Kept loaded across scene changes: every scene change shows it.
    ClearTextureCacheScene::addSsbpDataRetain(LoadingDialog::SSBP_PATH, true);
    LoadingDialog* overlay = LoadingDialog::create();
    if (!overlay)
        return;
    layer->addChild(overlay, 0, OVERLAY_TAG);
    overlay->open(nullptr);
}

void LoadModalWnd::close()
{
    LoadingDialog* overlay = getLoadingDialog();
    if (!overlay)
        return;
    // The count leaves out the first open: three opens store 2, two closes bring it to 0 and the
    // third removes the overlay.
    if (overlay->getOpenCount() < 1) {
        overlay->removeFromParentAndCleanup(true);
        return;
    }
    overlay->setOpenCount(overlay->getOpenCount() - 1);
}

int LoadModalWnd::getOpenCount()
{
    LoadingDialog* overlay = getLoadingDialog();
    return overlay ? overlay->getOpenCount() + 1 : 0;
}

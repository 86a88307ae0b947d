#include "UI/BaseDialog.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"

engine::Node* BaseDialog::getDialogLayer()
{
    return engine::Director::getInstance()->getRunningScene();
}

bool BaseDialog::openDialog(BaseDialog* dialog, const Callback& callback, int zOrder)
{
    if (!dialog)
        return false;
    dialog->_callback = callback;
    engine::Node* layer = getDialogLayer();
    if (!layer) {
        dialog->close(E_RESULT_CANCEL);
        return true;
    }
    layer->addChild(dialog, zOrder);
    dialog->open();
    return true;
}

void BaseDialog::close(EResultCode resultCode)
{
    if (_closed)
        return;
    _closed = true;
    // The completion may drop the last reference held by the layer.
    engine::RefPtr<BaseDialog> keep(this);
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (getParent())
        removeFromParent();
    if (callback)
        callback(resultCode);
}

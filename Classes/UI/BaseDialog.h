#pragma once
// A dialog shown on the running scene's dialog layer. It closes once, with an
// EResultCode that the opener's completion receives.

#include "UI/EResultCode.h"

#include "engine/Layer.h"

#include <functional>

class BaseDialog : public engine::Layer {
public:
    using Callback = std::function<void(EResultCode)>;

    /// The running scene's node that holds dialogs, or null while no scene runs.
    [[nodiscard]] static engine::Node* getDialogLayer();
    /// Adds the dialog to the dialog layer at z and opens it; the callback runs when it closes.
    /// False for a null dialog; without a dialog layer the dialog cannot show and the callback
    /// runs at once with E_RESULT_CANCEL, so no opener waits for ever.
    static bool openDialog(BaseDialog* dialog, const Callback& callback, int zOrder);

    /// Closes the dialog with a code: removes it from its parent and runs the completion; later calls do nothing.
    virtual void close(EResultCode resultCode);
    [[nodiscard]] bool isClosed() const { return _closed; }

protected:
    /// Called once the dialog is on the layer.
    virtual void open() {}

private:
    Callback _callback;
    bool _closed = false;
};

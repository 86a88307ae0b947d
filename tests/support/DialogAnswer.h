#pragma once
// Dialogs over a window in tests: finding the one of a class in front, and
// answering it the way a tap on one of its buttons would close it.

#include "UI/EResultCode.h"

#include "engine/Node.h"

class BaseWnd;

namespace pomutest {

/// The dialog of a class open in front of a node (a child of it), or null.
template <typename T> [[nodiscard]] T* frontDialog(engine::Node* parent)
{
    if (!parent)
        return nullptr;
    for (engine::Node* child : parent->getChildren())
        if (auto* dialog = dynamic_cast<T*>(child))
            return dialog;
    return nullptr;
}

/// The first dialog (or window) of a class under a node, at any depth, that is not closing; null when none.
template <typename T> [[nodiscard]] T* openDialogIn(engine::Node* node)
{
    if (!node)
        return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* dialog = dynamic_cast<T*>(child); dialog != nullptr && !dialog->isClosing())
            return dialog;
        if (T* inner = openDialogIn<T>(child))
            return inner;
    }
    return nullptr;
}

/// Waits until the dialog takes taps, closes it with the code and waits until it is gone (time-bounded).
void answerDialog(BaseWnd* dialog, EResultCode code);

} // namespace pomutest

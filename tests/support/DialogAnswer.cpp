/*
 * Closes a dialog once it takes taps, holding a reference so its parent can still be checked after
 * the scene lets it go.
 */
#include "support/DialogAnswer.h"

#include "UI/BaseWnd.h"
#include "support/MainLoopWait.h"

#include "engine/RefPtr.h"

#include <gtest/gtest.h>

namespace pomutest {

void answerDialog(BaseWnd* dialog, EResultCode code)
{
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<BaseWnd> keep(dialog);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    dialog->close(code);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
}

} // namespace pomutest

#pragma once
// The code a window or dialog closes with; its opener turns it into the next step.

enum EResultCode : int {
    /// Confirmed.
    E_RESULT_OK = 0,
    /// Back key or cancel.
    E_RESULT_CANCEL = 1,
};

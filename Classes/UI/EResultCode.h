#pragma once
// The code a window or dialog closes with; its opener turns it into the next step.
// The framework itself uses 0, 1 and 10; every other value belongs to the
// subsystem whose window closes with it.

enum EResultCode : int {
    /// Positive close: a close button, OK, a setting button.
    E_RESULT_OK = 0,
    /// Back key or cancel.
    E_RESULT_CANCEL = 1,
    /// A shop dialog asks to be opened again with fresh data.
    E_RESULT_REOPEN = 10,
};

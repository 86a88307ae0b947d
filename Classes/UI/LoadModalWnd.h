#pragma once
// The shared loading overlay that blocks input while the game waits. Counted:
// every open needs its close.

class LoadModalWnd {
public:
    /// Shows the overlay (one more open).
    static void open();
    /// One open fewer; at no open the overlay is gone and the count stays 0.
    static void close();
    /// Opens not yet closed.
    [[nodiscard]] static int getOpenCount();
    /// Whether the overlay is shown.
    [[nodiscard]] static bool isOpen() { return getOpenCount() > 0; }
};

#pragma once
// Shows and hides the one shared loading overlay on the dialog layer with an
// open count, so nested waits (a request during a scene change) need matching
// closes. The overlay goes with its scene.

class LoadingDialog;

class LoadModalWnd
{
  public:
    /// Tag of the overlay on the dialog layer.
    static constexpr int OVERLAY_TAG = 20160623;

    /// Shows the overlay, or counts one more open when it shows; nothing while no scene runs.
    static void open();
    /// One open fewer; the last one removes the overlay. Harmless without an overlay.
    static void close();
    /// The overlay on the running scene's dialog layer, or null.
    [[nodiscard]] static LoadingDialog* getLoadingDialog();
    /// Opens not yet closed (0 without an overlay).
    [[nodiscard]] static int getOpenCount();
    /// Whether the overlay shows.
    [[nodiscard]] static bool isOpen() { return getLoadingDialog() != nullptr; }
};

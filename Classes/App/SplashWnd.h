#pragma once
// The splash screen of a first launch: shown for a moment after its opening
// labels, then it closes by itself.

#include "App/SceneWnd.h"

class SplashWnd : public SceneWnd
{
  public:
    /// Seconds the splash stays after its opening labels.
    static constexpr float SHOW_SECONDS = 1.5f;

    static SplashWnd* create();
    void opened() override;

  protected:
    SplashWnd() = default;
};

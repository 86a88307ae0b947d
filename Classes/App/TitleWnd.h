#pragma once
// The title screen: a tap anywhere once it is open starts the game (closes with E_RESULT_TITLE_START).
// At its start the session's notices are forgotten, the notification permission is asked for and a link
// or unlink that was cut off is cleaned up; its connect button opens the account link screen.

#include "App/SceneWnd.h"

class TitleWnd : public SceneWnd
{
  public:
    /// Title done: on to the game-start loading.
    static constexpr EResultCode E_RESULT_TITLE_START = static_cast<EResultCode>(301);
    /// Title done after the account was changed from the title.
    static constexpr EResultCode E_RESULT_TITLE_RESTART = static_cast<EResultCode>(302);

    /// The button that opens the account link screen.
    static constexpr const char* CONNECT_BUTTON = "button_title_connect_1";

    static TitleWnd* create();
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void opened() override;

  protected:
    TitleWnd() = default;

  private:
    /// Clears the markers of a link or unlink that did not end; a cut-off link also signs the provider out.
    /// True when that link had no stored key to fall back on.
    static bool recoverInterruptedLink();

    bool _linkLostItsKey = false;
};

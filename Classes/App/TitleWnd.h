#pragma once
// The title screen: a tap anywhere once it is open starts the game (closes with E_RESULT_TITLE_START).
// At its start the session's notices are forgotten and the notification permission is asked for.

#include "App/SceneWnd.h"

class TitleWnd : public SceneWnd
{
  public:
    /// Title done: on to the game-start loading.
    static constexpr EResultCode E_RESULT_TITLE_START = static_cast<EResultCode>(301);
    /// Title done after the account was changed from the title.
    static constexpr EResultCode E_RESULT_TITLE_RESTART = static_cast<EResultCode>(302);

    static TitleWnd* create();
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  protected:
    TitleWnd() = default;
};

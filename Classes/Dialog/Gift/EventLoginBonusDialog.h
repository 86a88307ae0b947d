#pragma once
// The card of an event or comeback login bonus: today's stamp, then the day's reward on its button. In its
// look-back form (from the event's map button, or when the chain skips the ordinary bonuses) it only shows.
// The Android back key closes it with 103.

#include "UI/BaseDialog.h"

#include <cstdint>
#include <string>

class EventLoginBonusDialog : public BaseDialog
{
  public:
    /// The close code of the back key.
    static constexpr int RESULT_BACK_KEY = 103;
    /// The kind of a comeback bonus, with a card of its own.
    static constexpr int KIND_COMEBACK = 3;
    /// The stamp slots an event card has.
    static constexpr int SLOT_COUNT = 15;

    /// The card of a pending bonus; null when init fails.
    static EventLoginBonusDialog* createWithLoginBonusId(int loginBonusId);
    bool initWithLoginBonusId(int loginBonusId);
    void opened() override;
    void close(EResultCode code) override;
    void onAndroidBackKeyReleased() override;

    [[nodiscard]] int getLoginBonusId() const { return _loginBonusId; }
    [[nodiscard]] int getKind() const { return _kind; }
    [[nodiscard]] int getDesignNumber() const { return _designNumber; }
    /// The nested part that holds the slots.
    [[nodiscard]] const char* getLayoutName() const;

  protected:
    EventLoginBonusDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_login.ssbp"; }
    std::string getDataKey() override { return "ui_login"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;

  private:
    [[nodiscard]] AnimationPlayer* getLayout() const;
    void onTapButton();

    AnimationPartSprite* _closeButton = nullptr;
    int _loginBonusId = 0;
    int _kind = 0;
    int _designNumber = 0;
    AnimationPlayer* _stampCharacter = nullptr;
};

#pragma once
// A modal five-second countdown: the number counts 5 to 1 beside a looping wait
// animation, then the dialog closes itself with 0. Nothing closes it earlier,
// not the back key either, and it makes no dialog sound.

#include "UI/NoTutorialBaseDialog.h"

#include <string>

class WaitDialog : public NoTutorialBaseDialog
{
  public:
    /// Seconds the countdown starts from.
    static constexpr int START_SECONDS = 5;

    /// Opens a new countdown on the dialog layer; the callback gets 0 when it ends.
    static void showMessageDialog(const ResultCallback& callback);
    /// A new countdown; null when init fails.
    static WaitDialog* create();
    bool init() override;
    void onEnter() override;

    /// Shows the seconds in the countdown's number.
    void setSecond(int seconds);
    [[nodiscard]] int getSecond() const { return _second; }

    [[nodiscard]] bool getAndroidBackKeyDisable() override { return true; }
    void playDialogSE(bool /*opening*/) override {}

  protected:
    WaitDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_loading_wait.ssbp"; }
    std::string getDataKey() override { return "ui_loading_wait"; }
    std::string getSsaeName() override { return "anm_wait"; }
    std::string getMotionName() override { return "wait"; }

  private:
    /// One second of the countdown played out.
    void onSecondPlayed();
    /// The player of one second's animation, or null when the file has none.
    [[nodiscard]] AnimationPlayer* timePlayer() const;
    /// One play of a second's animation.
    static void playSecond(AnimationPlayer* time);

    int _second = 0;
};

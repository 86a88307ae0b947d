#pragma once
// The notices that something was sent to or asked of a friend: one file and
// animation, a motion and an OK button per notice, and optionally the
// friend's picture and name. The notices are declared beside their base.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SimplePlayerData;

class PresentBaseDialog : public BaseDialog
{
  public:
    /// The plain init, then the friend's picture and name in the layout.
    bool initWithData(const SimplePlayerData& player);
    /// The player the picture and name go into (the dialog's own).
    [[nodiscard]] virtual AnimationPlayer* getLayout() { return getMainPlayer(); }

  protected:
    PresentBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendask.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendask"; }
    std::string getSsaeName() override { return "anm_dlg_friendask_s"; }
    /// The OK button of the notice: in its motion's part, closing with 0.
    static void okInMotion(std::vector<ButtonResult>& settings, const char* motionPart);
};

/// A stamina request was sent.
class CloverRequestDoneDialog : public PresentBaseDialog
{
  public:
    /// A new notice without a friend shown; null when init fails.
    static CloverRequestDoneDialog* create();

  protected:
    CloverRequestDoneDialog() = default;
    std::string getMotionName() override { return "dlg_clover_request_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { okInMotion(settings, "dlg_clover_reuest_done"); }
};

/// A clover was presented to a friend.
class CloverPresentDoneDialog : public PresentBaseDialog
{
  public:
    /// A new notice without a friend shown; null when init fails.
    static CloverPresentDoneDialog* create();

  protected:
    CloverPresentDoneDialog() = default;
    std::string getMotionName() override { return "dlg_clover_send_done_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { okInMotion(settings, "dlg_clover_send_done_2"); }
};

/// A reply gift was sent.
class CloverReplyDoneDialog : public PresentBaseDialog
{
  public:
    /// A new notice without a friend shown; null when init fails.
    static CloverReplyDoneDialog* create();

  protected:
    CloverReplyDoneDialog() = default;
    std::string getMotionName() override { return "dlg_clover_send_done_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { okInMotion(settings, "dlg_clover_send_done_1"); }
};

/// A friend was asked for a map-unlock key.
class MapUnlockRequestDoneDialog : public PresentBaseDialog
{
  public:
    /// A new notice without a friend shown; null when init fails.
    static MapUnlockRequestDoneDialog* create();

  protected:
    MapUnlockRequestDoneDialog() = default;
    std::string getMotionName() override { return "dlg_bridge_request_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { okInMotion(settings, "dlg_bridge_request_done"); }
};

/// A friend's map-unlock request was answered.
class MapUnlockReplyDoneDialog : public PresentBaseDialog
{
  public:
    /// A new notice without a friend shown; null when init fails.
    static MapUnlockReplyDoneDialog* create();

  protected:
    MapUnlockReplyDoneDialog() = default;
    std::string getMotionName() override { return "dlg_bridge_send_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { okInMotion(settings, "dlg_bridge_send_done"); }
};

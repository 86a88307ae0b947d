#pragma once
// The pause menu of a play: the sound volumes, the stage number and give up (105, 106 on the dojo map,
// 107 on the craft map), resume (109, also the back key) and restart (108); and the questions that
// follow giving up or restarting. The puzzle window acts on the codes.

#include "Dialog/Stage/RemindDialog.h"

#include <string>
#include <vector>

class GaugeSprite;

class PauseDialog : public BaseDialog
{
  public:
    static constexpr EResultCode RESULT_GIVE_UP = static_cast<EResultCode>(105);
    static constexpr EResultCode RESULT_GIVE_UP_DOJO = static_cast<EResultCode>(106);
    static constexpr EResultCode RESULT_GIVE_UP_CRAFT = static_cast<EResultCode>(107);
    static constexpr EResultCode RESULT_RESTART = static_cast<EResultCode>(108);
    static constexpr EResultCode RESULT_RESUME = static_cast<EResultCode>(109);

    /// Which pause the map kind and the stage call for.
    enum class Kind { FEST, TRIAL, DOJO, CRAFT, SUGOROKU_STOP, SUGOROKU, NORMAL };
    [[nodiscard]] static Kind currentKind();
    /// The animation file and data key of a kind's pause family.
    [[nodiscard]] static std::string ssbpPathOf(Kind kind);
    [[nodiscard]] static std::string dataKeyOf(Kind kind);

    /// A new pause menu; null when init fails.
    static PauseDialog* create();
    bool init() override;

    /// The nested part that holds the pause contents.
    [[nodiscard]] std::string getLayoutName() const;
    /// Nothing: the version is not shown here.
    void showVersion() {}
    void close(EResultCode code) override;
    void onAndroidBackKeyReleased() override;
    void makeButtonWithResultCode(AnimationPlayer* player, const std::string& part, EResultCode code) override;

    [[nodiscard]] GaugeSprite* getBgmGauge() const { return _bgmGauge; }
    [[nodiscard]] GaugeSprite* getSeGauge() const { return _seGauge; }
    /// Whether the restart would lose a campaign or mission (its button is then shown disabled).
    [[nodiscard]] static bool isRestartLocked();

  protected:
    PauseDialog() = default;
    std::string getSsbpPath() override { return ssbpPathOf(_kind); }
    std::string getDataKey() override { return dataKeyOf(_kind); }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Keeps the volumes chosen.
    void closed() override;

  private:
    void initSliders(AnimationPlayer* layout);

    Kind _kind = Kind::NORMAL;
    std::string _layoutName;
    GaugeSprite* _bgmGauge = nullptr;
    GaugeSprite* _seGauge = nullptr;
};

/// Give up? Cancel 1, OK 0.
class PauseGiveUpAskDialog : public BaseDialog
{
  public:
    static PauseGiveUpAskDialog* create();
    bool init() override;

  protected:
    PauseGiveUpAskDialog() = default;
    std::string getSsbpPath() override { return PauseDialog::ssbpPathOf(_kind); }
    std::string getDataKey() override { return PauseDialog::dataKeyOf(_kind); }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    [[nodiscard]] const char* getLayoutName() const;

  private:
    PauseDialog::Kind _kind = PauseDialog::Kind::NORMAL;
};

/// Give up, losing what the reminder shows? Give up 0, back 1.
class PauseGiveUpAsk2Dialog : public RemindDialog
{
  public:
    static PauseGiveUpAsk2Dialog* create();
    bool init() override;

  protected:
    PauseGiveUpAsk2Dialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_pause_remind"; }
    std::string getMotionName() override { return "dlg_pause_give_up"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// Start over, losing what the reminder shows? Start over 0, back 1. Only the campaign, the go-go mission
/// and the companion mission are reminded.
class StartOverDialog : public RemindDialog
{
  public:
    static StartOverDialog* create();
    bool init() override;

  protected:
    StartOverDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_pause_remind"; }
    std::string getMotionName() override { return "dlg_pause_start_over"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

#pragma once
// The login bonuses: the chain that shows one card per pending bonus, and the daily card itself. The daily
// card stamps today's slot of the card bonus and, on its button, shows the day's reward; when the total
// login days reach a milestone a second stamp and reward follow. In look-back form (from the options) the
// card only shows. The rewards are the server's; the cards only show them.

#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class BaseWnd;
class LoginBonusRewardMast;
class NumberSpriteCell;

class LoginBonusDialog : public BaseDialog
{
  public:
    /// The bonus ids of the daily card: the total login days and the stamp card.
    static constexpr int TOTAL_BONUS_ID = 1;
    static constexpr int CARD_BONUS_ID = 2;
    /// The sound of a stamp, and its delay after the stamp starts (frames).
    static constexpr int SE_STAMP = 53;
    static constexpr int STAMP_SE_DELAY_FRAMES = 24;

    /// Whether any bonus is pending (the options' button shows while it is).
    [[nodiscard]] static bool isReadyLoginBonusDialog();
    /// Shows one card per pending bonus in front of the window, one after another, then clears the login-bonus
    /// flag and runs done (once; at once when nothing is pending). lookBack: the daily card only, without
    /// stamping or rewards; skipNormal: no daily card nor comeback cards, event cards in look-back form.
    static void dispLoginBonusDialog(BaseWnd* window, const std::function<void()>& done, bool lookBack,
                                     bool skipNormal);
    /// Shows the event card of a bonus again in look-back form and runs done when it closes; the flag stays.
    static void dispHappyLoginBonusDialog(BaseWnd* window, int loginBonusId, const std::function<void()>& done);

    /// The daily card; null when init fails.
    static LoginBonusDialog* create();
    bool init() override;
    bool initWithLoginBonusId(int totalBonusId, int cardBonusId);
    void opened() override;
    void close(EResultCode code) override;
    void onAndroidBackKeyReleased() override;

    [[nodiscard]] static bool isLookBackMode() { return s_lookBackMode; }
    [[nodiscard]] static bool isSkipNormalBonus() { return s_skipNormalBonus; }
    [[nodiscard]] static bool hasEventBonus() { return s_hasEventBonus; }
    [[nodiscard]] static bool hasComebackBonus() { return s_hasComebackBonus; }
    /// The bonus id of the stamp card.
    [[nodiscard]] int getLoginBonusId() const { return _cardBonusId; }
    /// Whether the total-days reward is still to be stamped today.
    [[nodiscard]] bool isTotalBonusDue() const { return _totalBonusDue; }
    /// The total-days row the slot shows (today's or the next), or null.
    [[nodiscard]] const LoginBonusRewardMast* getTotalRewardRow() const { return _totalRow; }

    // Shared with the event card.
    /// The day count of a pending bonus, 0 when none is pending.
    [[nodiscard]] static int dayCountOf(int loginBonusId);
    /// Fills the stamp slots of a bonus on a layout (amount, icon, stamped or not); slots past the rows up to
    /// hideUpTo are hidden (0: none).
    static void layoutStampSlots(AnimationPlayer* layout, int loginBonusId, int hideUpTo);
    /// A stamp character paused on its first frame, hidden, attached to the dialog's "pomugami"; null when the
    /// dialog has no such part.
    static AnimationPlayer* makeStampCharacter(BaseDialog* dialog);
    /// Stamps today's slot of a bonus on a layout when the flag says it was granted: `ready` runs when the
    /// stamp has played, or at once when nothing is stamped.
    static void playStamp(BaseDialog* dialog, AnimationPlayer* layout, int loginBonusId, const std::function<void()>& ready);
    /// Opens in front of the card the reward dialog of a reward row (a gardening material its own), or of
    /// nothing when the row is null; done runs when it closes.
    static void openRewardDialog(BaseDialog* card, const LoginBonusRewardMast* row, const std::function<void()>& done);

  protected:
    LoginBonusDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_login.ssbp"; }
    std::string getDataKey() override { return "ui_login"; }
    std::string getSsaeName() override { return "anm_dlg_loginbonus_2"; }
    std::string getMotionName() override;

  private:
    static void dispFrom(BaseWnd* window, size_t index, const std::function<void()>& done);
    [[nodiscard]] AnimationPlayer* getLayout() const;
    void initTotalBonusLayout();
    /// Runs the close button's action of the stage shown (the back key does the same).
    void runButtonAction();
    void onTapFirstStage();
    void onTapSecondStage();
    void playGetTotalLoginBonus();
    void enableCloseButton(bool enabled);

    static bool s_lookBackMode;
    static bool s_skipNormalBonus;
    static bool s_hasEventBonus;
    static bool s_hasComebackBonus;

    AnimationPartSprite* _closeButton = nullptr;
    bool _totalBonusDue = false;
    const LoginBonusRewardMast* _totalRow = nullptr;
    NumberSpriteCell* _totalDayCell = nullptr;
    NumberSpriteCell* _daysLeftCell = nullptr;
    NumberSpriteCell* _totalAmountCell = nullptr;
    int _totalBonusId = TOTAL_BONUS_ID;
    int _cardBonusId = CARD_BONUS_ID;
    AnimationPlayer* _stampCharacter = nullptr;
    /// What the button does now: the day's reward, then the total-days reward.
    std::function<void()> _buttonAction;
};

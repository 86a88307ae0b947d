#pragma once
// The small dialogs of a friendship: asking before a request is sent, a friend
// is removed or a request refused, and telling that a request was sent,
// withdrawn, accepted or refused, that a friend was removed or that the friend
// limit is reached. One file and animation; each notice names its motion, whose
// part of the same name holds its buttons. The notices are declared beside
// their base. A notice made for a player keeps a copy of the player's summary
// (the holder's records may be replaced while it shows) and shows the picture
// and name of that copy.

#include "Data/SimplePlayerData.h"
#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class HttpData;

class FriendBaseDialog : public BaseDialog
{
  public:
    /// Name text on a notice: size.
    static constexpr float NAME_SIZE = 22.0f;
    /// Result codes of friend requests and answers.
    static constexpr int RESULT_ALREADY_OFFERED = 50003;
    static constexpr int RESULT_NOT_EXIST = 50005;
    static constexpr int RESULT_FRIEND_LIMIT = 50017;
    static constexpr int RESULT_TARGET_FRIEND_LIMIT = 50018;

    /// The player that shows the picture and name, or null (no player shown).
    [[nodiscard]] virtual AnimationPlayer* getLayout() { return nullptr; }
    /// The plain init, the copy of the summary, then its picture and name in the layout; false when init fails.
    virtual bool initWithData(const SimplePlayerData* summary);

    /// Answers the reply to a friend request sent to the player, only when the exchange completed: 50003
    /// (already asked) and 50005 (no such player) tell so and disable the request button; 50017 (my friend
    /// limit) opens FriendUnableDialog and 50018 (the player's limit) tells so, the button staying; any other
    /// code counts as sent: FriendSendDialog opens and, when it closes, the player is recorded as asked, the
    /// button disabled and `sent` runs. Every dialog opens on the dialog layer.
    static void answerSendOffer(HttpData* data, const SimplePlayerData& player,
                                const std::function<void()>& disableButton, const std::function<void()>& sent);
    /// A message with one close button on the dialog layer, texts by key.
    static void showMessage(const char* messageKey, const char* titleKey);

    /// The dialog's own copy of the player (empty when made without one).
    [[nodiscard]] const SimplePlayerData& getPlayerData() const { return _playerData; }

  protected:
    FriendBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_friend_connect"; }
    /// The nested player of the part named as the motion, or null.
    [[nodiscard]] AnimationPlayer* motionLayout();
    /// OK (0) in the motion's part; with cancel also the cancel button (1).
    static void motionButtons(std::vector<ButtonResult>& settings, const char* motion, bool withCancel);

  private:
    SimplePlayerData _playerData;
};

/// Asks before a crafting-team member is asked to be a friend: OK 0, cancel 1.
class FriendConnectAskDialog : public FriendBaseDialog
{
  public:
    /// Null when init fails.
    static FriendConnectAskDialog* create();

  protected:
    FriendConnectAskDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_connect_ask";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, true); }
};

/// A request or an acceptance was refused because the friend limit is reached.
class FriendUnableDialog : public FriendBaseDialog
{
  public:
    /// Null when init fails.
    static FriendUnableDialog* create();

  protected:
    FriendUnableDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_connect_unable";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

/// A friend request was sent to the player.
class FriendSendDialog : public FriendBaseDialog
{
  public:
    /// Null for a null summary or when init fails.
    static FriendSendDialog* createWithData(const SimplePlayerData* summary);
    AnimationPlayer* getLayout() override { return motionLayout(); }

  protected:
    FriendSendDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_connect_send";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

/// A sent request was withdrawn.
class FriendCancelDialog : public FriendBaseDialog
{
  public:
    /// Null when init fails.
    static FriendCancelDialog* create();

  protected:
    FriendCancelDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_connect_cancel";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

/// A received request was accepted: the player is a friend now.
class FriendFormationDialog : public FriendBaseDialog
{
  public:
    /// Null for a null summary or when init fails.
    static FriendFormationDialog* createWithData(const SimplePlayerData* summary);
    AnimationPlayer* getLayout() override { return motionLayout(); }

  protected:
    FriendFormationDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_formation";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

/// Asks before the player's request is refused: OK 0, cancel 1.
class FriendRefuseAskDialog : public FriendBaseDialog
{
  public:
    /// Null for a null summary or when init fails.
    static FriendRefuseAskDialog* createWithData(const SimplePlayerData* summary);
    AnimationPlayer* getLayout() override { return motionLayout(); }

  protected:
    FriendRefuseAskDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_refuse_ask";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, true); }
};

/// A received request was refused.
class FriendRefuseDoneDialog : public FriendBaseDialog
{
  public:
    /// Null when init fails.
    static FriendRefuseDoneDialog* create();

  protected:
    FriendRefuseDoneDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_refuse_done";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

/// Asks before the friend is removed: OK 0, cancel 1.
class FriendDeleteDialog : public FriendBaseDialog
{
  public:
    /// Null for a null summary or when init fails.
    static FriendDeleteDialog* createWithData(const SimplePlayerData* summary);
    AnimationPlayer* getLayout() override { return motionLayout(); }

  protected:
    FriendDeleteDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_del";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, true); }
};

/// A friend was removed.
class FriendDeleteDoneDialog : public FriendBaseDialog
{
  public:
    /// Null when init fails.
    static FriendDeleteDoneDialog* create();

  protected:
    FriendDeleteDoneDialog() = default;
    static constexpr const char* MOTION = "dlg_friend_del_done";
    std::string getMotionName() override { return MOTION; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override { motionButtons(settings, MOTION, false); }
};

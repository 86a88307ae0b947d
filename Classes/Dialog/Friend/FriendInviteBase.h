#pragma once
// The notices of the friend-invitation campaign: what an invitation earned,
// the bonus of an invitation count, whether the invited player and I became
// friends, and, for the invited player, who invited them. One file and
// animation; each notice names its motion, whose part of the same name holds
// the contents and the OK button (0). The server has granted everything
// already: the notices only show it. The records drawn are the invitation
// holder's and are read at init only. The notices are declared beside their
// base.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class AchievementRewardData;
class InvitePlayerData;
class InvitedMeData;

class FriendInviteBase : public NoTutorialBaseDialog
{
  public:
    /// The part holding the contents (empty: none).
    [[nodiscard]] virtual std::string getLayoutName() { return ""; }
    /// The invited player's picture, name and the reward of the invitation; false for a null record or a
    /// failed init.
    virtual bool initWithPlayerData(const InvitePlayerData* data);
    /// The invitation count reached and its bonus; false for a null record or a failed init.
    virtual bool initWithRewardData(const AchievementRewardData* data);
    /// The inviter's picture, name and the reward of being invited; false for a null record or a failed init.
    virtual bool initWithMeData(const InvitedMeData* data);

    /// Amounts and counts: number type.
    static constexpr int NUMBER_TYPE = 4;

  protected:
    FriendInviteBase() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_invite"; }
    std::string getMotionName() override { return getLayoutName(); }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* layout();
    /// A player's picture with its title's medal, the name and, where the notice has its part, the amount.
    void drawPlayer(const std::string& playerId, const std::string& name, int pictureId, int pictureIdFlg,
                    int titleId, int amount);

    std::string _layoutName;
};

/// An invitation earned its reward.
class FriendInviteGet : public FriendInviteBase
{
  public:
    static FriendInviteGet* createWithPlayerData(const InvitePlayerData* data);
    std::string getLayoutName() override { return "dlg_invite_1_get"; }

  protected:
    FriendInviteGet() = default;
};

/// An invitation count earned its bonus.
class FriendInviteBonus : public FriendInviteBase
{
  public:
    static FriendInviteBonus* createWithRewardData(const AchievementRewardData* data);
    std::string getLayoutName() override { return "dlg_invite_2_bonus"; }

  protected:
    FriendInviteBonus() = default;
};

/// A rewarded invitation whose friendship did not fit a friend list.
class FriendInviteFull : public FriendInviteBase
{
  public:
    static FriendInviteFull* createWithPlayerData(const InvitePlayerData* data);
    std::string getLayoutName() override { return "dlg_invite_3_friend_full"; }

  protected:
    FriendInviteFull() = default;
};

/// A rewarded invitation that made a friendship.
class FriendInviteAccept : public FriendInviteBase
{
  public:
    static FriendInviteAccept* createWithPlayerData(const InvitePlayerData* data);
    std::string getLayoutName() override { return "dlg_invite_4_friend_accept"; }

  protected:
    FriendInviteAccept() = default;
};

/// An invitation beyond the rewarded count whose friendship did not fit a friend list.
class FriendInviteGetFull : public FriendInviteBase
{
  public:
    static FriendInviteGetFull* createWithPlayerData(const InvitePlayerData* data);
    std::string getLayoutName() override { return "dlg_invite_5_friend_full_2"; }

  protected:
    FriendInviteGetFull() = default;
};

/// An invitation beyond the rewarded count that made a friendship.
class FriendInviteGetAccept : public FriendInviteBase
{
  public:
    static FriendInviteGetAccept* createWithPlayerData(const InvitePlayerData* data);
    std::string getLayoutName() override { return "dlg_invite_6_friend_accept_2"; }

  protected:
    FriendInviteGetAccept() = default;
};

/// I was invited, and got the reward of it.
class FriendInvitedGet : public FriendInviteBase
{
  public:
    static FriendInvitedGet* createWithMeData(const InvitedMeData* data);
    std::string getLayoutName() override { return "dlg_invited_1_get"; }

  protected:
    FriendInvitedGet() = default;
};

/// My inviter and I could not become friends: a friend list was full.
class FriendInvitedFull : public FriendInviteBase
{
  public:
    static FriendInvitedFull* createWithMeData(const InvitedMeData* data);
    std::string getLayoutName() override { return "dlg_invited_2_friend_full"; }

  protected:
    FriendInvitedFull() = default;
};

/// My inviter and I became friends.
class FriendInvitedAccept : public FriendInviteBase
{
  public:
    static FriendInvitedAccept* createWithMeData(const InvitedMeData* data);
    std::string getLayoutName() override { return "dlg_invited_2_friend_accept"; }

  protected:
    FriendInvitedAccept() = default;
};

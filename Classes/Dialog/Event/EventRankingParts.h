#pragma once
// The rank badges and rank numbers of the drum-party and item-use rankings, which their ranking rows, their
// reward tables and their reward receipts draw alike: places 1 to 3 as their own badges, higher places as a
// band badge beside the number, an unranked place as a dash; the member of a ranking row and the profile
// its picture opens; and the rows of the rewards won.

#include <string>

class AnimationPlayer;
class BaseWnd;
class RewardData;
class SimplePlayerData;

class EventRankingParts
{
  public:
    /// Places above this show as this.
    static constexpr int MAX_SHOWN_RANK = 999;

    /// The drum-party badges of a place: "ui_badge_rank_dramparty_1" to "_3" for 1 to 3, the festival band
    /// badges "ui_badge_rank_fes_10" (4 to 10) to "_50" (41 to 50), none for other places; from place 4 the
    /// place centred in "num_rank_fes" without its minus. A null player does nothing.
    static void setDrumPartyRank(AnimationPlayer* player, int rank);
    /// The item-use badges of a place: "ui_badge_rank_item_1" to "_3" for 1 to 3, "ui_badge_rank_item_10"
    /// above 3; from place 4 the place centred in "num_rank_item" without its minus. A null player does
    /// nothing.
    static void setItemRank(AnimationPlayer* player, int rank);
    /// A number part showing a dash: its digits hidden, its minus parts shown. A null player does nothing.
    static void showDash(AnimationPlayer* number);

    /// A ranking row's member: picture, name (the deleted-account text for a deleted account), title and
    /// companions; without a summary an empty name, title 0, no companions and no picture.
    static void setMember(AnimationPlayer* row, const SimplePlayerData* summary);
    /// The profile a row's picture opens in front of the ranking, only while it is tappable: my own for my
    /// row, another player's for a summary whose account is not deleted, nothing otherwise.
    static void openProfile(BaseWnd* ranking, const std::string& playerId, const SimplePlayerData* summary);

    /// The row animation of a reward won: its own form for a character (801).
    [[nodiscard]] static std::string rewardRowAnimation(int commodityId);
    /// A reward won on its row: a character's sprite in "ch_0000_r", any other reward's icon in
    /// "ui_gifticon_coin"; the amount in "num_set_right_num_6digit_1".
    static void setRewardRow(AnimationPlayer* player, const RewardData& reward);
};

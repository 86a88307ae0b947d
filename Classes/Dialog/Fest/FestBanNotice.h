#pragma once
// The festival's answer to a player it has barred (reply code 12004): a message, then the normal map.

class FestBanNotice
{
  public:
    /// The reply code of a barred player.
    static constexpr int RESULT_CODE = 12004;

    /// Shows "LS_MSG_FES_BAN" titled "LS_TEXT_FES_BAN"; its close sends the game to the normal map.
    static void show();
};

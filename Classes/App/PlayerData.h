#pragma once
// My player's record as the platform bridge reads it: ids, stamina and the
// count of own characters.

#include <string>

class PlayerData {
public:
    /// Most clovers (stamina) held by recovery.
    static constexpr int CLOVER_MAX = 5;
    /// Seconds one clover takes to recover.
    static constexpr int CLOVER_RECOVERY_SECONDS = 900;

    virtual ~PlayerData() = default;

    /// Player id ("playerId"); empty before an account exists.
    [[nodiscard]] const std::string& getPlayerId() const { return _playerId; }
    void setPlayerId(const std::string& playerId) { _playerId = playerId; }
    /// Friend code ("friendCode").
    [[nodiscard]] const std::string& getFriendCode() const { return _friendCode; }
    void setFriendCode(const std::string& friendCode) { _friendCode = friendCode; }
    /// Count of own characters ("myPomuCount").
    [[nodiscard]] int getMyPomuCount() const { return _myPomuCount; }
    void setMyPomuCount(int count) { _myPomuCount = count; }
    /// Account-link kind: 2 Google, 3 Apple, other none.
    [[nodiscard]] int getAccountLinkType() const { return _accountLinkType; }
    void setAccountLinkType(int type) { _accountLinkType = type; }

    /// Clovers held now.
    [[nodiscard]] int getClover() const { return _clover; }
    void setClover(int clover) { _clover = clover; }
    /// Seconds until the next clover recovers; 0 when CLOVER_MAX or more are held.
    [[nodiscard]] int getRemainingTimeBeforeRecoveryClover() const
    {
        return _clover >= CLOVER_MAX ? 0 : _secondsToNextClover;
    }
    /// Seconds until the next clover recovers, as the last player-data reply said.
    void setRemainingTimeBeforeRecoveryClover(int seconds) { _secondsToNextClover = seconds; }

private:
    std::string _playerId;
    std::string _friendCode;
    int _myPomuCount = 0;
    int _accountLinkType = 0;
    int _clover = 0;
    int _secondsToNextClover = 0;
};

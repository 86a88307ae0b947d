#pragma once
// My player's record as the data holders and the platform bridge read it: ids,
// stamina, the count of own characters, unlocked maps and stage records; and as
// the board reads it: my characters, my companions and the score of a piece.

#include "App/MyPomuData.h"
#include "App/PlayerAreaMissionData.h"
#include "App/PlayerPomuData.h"
#include "App/PlayerStageData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
    /// The link provider by the remembered link kind: "GOOGLE" (2), "APPLE" (3), else "NONE".
    [[nodiscard]] std::string getConnectTypeString() const;
    /// The provider's sign-in token for the link kind (the Google access token, or the Apple token the
    /// game manager holds); empty without a link.
    [[nodiscard]] std::string getConnectToken() const;

    /// Draws in a row of the single-draw gacha flow, sent with each single draw.
    [[nodiscard]] int getGachaConsecutiveCount() const { return _gachaConsecutiveCount; }
    void setGachaConsecutiveCount(int count) { _gachaConsecutiveCount = count; }
    /// The character activity the player takes part in ("pomuActivityId").
    [[nodiscard]] int getPomuActivityId() const { return _pomuActivityId; }
    void setPomuActivityId(int activityId) { _pomuActivityId = activityId; }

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

    /// Coins held.
    [[nodiscard]] int getCoin() const { return _coin; }
    void setCoin(int coin) { _coin = coin; }
    /// Rubies held, free and paid together.
    [[nodiscard]] int getRuby() const { return _ruby; }
    void setRuby(int ruby) { _ruby = ruby; }
    /// The paid part of the rubies held.
    [[nodiscard]] int getPaidRuby() const { return _paidRuby; }
    void setPaidRuby(int ruby) { _paidRuby = ruby; }
    /// How many of a commodity (a puzzle item, a ticket) I hold; 0 when none.
    [[nodiscard]] int getItemNum(int commodityId) const;
    void setItemNum(int commodityId, int count) { _items[commodityId] = count; }
    /// End of the endless-clover time, Unix ms; 0 when none.
    void setUnlimitedCloverEndTime(int64_t endMs) { _unlimitedCloverEndTime = endMs; }
    /// True while the endless-clover time runs (now before its end, server-corrected clock).
    [[nodiscard]] bool isCloverUnlimited() const;
    /// End of the endless dinner-ticket time, Unix ms; 0 when none.
    void setUnlimitedDinnerTicketEndTime(int64_t endMs) { _unlimitedDinnerTicketEndTime = endMs; }
    /// True while the endless dinner-ticket time runs.
    [[nodiscard]] bool isDinnerTicketUnlimited() const;
    /// Days I have logged in ("totalLoginDays").
    [[nodiscard]] int getTotalLoginDays() const { return _totalLoginDays; }
    void setTotalLoginDays(int days) { _totalLoginDays = days; }
    /// My record of an area mission (owned by my player data), or null.
    [[nodiscard]] const PlayerAreaMissionData* getAreaMissionData(int areaMissionId) const;
    void setAreaMissionData(const PlayerAreaMissionData& record) { _areaMissions[record.areaMissionId] = record; }

    /// True when my highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    [[nodiscard]] int getUnlockedMapId() const { return _unlockedMapId; }
    void setUnlockedMapId(int mapId) { _unlockedMapId = mapId; }

    /// My normal-map record of a stage with at least one star, or null (owned by my player data).
    [[nodiscard]] const PlayerStageData* getPlayerClearedStageData(int stageId) const;
    /// The id of the last normal stage I have cleared (with a star); 0 for none.
    [[nodiscard]] int getClearedStageId() const;
    /// Stores or replaces my record of a stage.
    void setPlayerStageData(const PlayerStageData& record) { _stages[record.stageId] = record; }

    /// Draws I have made of a lottery kind (0 for a kind never drawn).
    [[nodiscard]] int getPlayerGachaCount(int kind) const
    {
        const auto it = _gachaCounts.find(kind);
        return it == _gachaCounts.end() ? 0 : it->second;
    }
    void setPlayerGachaCount(int kind, int count) { _gachaCounts[kind] = count; }

    /// A piece's score when I do not own the character.
    static constexpr int UNOWNED_POMU_SCORE = 50;

    /// My record of a character (owned by my player data), or null when I do not own it.
    [[nodiscard]] const PlayerPomuData* getPlayerPomuData(int pomuId) const;
    /// Adds or replaces my record of a character.
    void setPlayerPomuData(const PlayerPomuData& data) { _pomus[data.pomuId] = data; }
    /// My records by pomu id, in their stored order.
    [[nodiscard]] const std::map<int, PlayerPomuData>& getPlayerPomuDataMap() const { return _pomus; }
    /// My companion set.
    [[nodiscard]] MyPomuData& getMyPomuData() { return _myPomuData; }
    [[nodiscard]] const MyPomuData& getMyPomuData() const { return _myPomuData; }
    /// My featured character, whose pieces score double in play; 0 for none.
    void setFeaturedPomuId(int pomuId) { _featuredPomuId = pomuId; }
    [[nodiscard]] int getFeaturedPomuId() const { return _featuredPomuId; }
    [[nodiscard]] bool isScoreUpPomuId(int pomuId) const { return pomuId > 0 && pomuId == _featuredPomuId; }
    /// Rebuilds the festival score-up list from the running festival's boost rows.
    void updateFestScoreUpPomuIdList();
    [[nodiscard]] bool isFestScoreUpPomuId(int pomuId) const;
    /// True when the running board-game event boosts the character.
    [[nodiscard]] bool isSugorokuScoreUpPomuId(int pomuId) const;

    /// My record with the lowest pomu id, or null when I own none.
    [[nodiscard]] const PlayerPomuData* getPlayerPomuMinIdData() const;
    /// Coins the next level-up of a character costs (its grade's cost row at its level); 0 when none is
    /// possible.
    [[nodiscard]] int getPomuLevelupCoin(int pomuId) const;
    /// I own the character and it is below its maximum level (the row's maxLv plus my extra cap).
    [[nodiscard]] bool isPomuLevelupAble(int pomuId) const;
    /// True when one of my characters is above level 1.
    [[nodiscard]] bool hasLevelUppedPomu() const;

    /// The level score of a character's piece: base + (level - 1) * growth + bonus; 50 when not owned.
    [[nodiscard]] int getPomuScoreWithoutScoreUp(int pomuId) const;
    /// The score of a piece: the level score, doubled in play for my featured character.
    [[nodiscard]] int getPomuScore(int pomuId, bool inPlay) const;
    /// getPomuScore in play times the score-up factor of the skill of the owner's character.
    [[nodiscard]] int getScoreUpSkillAppliedPomuScore(int pomuId, int skillOwnerPomuId) const;

private:
    std::string _playerId;
    std::string _friendCode;
    int _myPomuCount = 0;
    int _accountLinkType = 0;
    int _gachaConsecutiveCount = 0;
    int _pomuActivityId = 0;
    int _clover = 0;
    int _secondsToNextClover = 0;
    int _unlockedMapId = 0;
    int _coin = 0;
    int _ruby = 0;
    int _paidRuby = 0;
    std::map<int, int> _items;
    int64_t _unlimitedCloverEndTime = 0;
    int64_t _unlimitedDinnerTicketEndTime = 0;
    int _totalLoginDays = 0;
    std::map<int, PlayerAreaMissionData> _areaMissions;
    std::map<int, PlayerStageData> _stages;
    std::map<int, PlayerPomuData> _pomus;
    MyPomuData _myPomuData;
    int _featuredPomuId = 0;
    std::vector<int> _festScoreUpPomuIds;
    std::map<int, int> _gachaCounts;
};

#pragma once
// What a stage play and a stage result request carry beside the common
// parameters; the shell fills them from the play in progress.

#include <cstdint>
#include <string>
#include <vector>

/// A stage play ("/stagePlay/stagePlay" and the other map kinds' play operations).
struct StagePlayParams {
    int stageId = 0;
    int serialClearCount = 0;
    /// Paid, video and free before-play items (commodity ids).
    std::vector<int> useCommodityIdList;
    std::vector<int> movieCommodityIdList;
    std::vector<int> freeUseCommodityIdList;
    bool discount = false;
    int langId = 0;
    bool forcePlay = false;
    /// The event of an event map kind; an event play without one sends nothing.
    std::string eventId;
};

/// A stage result ("/stagePlay/stagePlayResult" and the other map kinds' result operations).
struct StageResultParams {
    int64_t stagePlaySeq = -1;
    int stageId = 0;
    int score = 0;
    int star = 0;
    int playResultType = 0;
    int residualMove = 0;
    int tutorialId = 0;
    int continueCount = 0;
    int skillCoin = 0;
    int gimmickCoin = 0;
    int activeSkillPoint = 0;
    int eventPoint = 0;
    /// JSON arrays of the play log, as the log builds them (empty: an empty array).
    std::string eachTurnResultList;
    std::string playGimmickList;
    std::string useCommodityList;
    int eventDrumPartyPoint = 0;
    /// The play's integrity values.
    std::string mnpInfo;
    std::string matchString;
    /// The event of an event map kind.
    std::string eventId;
};

#pragma once
// Small festival data for the festival tests, around a base time T (Unix ms): festival "fes1" runs from
// T - 2 days to T + 2 days in three terms starting at T - 2 days (stage 5001), T - 1 hour (stage 5002) and
// T + 1 day (stage 5003), so at T the second term runs until T + 1 day; boost slot 1 holds character 3.
// Its point sub-events: sub 3 (kind 13, list 0 of the missions) and sub 2 (kind 12, the festival points).

#include <cstdint>
#include <string>
#include <vector>

namespace festtest {

constexpr const char* EVENT_ID = "fes1";
constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;
constexpr int64_t MINUTE = 60'000;
constexpr int TERM_STAGES[3] = {5001, 5002, 5003};

/// The end of the second term, the festival's end.
inline int64_t secondTermEnd(int64_t t) { return t + DAY; }
inline int64_t festivalEnd(int64_t t) { return t + 2 * DAY; }

/// The festival's master tables (members of "masterData", each with its leading comma). The mission rewards
/// `missionRewards` replace the default ones when given (rows of "MastEventReward").
inline std::string festTables(int64_t t, const std::string& missionRewards = "")
{
    const auto n = [](int64_t v) { return std::to_string(v); };
    const std::string rewards = !missionRewards.empty() ? missionRewards : R"(
        {"eventId":"fes1","eventSubId":3,"rewardBoxId":1,"index":1,"eventText":"","needPoint":100,"commodityId":511,"paramId":0,"amount":1000},
        {"eventId":"fes1","eventSubId":3,"rewardBoxId":1,"index":2,"eventText":"","needPoint":200,"commodityId":511,"paramId":0,"amount":2000},
        {"eventId":"fes1","eventSubId":2,"rewardBoxId":2,"index":1,"eventText":"","needPoint":300,"commodityId":801,"paramId":3,"amount":1},
        {"eventId":"fes1","eventSubId":2,"rewardBoxId":2,"index":2,"eventText":"","needPoint":400,"commodityId":920,"paramId":7,"amount":2},
        {"eventId":"fes1","eventSubId":2,"rewardBoxId":2,"index":3,"eventText":"","needPoint":900,"commodityId":502,"paramId":0,"amount":50})";
    return R"(,"MastEvent":[{"eventId":"fes1","extraId":"fesbg"}],
      "MastEventFesDetail":[
        {"eventId":"fes1","fesTermId":1,"startDate":)" + n(t - 2 * DAY) + R"(,"stageId":5001},
        {"eventId":"fes1","fesTermId":2,"startDate":)" + n(t - HOUR) + R"(,"stageId":5002},
        {"eventId":"fes1","fesTermId":3,"startDate":)" + n(t + DAY) + R"(,"stageId":5003}],
      "MastEventFesBoostPomu":[{"eventId":"fes1","boostId":1,"pomuId":3}],
      "MastEventFesRankingReward":[
        {"eventId":"fes1","fesTermId":2,"rewardType":1,"rankDispOrder":4,"rewardDispOrder":1,"commodityId":502,"amount":50},
        {"eventId":"fes1","fesTermId":0,"rewardType":3,"rankDispOrder":4,"rewardDispOrder":1,"commodityId":502,"amount":20},
        {"eventId":"fes1","fesTermId":0,"rewardType":3,"rankDispOrder":5,"rewardDispOrder":1,"commodityId":511,"amount":500}],
      "MastEventReward":[)" + rewards + "]";
}

/// The festival's "eventList" elements: the festival (kind 11, sub 1), its points (kind 12, sub 2) and the
/// second point sub-event (kind 13, sub 3) with points and received indexes of each. All end at `end` (0: the
/// festival's end), the second point sub-event at `end13` when given.
inline std::string festEvents(int64_t t, int points12, int points13, const std::string& received12 = "[]",
                              const std::string& received13 = "[]", int64_t end = 0, int64_t end13 = 0)
{
    const auto n = [](int64_t v) { return std::to_string(v); };
    const int64_t until = end ? end : festivalEnd(t);
    const auto element = [&](int sub, int type, int points, const std::string& received, int64_t ends) {
        return R"({"eventId":"fes1","eventSubId":)" + n(sub) + R"(,"type":)" + n(type) + R"(,"startDate":)" +
               n(t - 2 * DAY) + R"(,"endDate":)" + n(ends) + R"(,"reOpenFlag":0,"eventButtonFlag":1,"point":)" +
               n(points) + R"(,"maxPoint":0,"dispOrder":5,"alreadyGetRewardList":)" + received + "}";
    };
    return element(1, 11, 0, "[]", until) + "," + element(2, 12, points12, received12, until) + "," +
           element(3, 13, points13, received13, end13 ? end13 : until);
}

/// A festival player of "fesPlayerList" (friend status and deleted flag as given).
inline std::string festPlayer(const std::string& id, int friendStatus = 0, int deleted = 0)
{
    return R"({"playerId":")" + id + R"(","userName":"name )" + id +
           R"(","pictureId":1,"pictureIdFlg":0,"titleId":0,"totalLoginDays":1,"stageId":1,"stageFlagCount":0,)"
           R"("stageGreatFlagCount":0,"stageRainbowFlagCount":0,"friendStatus":)" +
           std::to_string(friendStatus) + R"(,"deleteAccountFlag":)" + std::to_string(deleted) + "}";
}

/// One entry of "fesRankingList".
inline std::string festEntry(const std::string& playerId, int rank, int score, int status = 1)
{
    return R"({"playerId":")" + playerId + R"(","rank":)" + std::to_string(rank) + R"(,"score":)" +
           std::to_string(score) + R"(,"status":)" + std::to_string(status) + "}";
}

/// A term of "fesDataList" with its entries (members of "fesRankingList") and received rewards (members of
/// "fesGetRewardList").
inline std::string festTermOf(int term, int myRank, const std::string& entries, const std::string& rewards = "")
{
    return R"({"fesTermId":)" + std::to_string(term) + R"(,"fixFlag":1,"myRank":)" + std::to_string(myRank) +
           R"(,"fesRankingList":[)" + entries + R"(],"fesGetRewardList":[)" + rewards + "]}";
}

/// A term of players "p<rank>" at ranks first..last (mine, "me", at myRank when it lies there), all of
/// status 1, scores falling.
inline std::string festTerm(int term, int myRank, int first, int last, const std::string& rewards = "")
{
    std::string entries;
    for (int rank = first; rank <= last; ++rank)
        entries += (entries.empty() ? "" : ",") +
                   festEntry(rank == myRank ? "me" : "p" + std::to_string(rank), rank, 100000 - rank);
    return festTermOf(term, myRank, entries, rewards);
}

/// A received reward of "fesGetRewardList".
inline std::string festReward(int rewardType, int commodityId, int paramId, int amount)
{
    return R"({"rewardType":)" + std::to_string(rewardType) + R"(,"commodityId":)" + std::to_string(commodityId) +
           R"(,"paramId":)" + std::to_string(paramId) + R"(,"amount":)" + std::to_string(amount) + "}";
}

/// A "/eventFes/fesRanking" reply of the terms, the point-ranking rewards (members of
/// "fesPointRankingGetRewardList") and the players.
inline std::string festRanking(const std::vector<std::string>& terms, const std::string& pointRewards = "",
                               const std::vector<std::string>& players = {festPlayer("me")},
                               const std::string& pointEntries = R"({"playerId":"me","rank":7,"fesPoint":500})")
{
    std::string list;
    for (const std::string& term : terms)
        list += (list.empty() ? "" : ",") + term;
    std::string people;
    for (const std::string& player : players)
        people += (people.empty() ? "" : ",") + player;
    return R"({"fesDataList":[)" + list +
           R"(],"fesPointRankingDataList":[{"fesPointRankingList":[)" + pointEntries +
           R"(],"fesPointRankingGetRewardList":[)" +
           pointRewards + R"(]}],"fesPlayerList":[)" + people + "]}";
}

} // namespace festtest

/*
 * Turns counts of deleted pieces into totals, averages, bonus points and a log record. Callers
 * fill the four maps; the functions here read them and ask the player's data for the score of each
 * pomu id, falling back to the unowned score while there is no player data. makeDeleteLogInMove
 * ties the rest together: it writes one row per map entry, then adds the average and one of the
 * two bonuses. The super bonus also renews topPomuId, which is why that path is not const.
 */
#include "Game/Pomu/PomuCountMap.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/GimmickInfo.h"
#include "Game/Pomu/DeleteLogInMove.h"

#include <cmath>
#include <set>

namespace {

const PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

int scoreWithoutScoreUp(int pomuId)
{
    return me() != nullptr ? me()->getPomuScoreWithoutScoreUp(pomuId) : PlayerData::UNOWNED_POMU_SCORE;
}

int playScore(int pomuId)
{
    return me() != nullptr ? me()->getPomuScore(pomuId, true) : PlayerData::UNOWNED_POMU_SCORE;
}

int scoreUpScore(int pomuId, int ownerPomuId)
{
    return me() != nullptr ? me()->getScoreUpSkillAppliedPomuScore(pomuId, ownerPomuId)
                           : PlayerData::UNOWNED_POMU_SCORE;
}

bool isFeatured(int pomuId) { return me() != nullptr && me()->getFeaturedPomuId() == pomuId; }

// The running total takes each kind's value and drops its fraction at once.
int truncatedAdd(int total, double value) { return static_cast<int>(static_cast<double>(total) + value); }

// Points for b pieces of one kind at score c; fewer than two give nothing. Three pieces at 100
// give 4 * 100 + 50 * 12 = 1000.
double kindValue(int b, int c)
{
    if (b < 2)
        return 0.0;
    return static_cast<double>((b + 1) * c) + static_cast<double>(c) * 0.5 * static_cast<double>(b * b + b);
}

} // namespace

int PomuCountMap::anyCount(const NestedCountMap& map)
{
    int n = 0;
    for (const auto& [key, inner] : map)
        for (const auto& [innerKey, count] : inner)
            n += count;
    return n;
}

int PomuCountMap::count() const
{
    int n = 0;
    for (const auto& [pomuId, c] : normal)
        n += c;
    return n + anyCount(scoreUp) + anyCount(gimmicks);
}

int PomuCountMap::getMaxPomuScoreWithoutScoreUp()
{
    int best = PlayerData::UNOWNED_POMU_SCORE;
    topPomuId = 0;
    auto consider = [&](int pomuId) {
        const int score = scoreWithoutScoreUp(pomuId);
        // Only a strictly higher score wins, so on a tie the id met first stays on top: ids rise
        // within a map, and normal is walked before scoreUp.
        if (score > best) {
            best = score;
            topPomuId = pomuId;
        }
    };
    for (const auto& [pomuId, c] : normal)
        consider(pomuId);
    for (const auto& [pomuId, values] : scoreUp)
        consider(pomuId);
    return best;
}

// Weighted by count: two pieces at 100 and one at 400 average 200. Gimmicks and special pieces
// take no part.
float PomuCountMap::getAveragePomuScore() const
{
    if (normal.empty() && scoreUp.empty())
        return 50.0f;
    float sum = 0.0f;
    float n = 0.0f;
    for (const auto& [pomuId, c] : normal) {
        sum += static_cast<float>(c * playScore(pomuId));
        n += static_cast<float>(c);
    }
    for (const auto& [pomuId, values] : scoreUp) {
        for (const auto& [value, c] : values) {
            sum += static_cast<float>(c * playScore(pomuId));
            n += static_cast<float>(c);
        }
    }
    return n > 0.0f ? sum / n : 50.0f;
}

int PomuCountMap::calcBonusScoreNormal() const
{
    const int n = count();
    if (n < 1)
        return 0;
    std::set<int> ids;
    for (const auto& [pomuId, c] : normal)
        ids.insert(pomuId);
    for (const auto& [pomuId, values] : scoreUp)
        ids.insert(pomuId);
    // A move that counted gimmicks alone has no piece score to average.
    if (ids.empty())
        return 0;
    // Each pomu id weighs the same here however many of its pieces went, unlike in
    // getAveragePomuScore, and the division drops the remainder.
    unsigned sum = 0;
    for (int pomuId : ids)
        sum += static_cast<unsigned>(scoreWithoutScoreUp(pomuId));
    const unsigned a = sum / static_cast<unsigned>(ids.size());
    // n includes the gimmicks. Four deletions at an average of 100 give (16 - 4 - 2) * 100 * 0.5 =
    // 500, and two give 0.
    return static_cast<int>(static_cast<double>(n * n - n - 2) * static_cast<double>(a) * 0.5);
}

int PomuCountMap::calcBonusScoreAtSuper()
{
    // Plain and scored-up pieces of one id must be counted together, because kindValue grows
    // faster than the count.
    CountMap merged = normal;
    for (const auto& [pomuId, values] : scoreUp)
        for (const auto& [value, c] : values)
            merged[pomuId] += c;
    const int best = getMaxPomuScoreWithoutScoreUp();
    const int extra = gmkCount() + drumCount();
    int total = 0;
    bool joined = false;
    for (const auto& [pomuId, b] : merged) {
        const int c = scoreWithoutScoreUp(pomuId);
        // The gimmicks and special pieces join the best kind, when one beats the unowned score.
        if (!joined && best > PlayerData::UNOWNED_POMU_SCORE && c == best) {
            // The flag lets the extras join one kind only, so a tie for the best score does not
            // pay them twice.
            joined = true;
            total = truncatedAdd(total, kindValue(b + extra, best));
            continue;
        }
        total = truncatedAdd(total, kindValue(b, c));
    }
    // With no pieces at all the extras are paid like one kind at a score of 50: three give 150 +
    // 50 + 12 * 25 = 500.
    if (merged.empty() && extra >= 2)
        total = truncatedAdd(total, 50.0 * extra + 50.0 + static_cast<double>(extra + extra * extra) * 25.0);
    return total;
}

DeleteLogInMove* PomuCountMap::makeDeleteLogInMove(int gimmickId, int pomuId, int gimmickScoreUnit, bool withScore)
{
    auto* log = new DeleteLogInMove();
    log->gimmickId = gimmickId;
    log->pomuId = pomuId;
    int detailScore = 0;
    int deleted = 0;
    auto put = [&](DeleteLogInMove::Detail row) {
        row.totalScore = row.unitScore * row.count;
        detailScore += row.totalScore;
        deleted += row.count;
        log->addDetail(row);
    };
    for (const auto& [id, c] : normal)
        put({1, id, withScore ? playScore(id) : 0, 0, false, isFeatured(id), c});
    // The inner key goes in as the owner's pomu id, so one id gets a row for each owner that
    // raised its score.
    for (const auto& [id, values] : scoreUp)
        for (const auto& [value, c] : values)
            put({1, id, withScore ? scoreUpScore(id, value) : 0, 0, true, isFeatured(id), c});
    for (const auto& [gid, ids] : gimmicks)
        for (const auto& [id, c] : ids)
            put({gid, id, withScore ? GimmickInfo::getDeleteCount(gid) * gimmickScoreUnit : 0, 0, false, false, c});
    // Special pieces are listed for the log and score nothing here.
    for (const auto& [gid, ids] : superPomus)
        for (const auto& [id, c] : ids)
            log->addDetail({gid, id, 0, 0, false, false, c});
    log->averagePomuScore = getAveragePomuScore();
    // The average is set either way; without scores the bonus, detail score and deleted count stay
    // as the new log has them.
    if (withScore) {
        log->bonusScore = gimmickId == 1 ? calcBonusScoreNormal() : calcBonusScoreAtSuper();
        log->detailScore = detailScore;
        log->deletedCount = deleted;
    }
    return log;
}

DeleteLogInMove* PomuCountMap::makeDeleteLogWithoutScore(int gimmickId, int pomuId)
{
    return makeDeleteLogInMove(gimmickId, pomuId, 0, false);
}

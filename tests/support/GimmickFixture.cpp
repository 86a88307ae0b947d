#include "support/GimmickFixture.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/GimmickServices.h"
#include "Game/Pomu/PomuServices.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace pomutest {

namespace {

// The kinds the gimmick tests place, with the flags the property table gives them.
const char* const FIXTURE_TABLE = R"(
101 N
111 O
112 O
121 O
122 O
161 O
151-153 BN
201-203 BD
231 BD
301-305 OD
311 DM
361-365 OD
371-375 OD
401-407 BD
501-504 OD
801 BD
900-915 DM
1001 D
1011 BD
1511 ON
1611-1661 BD
1691 BD
1711-1761 BD
1791 BD
2701-2706 BD
2801-2809 DM
2901-2905 OD
3301 ON
3311-3313 BD
3601-3603 OBD
3801 DM
3802 DM
3803 ON
3901 BD
3902 BD
4001 BD
4602 ON
4604-4605 DM
4901 O
5001 OD
5131-5134 BD
5141-5142 BD
5180-5182 BD
5240-5243 BD
5261-5269 OD
5301-5304 BD
5310-5313 BD
5351-5354 DM
5360-5362 BD
9100 OB
4401 OB
9102 O
)";

int deleteCount(int id)
{
    static const std::map<int, int> counts = {
        {2102, 2}, {2112, 2}, {3202, 2}, {2103, 3}, {2113, 3}, {3203, 3}, {2104, 4}, {2114, 4}, {3204, 4},
        {2105, 5}, {2115, 5}, {1011, 6}, {2106, 6}, {2116, 6}, {2107, 7}, {2117, 7}, {2108, 8}, {2118, 8},
        {5350, 8}, {2109, 9}, {2119, 9}, {2301, 10}, {1101, 15}};
    auto it = counts.find(id);
    return it == counts.end() ? 1 : it->second;
}

int orgGimmickId(int id)
{
    struct Range {
        int first, last, org;
    };
    static const Range ranges[] = {
        {202, 203, 201},    {302, 305, 301},    {362, 365, 361},    {372, 375, 371},    {402, 407, 401},
        {502, 504, 501},    {702, 703, 701},    {1302, 1302, 1301}, {1322, 1322, 1321}, {2602, 2602, 2601},
        {2902, 2905, 2901}, {3002, 3002, 3001}, {3312, 3313, 3311}, {3502, 3504, 3501}, {3602, 3603, 3601},
        {4002, 4002, 4001}, {5142, 5142, 5141}, {5202, 5202, 5201}, {5241, 5243, 5240}, {5311, 5313, 5310},
        {5331, 5339, 5330}};
    for (const Range& r : ranges)
        if (id >= r.first && id <= r.last)
            return r.org;
    return id;
}

} // namespace

std::vector<GimmickRow> parseGimmickRows(const std::string& table)
{
    std::vector<GimmickRow> rows;
    std::istringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string ids, flags;
        if (!(fields >> ids))
            continue;
        fields >> flags;
        const size_t dash = ids.find('-');
        const int first = std::stoi(ids.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(ids.substr(dash + 1));
        if (flags.find_first_not_of("BDNOM-") != std::string::npos)
            throw std::invalid_argument("gimmick row: unknown flag in " + line);
        auto has = [&flags](char f) { return flags.find(f) != std::string::npos; };
        for (int id = first; id <= last; ++id)
            rows.push_back({id, has('B'), has('D'), has('N'), has('O'), has('M')});
    }
    return rows;
}

const std::vector<GimmickRow>& gimmickFixtureRows()
{
    static const std::vector<GimmickRow> rows = parseGimmickRows(FIXTURE_TABLE);
    return rows;
}

GimmickFixture::GimmickFixture() : _events(std::make_unique<EventManager>())
{
    PomuServices& s = PomuServices::getInstance();
    s.reset();
    GimmickServices::getInstance().reset();
    resetPlay();
    auto rows = std::make_shared<std::map<int, GimmickRow>>();
    for (const GimmickRow& r : gimmickFixtureRows())
        (*rows)[r.id] = r;
    auto row = [rows](int id) -> const GimmickRow* {
        auto it = rows->find(id);
        return it == rows->end() ? nullptr : &it->second;
    };
    s.isBlocking = [row](int id) { return row(id) == nullptr || row(id)->blocking; };
    s.isDeletableGimmick = [row](int id) { return row(id) == nullptr || row(id)->deletable; };
    s.isNeverDeletableGimmick = [row](int id) { return row(id) != nullptr && row(id)->neverDeletable; };
    s.isOuterGimmick = [row](int id) { return row(id) != nullptr && row(id)->outer; };
    s.isMoveGimmick = [row](int id) { return row(id) != nullptr && row(id)->moving; };
    s.isLargeGimmick = [](int id) { return id == 1011 || id == 5313; };
    s.is3SquaresGimmick = [](int id) { return id == 5312; };
    s.is2SquaresGimmick = [](int id) { return id == 5311; };
    s.getDeleteCount = deleteCount;
    s.getOrgGimmickId = orgGimmickId;
    _events->addDeleteMissionEventListener(
        [this](int gimmickId, int pomuId, int bossId, const engine::Vec2&, bool count) {
            missions.push_back({gimmickId, pomuId, bossId, count});
        });
    s.decrementGimmickCount = [this](int id) { decremented.push_back(id); };
    s.isMissionOngoing = [this](int id, int) {
        return std::find(openMissions.begin(), openMissions.end(), id) != openMissions.end();
    };
    _events->addAddMovesEventListener([this](int moves, int effect) { addedMoves.emplace_back(moves, effect); });
    _events->addMatrixAddPomuEventListener(
        [this](int id, int pomuId, int x, int y) { addedPomus.push_back({id, pomuId, x, y}); });
}

GimmickFixture::~GimmickFixture()
{
    _events.reset();
    PomuServices::getInstance().reset();
    GimmickServices::getInstance().reset();
    resetPlay();
}

void GimmickFixture::resetPlay()
{
    GameManager* gm = GameManager::getInstance();
    gm->setTurnedAround(0);
    gm->getGameData()->setMapType(0);
}

} // namespace pomutest

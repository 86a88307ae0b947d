#include "support/GimmickFixture.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/GimmickServices.h"
#include "Game/Pomu/PomuServices.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace pomutest {

namespace {

// Covers the tests put over a cell beside the property table's own kinds: a blocking one and an open one.
const char* const TEST_ROWS = R"(
9100 OB
9102 O
)";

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
    static const std::vector<GimmickRow> rows = parseGimmickRows(TEST_ROWS);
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
    s.isBlocking = [row](int id) { return row(id) != nullptr ? row(id)->blocking : GimmickInfo::isBlocking(id); };
    s.isDeletableGimmick = [row](int id) {
        return row(id) != nullptr ? row(id)->deletable : GimmickInfo::isDeletableGimmick(id);
    };
    s.isNeverDeletableGimmick = [row](int id) {
        return row(id) != nullptr ? row(id)->neverDeletable : GimmickInfo::isNeverDeletableGimmick(id);
    };
    s.isOuterGimmick = [row](int id) { return row(id) != nullptr ? row(id)->outer : GimmickInfo::isOuterGimmick(id); };
    s.isMoveGimmick = [row](int id) { return row(id) != nullptr ? row(id)->moving : GimmickInfo::isMoveGimmick(id); };
    s.decrementGimmickCount = [this](int id) { decremented.push_back(id); };
    s.isMissionOngoing = [this](int id, int) {
        return std::find(openMissions.begin(), openMissions.end(), id) != openMissions.end();
    };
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
    gm->getGameData()->setMissionPhase(1);
    GimmickInfo::getInstance()->init();
    GimmickInfo::getInstance()->setCountedJelly(false);
}

} // namespace pomutest

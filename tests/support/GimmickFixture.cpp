/*
 * Puts the shared game manager into a known state, gives its rule one mission per counted kind and
 * records raised events through listeners on its own event manager. Lowered counts are not
 * recorded as they happen but worked out later from what remains of each mission. The constructor
 * and destructor both reset the play, so neither earlier nor later tests share its missions.
 */
#include "support/GimmickFixture.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Pomu/GameRule.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"


namespace pomutest {

namespace {

// The kinds the gimmick tests count, each with a stage mission far from done.
const int COUNTED_KINDS[] = {201,  301,  311,  361,  371,  501,  905,  912,  1001, 1011, 1513, 1611, 1711, 2701,
                             2801, 2802, 2803, 2901, 3301, 3311, 3601, 3902, 4601, 5180, 5313, 5360, 5362};
constexpr int FULL_COUNT = 100;

GameData* play() { return GameManager::getInstance()->getGameData(); }

} // namespace

GimmickFixture::GimmickFixture() : _events(std::make_unique<EventManager>())
{
    // The reset has to come first: it clears the mission data that setOpenMissions then fills in.
    resetPlay();
    setOpenMissions({});
    _events->addDeleteMissionEventListener(
        [this](int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool count) {
            missions.push_back({gimmickId, pomuId, bossId, count, position});
        });
    _events->addAddMovesEventListener([this](int moves, int effect) { addedMoves.emplace_back(moves, effect); });
    _events->addMatrixAddPomuEventListener(
        [this](int id, int pomuId, int x, int y) { addedPomus.push_back({id, pomuId, x, y}); });
}

GimmickFixture::~GimmickFixture()
{
    // The listeners capture this, so they go before anything else is taken down.
    _events.reset();
    _header = nullptr;
    resetPlay();
}

std::vector<int> GimmickFixture::decremented() const
{
    std::vector<int> out;
    // Entries follow the order of the table, not the order of the events. A mission for 301 with
    // 98 left runs n through 98 and 99 and so adds 301 twice; one at 100 adds nothing.
    for (int id : COUNTED_KINDS)
        for (int n = play()->getMissionResidualCount(id, 0); n < FULL_COUNT; ++n)
            out.push_back(id);
    return out;
}

void GimmickFixture::resetCounts() { play()->resetMissionCount(); }

void GimmickFixture::setOpenMissions(const std::vector<int>& gimmickIds)
{
    GameRule& rule = play()->getGameRule();
    rule.clearMissionData();
    for (int id : COUNTED_KINDS)
        rule.addMissionData({id, 0, FULL_COUNT, 0, 1});
    // An id outside the counted table gets an open mission here, but decremented() does not report
    // it.
    for (int id : gimmickIds)
        rule.addMissionData({id, 0, FULL_COUNT, 0, 1});
    // The counts are refilled from the new missions before the header is made; assigning it lets
    // go of the header of an earlier call.
    play()->resetMissionCount();
    _header = PuzzleHeaderUI::createWithPlayer(nullptr);
}

void GimmickFixture::resetPlay()
{
    GameManager* gm = GameManager::getInstance();
    gm->setTurnedAround(0);
    gm->getGameData()->setLastMapType(MapInfo::NORMAL);
    gm->getGameData()->setLastEventId("");
    gm->getGameData()->setMissionPhase(1);
    gm->getGameData()->getGameRule().clearMissionData();
    gm->getGameData()->resetMissionCount();
    gm->getGameData()->resetGimmickWinnings();
    GimmickInfo::getInstance()->init();
    GimmickInfo::getInstance()->setCountedJelly(false);
}

} // namespace pomutest

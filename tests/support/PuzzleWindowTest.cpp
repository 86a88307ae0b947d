/*
 * Plays a stage in the puzzle scene with master tables, player records and server replies made up
 * for the test. SetUp registers the replies; start then assembles the master JSON from text, loads
 * it, fills the player and stage singletons and runs the scene, leaving its window in wnd.
 * board(), footer() and the helpers built on them dereference wnd, so they need a start that
 * succeeded. writeSkillAnimation puts a skill animation into the shared resource manager, and
 * TearDown clears shared state that would carry over to the next test.
 */
#include "support/PuzzleWindowTest.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/MainScene.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/TutorialManager.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/ScoreCount.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"
#include "support/StagePlay.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <limits>

namespace et = engine::testing;

namespace pomutest {

namespace {

// The in-play items (type 4) and their tutorial twins (type 41), in table order.
const char* const ITEMS = R"("MastCommodity": [
  {"commodityId": 401, "type": 4, "name": "handbell", "number": 1, "priceType": 0, "price": 30,
   "discountPrice": 20, "saleTarget": 6, "note": ""},
  {"commodityId": 402, "type": 4, "name": "snow drum", "number": 1, "priceType": 10, "price": 300,
   "discountPrice": 200, "saleTarget": 6, "note": ""},
  {"commodityId": 403, "type": 4, "name": "rainbow drum", "number": 1, "priceType": 0, "price": 50,
   "discountPrice": 40, "saleTarget": 6, "note": ""},
  {"commodityId": 411, "type": 41, "name": "handbell", "number": 1, "priceType": 0, "price": 0,
   "discountPrice": 0, "saleTarget": 0, "note": ""},
  {"commodityId": 412, "type": 41, "name": "snow drum", "number": 1, "priceType": 0, "price": 0,
   "discountPrice": 0, "saleTarget": 0, "note": ""},
  {"commodityId": 413, "type": 41, "name": "rainbow drum", "number": 1, "priceType": 0, "price": 0,
   "discountPrice": 0, "saleTarget": 0, "note": ""}], )";
// Starts with a comma because start inserts it before the closing bracket of ITEMS, right after
// the last row there.
const char* const CONTINUES = R"(,
  {"commodityId": 201, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 100,
   "discountPrice": 50, "saleTarget": 4, "note": ""},
  {"commodityId": 202, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 150,
   "discountPrice": 80, "saleTarget": 4, "note": ""})";

std::string companionTables(const PuzzleWindowTest::Setup& setup)
{
    // No companion means no tables at all; otherwise the text ends in a comma and a space, ready
    // to stand before the next masterData member.
    if (setup.skillType == 0)
        return "";
    char text[512];
    std::snprintf(text, sizeof text,
                  R"("MastPomu": [{"pomuId": 1, "activeSkillId": 7001, "activeSkillGrowthId": 7001}],
 "MastPomuSkill": [{"skillId": 7001, "name": "skill", "note": "", "type": %d}],
 "MastPomuSkillGrowth": [{"skillGrowthId": 7001, "level": 1, "effectVal": %g, "probability": %d,
  "effectVal2": %g}], )",
                  setup.skillType, static_cast<double>(setup.effectVal), setup.probability,
                  static_cast<double>(setup.effectVal2));
    return text;
}

} // namespace

void PuzzleWindowTest::SetUp()
{
    GameServerTest::SetUp();
    bootstrap();
    // Lenient mode is a global switch, so TearDown has to turn it off again.
    ss::setLenientMode(true);
    server.on(STAGE_RESULT_PATH, pomuserver::Reply("{}"));
    server.on("/stagePlay/stagePlay", pomuserver::Reply(R"({"stagePlaySeq": 78})"));
    server.on(USE_SKILL_PATH, pomuserver::Reply("{}"));
    server.on(USE_COMMODITY_PATH, pomuserver::Reply("{}"));
    server.on(TUTORIAL_LOG_PATH, pomuserver::Reply("{}"));
}

void PuzzleWindowTest::TearDown()
{
    // These singletons outlive the fixture, and what a test left in them would otherwise be seen
    // by the next one. The base TearDown comes last, the reverse of SetUp.
    EventInfo::getInstance()->clearEventDataList();
    EventInfo::getInstance()->clearFestScoreBalloonBonus();
    GameInfo::getInstance()->clearSaleEventDataList();
    TutorialManager::getInstance()->skipTutorial(false);
    GameManager::getInstance()->getFreeItemInfo()->clearFreeItemDataMap();
    for (const char* key : {"ui_menu_trade", "sk_0001", "ef_puzzle_item"})
        ss::ResourceManager::getInstance()->removeData(key);
    ss::setLenientMode(false);
    GameServerTest::TearDown();
}

void PuzzleWindowTest::start(const Setup& setup)
{
    StageMaster master;
    master.stage(1, 1, setup.moves, setup.turnMode, 5).mission(1, 1, setup.missionCount, 0).layout(1, setup.board.empty() ? PAIR_BOARD : setup.board);
    if (setup.rows)
        setup.rows(master);
    std::string text = master.json();
    // The flags are switched off in the finished JSON by matching its exact text. If the wording
    // StageMaster writes ever differs, the assertion fails here instead of letting the play run
    // with the items allowed.
    if (!setup.itemsAllowed) {
        const std::string allowed = "\"itemHandbell\": 1, \"itemSnowtamb\": 1, \"itemXylophone\": 1";
        const size_t at = text.find(allowed);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, allowed.size(), "\"itemHandbell\": 0, \"itemSnowtamb\": 0, \"itemXylophone\": 0");
    }
    std::string items = ITEMS;
    if (setup.continues)
        items.insert(items.rfind(']'), CONTINUES);
    const std::string key = "\"masterData\": {";
    // The fragments go in right after the opening brace, each ending in a comma, so at least one
    // member must follow them. A non-empty setup.extraMaster has to keep to that form too.
    text.insert(text.find(key) + key.size(), items + companionTables(setup) + setup.extraMaster);
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    ASSERT_FALSE(doc.HasParseError()) << text;
    GameManager* gm = GameManager::getInstance();
    ASSERT_TRUE(gm->setMaster(doc));
    auto me = std::make_unique<PlayerData>();
    me->setRuby(1000, 0, 1000);
    me->setCoin(5000);
    me->setClover(5);
    if (setup.skillType != 0) {
        PlayerPomuData companion;
        companion.pomuId = 1;
        companion.skillLevel = 1;
        companion.companionSlotIndex = 0;
        companion.linkSkillMast();
        me->setPlayerPomuData(companion);
        // A 0 names no character and the companion is already added with its skill linked, so both
        // are passed over: slots {1, 0, 3} add only character 3. setMyPomuData still gets the
        // whole list.
        for (int id : setup.companionSlots) {
            if (id == 0 || id == companion.pomuId)
                continue;
            PlayerPomuData other;
            other.pomuId = id;
            other.skillLevel = 1;
            me->setPlayerPomuData(other);
        }
        me->setMyPomuData(setup.companionSlots);
    }
    for (const auto& [commodity, count] : setup.heldItems)
        me->setItemNum(commodity, count);
    // The records are handed over to the game manager, so they must be complete by here and me
    // must not be used afterwards.
    gm->setMyPlayerData(std::move(me));
    gm->getFreeItemInfo()->clearFreeItemDataMap();
    for (int commodity : setup.freeItems)
        gm->getFreeItemInfo()->addFreeItemData(commodity, std::numeric_limits<int64_t>::max() / 2);
    // Seeded before the stage is prepared and the scene built, so draws made during either repeat
    // with the same seed.
    engine::setRandomSeed(setup.seed);
    StageInfo::getInstance()->initPrepareData(1);
    StageInfo::getInstance()->setLottedPomuId(setup.lotted);
    StageInfo::getInstance()->setStagePlaySeq(77);
    gm->getGameData()->gameStartInit(1);
    gm->getScoreCount()->clear();
    engine::Director::getInstance()->runWithScene(MainScene::createScene(E_CREATE_DEFAULT));
    et::stepFrames(1);
    wnd = dynamic_cast<MainWnd*>(BaseScene::getRunningBaseScene()->getWnd());
    ASSERT_NE(wnd, nullptr);
}

PomuMatrix* PuzzleWindowTest::board() const { return wnd->getMatrix(); }

bool PuzzleWindowTest::until(const std::function<bool()>& predicate, const char* what) const
{
    return pomutest::stepUntil(predicate, what);
}

bool PuzzleWindowTest::ready(int status) const
{
    // Both must hold in the same frame: a matching status is not enough while a deletion is still
    // pending.
    return until([this, status] { return board()->getGameStatus() == status && !board()->isDeletePending(); },
                 "the board taking taps");
}

bool PuzzleWindowTest::completionPending() const
{
    bool pending = false;
    board()->every([&pending](PomuBase* o) { pending = pending || o->isCallbackPending(); });
    return pending;
}

PomuBase* PuzzleWindowTest::pieceAt(int x, int y) const
{
    PomuCell* c = board()->findMatrix(x, y);
    return c != nullptr ? c->getInner() : nullptr;
}

void PuzzleWindowTest::tap(int x, int y) const
{
    PomuBase* piece = pieceAt(x, y);
    ASSERT_NE(piece, nullptr) << x << "," << y;
    tap(piece);
}

void PuzzleWindowTest::tap(PomuBase* piece) const
{
    // The handlers may take the piece off the board; this reference keeps it alive until the last
    // of the three calls returns.
    engine::RefPtr<PomuBase> keep(piece);
    piece->onButtonSelected();
    piece->onButtonUnselected(nullptr);
    piece->onButtonTapped();
}

void PuzzleWindowTest::touchPiece(const PomuBase* piece)
{
    AnimationPartSprite* button = piece->getButtonSprite();
    const engine::Vec2 at = button != nullptr ? buttonHitPoint(button) : et::worldCenterOf(piece);
    et::touchBegin(at);
    et::touchEnd(at);
}

void PuzzleWindowTest::tapButton(AnimationPlayer* player, const std::string& part) const
{
    // A corner no piece of the board covers.
    pomutest::tapPartMovedTo(player, part, engine::Vec2(700.0f, 30.0f));
}

AnimationPlayer* PuzzleWindowTest::footer() const { return wnd->getFooterPlayer(); }

// The file gets only bare animations. The guide, apply and command records are added to the loaded
// data in memory, so loading the file again would lose them.
void PuzzleWindowTest::writeSkillAnimation(int frames, const std::vector<SkillCommand>& commands)
{
    const std::string path = dir.file("sk_0001.ssbp");
    writeUiProject(path, {UiPack("sk_0001_item", {}, {UiAnime("anime_1", frames)}),
                          UiPack("sk_0001_finally", {}, {UiAnime("success", 20), UiAnime("faild", 20)})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // An earlier sk_0001 is dropped first, so that the file just written is the one loaded under
    // the key.
    resources->removeData("sk_0001");
    ASSERT_EQ(resources->addData(path), "sk_0001") << resources->getLastError();
    // Points into the resource manager's own data, so the records pushed below become part of the
    // loaded animation; it must not be used once sk_0001 is removed.
    ss::AnimationData* found = nullptr;
    for (ss::AnimePack& pack : resources->getEntry("sk_0001")->project->packs)
        for (ss::AnimationData& animation : pack.animations)
            if (animation.name == "anime_1")
                found = &animation;
    ASSERT_NE(found, nullptr);
    ss::AnimationData& anime = *found;
    ss::UserData guide;
    guide.flags = ss::UserData::FLAG_RECT | ss::UserData::FLAG_INTEGER;
    guide.rect[0] = 1;
    guide.rect[1] = 11;
    anime.userData[3].push_back(guide);
    // The copy keeps the guide's flags and rect[0]; rect[1] then names the board step and rect[3]
    // the 4 frames between deleted pieces.
    ss::UserData apply = guide;
    apply.rect[1] = PomuMatrix::SKILL_STEP_APPLY;
    apply.rect[2] = 1;
    apply.rect[3] = 4;
    apply.integer = 1;
    anime.userData[6].push_back(apply);
    for (const SkillCommand& c : commands) {
        // rect[1] stays at its default, so no board step is named. A command {8, 5, 2} puts
        // integer 5 and a rect[3] of 2 at frame 8; one at frame 3 or 6 is appended after the guide
        // or apply record.
        ss::UserData only;
        only.flags = ss::UserData::FLAG_RECT | ss::UserData::FLAG_INTEGER;
        only.rect[0] = 1;
        only.rect[3] = c.step;
        only.integer = c.command;
        if (!c.record.empty()) {
            only.flags |= ss::UserData::FLAG_STRING;
            only.str = c.record;
        }
        anime.userData[c.frame].push_back(only);
    }
}

} // namespace pomutest

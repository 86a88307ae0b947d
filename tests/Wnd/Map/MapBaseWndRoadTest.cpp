// The map's road through the engine against the local game server: the stage dialogs' close codes, the
// result dialog and its follow-ups after a stage, the opening chain after a login with its notices, and the
// map tutorials.
#include "Wnd/Map/MapRoadFixture.h"

#include "Core/AudioManager.h"
#include "Data/ConfigInfo.h"
#include "Data/DojoInfo.h"
#include "Master/TutorialMast.h"
#include "UI/LoadingDialog.h"
#include "Data/EventInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Banner/AdminMessageDialog.h"
#include "Dialog/Banner/BannerBaseDialog.h"
#include "Dialog/Banner/BannerDialog.h"
#include "Dialog/Banner/BannerIndexDialog.h"
#include "Dialog/Event/EventGiftGetNpcCloverDialog.h"
#include "Dialog/Event/FireworksDialog.h"
#include "Dialog/Event/GogoPomuMemberEndDialog.h"
#include "Dialog/Map/GogoPomuTutoEventStartDialog.h"
#include "Dialog/Event/SpecialEventEndDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Map/DownloadAddDialog.h"
#include "Dialog/Map/OvertakeScoreDialog.h"
#include "Dialog/Map/OvertakeStageDialog.h"
#include "Dialog/Map/OvertakeWorldRecordDialog.h"
#include "Http/HttpInfo.h"
#include "Http/StagePlayParams.h"
#include "Dialog/Mission/EventPowerDailyMissionAchievementDialog.h"
#include "Dialog/Shop/PackNewsDialog.h"
#include "Dialog/Shop/RubyKotobukiDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"

#include "engine/UserDefault.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <typeinfo>

namespace {

using namespace maptest;

constexpr MapInfo::EMapType NORMAL = MapInfo::NORMAL;

// Gives the class name as written in the source, which the tests compare with names such as
// "BannerDialog". __cxa_demangle returns a malloc'ed buffer, so it is released with std::free and
// not delete. If demangling fails, the raw type name is returned.
std::string nameOf(const engine::Node& node)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? plain.get() : typeid(node).name();
}

// Opens a RoadMapWnd, whose trace records the steps its chains pass, and answers the dialogs that
// come up. Tests compare either the trace, the order of dialogs shown, or both. Steps may be
// replaced by a mere trace entry through realStageDialog and stubNotices.
class MapRoadTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        // Past the first tutorial, so the stage-clear check lets the chains go on.
        TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
    }

    void TearDown() override
    {
        // GameManager is a singleton, so a flag left on by one test would add a notice step to the
        // roads of the next one.
        GameManager::getInstance()->setShowNewsAtMap(false);
        MapWndTest::TearDown();
    }

    RoadMapWnd* openRoad(int code, MapInfo::EMapType kind = NORMAL, bool realNotices = false)
    {
        RoadMapWnd* made = RoadMapWnd::create(static_cast<ECreateCode>(code), kind);
        // Has to be set before openWnd, because opening the window can already start a chain that
        // reaches the notices.
        if (made)
            made->stubNotices = !realNotices;
        return openWnd(made);
    }

    /// A trace without the daily branch, which runs beside the other chains.
    static std::vector<std::string> withoutDailyBranch(const std::vector<std::string>& trace)
    {
        std::vector<std::string> out;
        // "dailyMission" and "packNotice" come at no fixed place relative to the other steps, so
        // an exact comparison of the trace is possible only without them.
        for (const std::string& step : trace)
            if (step != "dailyMission" && step != "packNotice")
                out.push_back(step);
        return out;
    }

    /// The first dialog of a class anywhere in the scene, or null.
    template <typename T> T* find() const { return findIn<T>(scene); }
    // Searches depth first: a child is tested before its own children, and the given node itself
    // is not tested. With several matches the first in child order wins.
    template <typename T> static T* findIn(engine::Node* node)
    {
        if (!node)
            return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (auto* hit = dynamic_cast<T*>(child))
                return hit;
            if (T* deeper = findIn<T>(child))
                return deeper;
        }
        return nullptr;
    }

    /// The first dialog in the scene a player would answer (the loading cover is none), or null.
    static BaseDialog* shownDialog(engine::Node* node)
    {
        if (!node)
            return nullptr;
        for (engine::Node* child : node->getChildren()) {
            auto* dialog = dynamic_cast<BaseDialog*>(child);
            // The loading cover is a BaseDialog too, so it has to be ruled out by class. Its
            // children are still searched, since the loop then goes on into the node.
            if (dialog && !dynamic_cast<LoadingDialog*>(dialog))
                return dialog;
            if (BaseDialog* deeper = shownDialog(child))
                return deeper;
        }
        return nullptr;
    }

    /// Closes every dialog that opens, with code 0, recording its class, until the predicate holds (within
    /// 30 s of wall time: the notices wait for the server and for picture downloads).
    bool closeDialogsUntil(const std::function<bool()>& done, std::vector<std::string>& shown)
    {
        // Wall time and not a count of frames, because server replies and downloads take real
        // time, however quickly frames are stepped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Held, so a dialog made where the last one was is not taken for it.
        engine::RefPtr<BaseDialog> seen;
        while (std::chrono::steady_clock::now() < deadline) {
            // Tested before any dialog is closed, so a predicate can look at a dialog while it is
            // still open; the fireworks test reads its label that way.
            if (done())
                return true;
            BaseDialog* dialog = shownDialog(scene);
            if (!dialog) {
                et::stepFrames(1);
                continue;
            }
            // A dialog seen in several rounds is recorded once. Two dialogs of the same class are
            // two objects and give two entries.
            if (dialog != seen.get())
                shown.push_back(nameOf(*dialog));
            seen = dialog;
            // A dialog may not take an answer while it is still opening, and it may also leave by
            // itself; either ends this wait. The pointer stays valid in both cases because "seen"
            // holds a reference.
            if (!stepUntil([dialog] { return dialog->isTapable() || dialog->getParent() == nullptr; })) {
                ADD_FAILURE() << nameOf(*dialog) << " never takes taps; shown " << ::testing::PrintToString(shown);
                return false;
            }
            // It left without being closed from here. It stays in the list of shown dialogs, and
            // the loop looks for the next one.
            if (dialog->getParent() == nullptr)
                continue;
            dialog->close(E_RESULT_OK);
            if (!stepUntil([dialog] { return dialog->getParent() == nullptr; }))
                return false;
        }
        if (!done())
            ADD_FAILURE() << "still waiting; shown " << ::testing::PrintToString(shown);
        // The condition is asked once more, so one that became true in the last round still counts
        // as success.
        return done();
    }

    /// Whether the tutorial step shown is this one.
    static bool playing(int tutorialId)
    {
        // Null while no tutorial step is shown, which counts as not playing.
        const TutorialMast* current = TutorialManager::getInstance()->getCurrentTutorial();
        return current && current->tutorialId == tutorialId;
    }

    /// Stages 1 to n cleared with a flag each.
    void clearStages(int n)
    {
        // For n = 2 this builds two entries with one comma between them: the comma is put before
        // an entry when the list already has one. With n = 0 the list is empty and the player has
        // cleared nothing.
        std::string list;
        for (int id = 1; id <= n; ++id)
            list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                    R"(,"score":500,"star":1})";
        setPlayer("", "[" + list + "]");
    }
};

// --- stage dialogs ---

TEST_F(MapRoadTest, TheStageDialogsCloseCodeLeavesTheMapReopensTheDialogOrLeavesTheMapTappable)
{
    clearFirstSevenStages();
    RoadMapWnd* map = openRoad(0);
    ASSERT_NE(map, nullptr);
    map->stars[3] = 1;
    AnimationPlayer* button = map->placeStageButton(3);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // This tap goes through real touch events at the button's place, so the way from the touch to
    // the dialog is covered as well.
    const engine::Vec2 at = place(button, "button_stage_1");
    et::touchBegin(at);
    et::touchEnd(at);
    et::stepFrames(2);
    StageInfoDialog* dialog = find<StageInfoDialog>();
    ASSERT_NE(dialog, nullptr) << "a tap on the stage button opens its dialog";

    // 10: again at once.
    answer(dialog, static_cast<EResultCode>(10));
    dialog = find<StageInfoDialog>();
    ASSERT_NE(dialog, nullptr) << "10 reopens at once";

    // 3: again after half a second.
    answer(dialog, static_cast<EResultCode>(3));
    int frames = 0;
    // Half a second is 30 engine frames. The loop counts the frames until the dialog is back and
    // gives up at 120; 25 to 35 is accepted, to allow for the closing of the old dialog.
    while (!find<StageInfoDialog>() && frames < 120) {
        et::stepFrames(1);
        ++frames;
    }
    ASSERT_NE(find<StageInfoDialog>(), nullptr) << "3 reopens later";
    EXPECT_GE(frames, 25) << "not before half a second";
    EXPECT_LE(frames, 35);

    // 0 and 1: the dialog is gone and the map tappable.
    for (int code : {0, 1}) {
        // The dialog in each round is the one the step before left open: first the reopened one of
        // code 3, then the one opened at the end of the round. The last round thus leaves a dialog
        // for code 251 below.
        dialog = find<StageInfoDialog>();
        ASSERT_NE(dialog, nullptr) << code;
        answer(dialog, static_cast<EResultCode>(code));
        // Longer than the 30 frames code 3 takes, so a delayed reopening would be noticed here.
        et::stepFrames(45);
        EXPECT_EQ(find<StageInfoDialog>(), nullptr) << code;
        EXPECT_TRUE(map->isTapable()) << code;
        EXPECT_TRUE(closeCodes.empty()) << code;
        map->dispStageDialog(3);
    }

    // 251: the map closes with it (the map scene then starts the puzzle).
    dialog = find<StageInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    answer(dialog, static_cast<EResultCode>(251));
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(251)});
}

// The same code can mean different things by kind: 254 leaves from a normal stage's dialog and not
// from a trial's, and 253 leaves from a trial's and not from a festival's, dojo's or craft's. Code
// 10 reopens the dialog of the same kind, and code 3 does nothing for trial and craft.
TEST_F(MapRoadTest, EachStageDialogKindLeavesTheMapOnlyWithItsOwnCodes)
{
    using K = MapBaseWnd::EStageDialog;
    struct Case
    {
        K kind;
        int code;
        bool leaves;
        const char* reopened;
    };
    const Case cases[] = {
        {K::NORMAL, 252, true, nullptr},   {K::NORMAL, 254, true, nullptr}, {K::NORMAL, 255, true, nullptr},
        {K::NORMAL, 601, true, nullptr},   {K::TRIAL, 251, true, nullptr},  {K::TRIAL, 253, true, nullptr},
        {K::TRIAL, 601, true, nullptr},    {K::TRIAL, 254, false, nullptr}, {K::TRIAL, 10, false, "trial 3"},
        {K::TRIAL, 3, false, nullptr},     {K::FEST, 251, true, nullptr},   {K::FEST, 601, true, nullptr},
        {K::FEST, 252, false, nullptr},    {K::FEST, 253, false, nullptr},  {K::FEST, 10, false, "fest 3"},
        {K::DOJO, 252, false, nullptr},    {K::DOJO, 253, false, nullptr},  {K::DOJO, 251, true, nullptr},
        {K::DOJO, 10, false, "dojo 3"},    {K::CRAFT, 252, false, nullptr}, {K::CRAFT, 253, false, nullptr},
        {K::CRAFT, 601, true, nullptr},    {K::CRAFT, 10, false, "craft 3"}, {K::CRAFT, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        closeCodes.clear();
        RoadMapWnd* map = openRoad(0);
        ASSERT_NE(map, nullptr);
        // With the real dialogs off, a reopening is written into the trace as kind and stage, for
        // example "trial 3", and no dialog has to be found and closed.
        map->realStageDialog = false;
        map->trace.clear();
        map->onCloseStageDialog(c.kind, 3, static_cast<EResultCode>(c.code));
        et::stepFrames(45);
        const std::string label = std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.code);
        EXPECT_EQ(closeCodes.size(), c.leaves ? 1u : 0u) << label;
        if (c.leaves && !closeCodes.empty()) {
            EXPECT_EQ(closeCodes[0], c.code) << label;
        }
        EXPECT_EQ(map->trace, c.reopened ? std::vector<std::string>{c.reopened} : std::vector<std::string>{}) << label;
        // A map that stayed open is closed by hand so that the next case starts alone. The close
        // codes were compared above, so this extra one does not count, and the list is emptied at
        // the start of each case.
        if (!c.leaves)
            map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

// --- the result road ---

struct RoadCase
{
    // The create code the map is opened with; it selects which steps run between the result dialog
    // and the last step.
    int code;
    EResultCode button;
    // The exact trace expected after the button is pressed, including the final stage dialog if
    // there is one.
    std::vector<std::string> road;
};

TEST_F(MapRoadTest, TheResultRoadRunsItsStepsByTheCreateCodeThenTheButtonsLastStep)
{
    // The longest road of the table, for code 104 and "next". My icon walks and the companion is
    // added before the flag, and the stage that opens at the end is 4, one after the stage played.
    const std::vector<std::string> firstClear = {"scoreOvertake", "kotobuki super", "kotobuki",  "iconMove",
                                                 "companionAdd",  "event_GetSkipTicket", "flag", "stageBrag",
                                                 "unlock 4",      "notices",        "tutorial", "stageDialog 4"};
    // The stage played is 3 in every case, so "next" ends in "stageDialog 4" and "retry" in
    // "stageDialog 3". Code 105 has no score overtake step and 103 keeps just the overtake,
    // notices and tutorial, while 110 goes straight to the tutorial.
    const RoadCase cases[] = {
        {104, ResultDialog::RESULT_NEXT, firstClear},
        {101, ResultDialog::RESULT_NEXT,
         {"scoreOvertake", "kotobuki super", "kotobuki", "flag", "areaComplete", "notices", "tutorial",
          "stageDialog 4"}},
        {102, ResultDialog::RESULT_RETRY,
         {"scoreOvertake", "kotobuki super", "kotobuki", "flag", "areaComplete", "notices", "tutorial",
          "stageDialog 3"}},
        {105, ResultDialog::RESULT_NEXT,
         {"kotobuki super", "kotobuki", "iconMove", "companionAdd", "flag", "stageBrag", "areaComplete", "notices",
          "tutorial", "stageDialog 4"}},
        {103, ResultDialog::RESULT_CLOSE, {"overtake", "notices", "tutorial"}},
        {110, ResultDialog::RESULT_CLOSE, {"tutorial"}},
    };
    for (const RoadCase& c : cases) {
        clearStages(3);
        manager->getGameData()->setLastStageId(NORMAL, 3);
        // The notices step is on the road only while this flag is set; the kotobuki test further
        // down leaves it off and finds no such step.
        manager->setShowNewsAtMap(true);
        RoadMapWnd* map = openRoad(c.code);
        ASSERT_NE(map, nullptr) << c.code;
        map->realStageDialog = false;
        ResultDialog* result = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; })) << c.code;
        EXPECT_FALSE(map->isTapable()) << "the result dialog holds the map";
        // Steps recorded while the map opened are dropped, so the comparison starts with the
        // button.
        map->trace.clear();
        answer(result, c.button);
        ASSERT_TRUE(stepUntil([&] { return map->trace.size() >= c.road.size() || map->isTapable(); })) << c.code;
        // The wait above may end as soon as enough steps are there. A few more frames let a step
        // too many appear and fail the comparison.
        et::stepFrames(5);
        EXPECT_EQ(map->trace, c.road) << c.code;
        // The star count of the last play is used up on the road, so a later map does not show the
        // same flag again.
        EXPECT_EQ(manager->getGameData()->getLastNumStar(), 0) << c.code;
        map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

TEST_F(MapRoadTest, TheThirdTrialStageEarnsASkipTicketAndTheDinnerGateTakesNextAsClose)
{
    // A trial stage: the third one's clear brings the skip-ticket notice; no news check follows.
    setPlayer(R"("trialStageList":[{"no":3,"stageId":3,"clearFlg":1}])");
    manager->getGameData()->setLastStageId(NORMAL, 3);
    manager->setShowNewsAtMap(true);
    RoadMapWnd* map = openRoad(106);
    ASSERT_NE(map, nullptr);
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_CLOSE);
    std::vector<std::string> shown;
    ASSERT_TRUE(closeDialogsUntil([map] { return map->isTapable(); }, shown));
    EXPECT_EQ(shown, std::vector<std::string>{"SkipGetDialog"});
    EXPECT_EQ(map->trace, (std::vector<std::string>{"event_GetSkipTicket", "tutorial"}));
    map->close(E_RESULT_OK);
    EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));

    // The first clear of stage 200 while the dinner map is open and its tutorial not done: "next" runs the
    // road as "close", and no stage dialog opens.
    setPlayer("", R"([{"stageId":1,"score":500,"star":1},{"stageId":200,"score":500,"star":1}])");
    TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
    manager->getGameData()->setLastStageId(NORMAL, 200);
    manager->setShowNewsAtMap(false);
    map = openRoad(104);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_NEXT);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    et::stepFrames(5);
    ASSERT_FALSE(map->trace.empty());
    EXPECT_EQ(map->trace.back(), "tutorial");
    // rfind with position 0 can match only at the start of the text, so this is a prefix test that
    // covers a stage dialog of any number.
    for (const std::string& step : map->trace)
        EXPECT_EQ(step.rfind("stageDialog", 0), std::string::npos) << step;
}

TEST_F(MapRoadTest, ASerialClearShowsItsMedalOnTheResultAndItsNoticeSixtyFramesAfterTheResultsAnimation)
{
    clearStages(3);
    manager->getGameData()->setLastStageId(NORMAL, 3);
    GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    // The mission replies before and after the play: stage 3 was the target, the play's clear made the count.
    const auto mission = [gogo](int count, int target, int attend) {
        rapidjson::Document reply;
        reply.Parse((R"({"gogoPomuEndDate":1800000000000,"gogoPomuInfo":{"gogoPomuType":1,"attendNum":)" +
                     std::to_string(attend) + R"(,"serialClearCount":)" + std::to_string(count) +
                     R"(,"targetStageIdList":[{"stageId":)" + std::to_string(target) + "}]}}")
                        .c_str());
        ASSERT_TRUE(gogo->updateGogoPomuMissionFromJson(reply));
    };
    // Looks only at the direct children of the dialog layer, for a player whose current animation
    // has this name.
    const auto medalShown = [this](const std::string& label) {
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* player = dynamic_cast<AnimationPlayer*>(child); player && player->getPlayAnimeName() == label)
                return true;
        return false;
    };
    // Counts frames until the condition holds and stops at 200, so a result of 200 means that it
    // never came.
    const auto framesUntil = [](const std::function<bool()>& shown) {
        int frames = 0;
        while (!shown() && frames < 200) {
            et::stepFrames(1);
            ++frames;
        }
        return frames;
    };

    // The first clear of a streak: medal 1, then the event's start notice.
    mission(0, 3, 5);
    // The count goes from 0 to 1 and the target moves from stage 3, the stage played, to stage 4:
    // the first clear of a streak.
    mission(1, 4, 5);
    RoadMapWnd* map = openRoad(104);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(stepUntil([&] { return medalShown("anm_dlg_gogo_pomupomu_medal/medal_1"); }));
    int frames = framesUntil([this] { return find<GogoPomuTutoEventStartDialog>() != nullptr; });
    // The notice is due 60 frames after the medal; two frames either way are allowed.
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 62);
    map->close(E_RESULT_OK);
    EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));

    // A failed play that ends a streak of 2 while more than two players still attend.
    mission(2, 3, 3);
    // The count falls from 2 to 0 with three players attending. Together with code 103, a failed
    // stage, this must bring the members' end notice and no medal.
    mission(0, 4, 3);
    map = openRoad(103);
    ASSERT_NE(map, nullptr);
    frames = framesUntil([this] { return find<GogoPomuMemberEndDialog>() != nullptr; });
    EXPECT_LT(frames, 200) << "the members' end notice follows the failed result";
    EXPECT_FALSE(medalShown("anm_dlg_gogo_pomupomu_medal/medal_0"));
}

// The festival road has no overtakes, flags or icon steps. Each button is tried on a fresh map:
// "retry" ends in the festival's own dialog, "close" ends after the tutorial, and "next" runs no
// step at all.
TEST_F(MapRoadTest, AFestivalResultRunsTheShortChainRetryReopensTheFestivalDialogOthersHandTheMapBack)
{
    const std::pair<EResultCode, std::vector<std::string>> cases[] = {
        {ResultDialog::RESULT_RETRY, {"notices", "tutorial", "fest 3"}},
        {ResultDialog::RESULT_CLOSE, {"notices", "tutorial"}},
        {ResultDialog::RESULT_NEXT, {}},
    };
    for (const auto& [button, road] : cases) {
        clearStages(3);
        manager->getGameData()->setLastStageId(MapInfo::FEST, 3);
        manager->setShowNewsAtMap(true);
        RoadMapWnd* made = RoadMapWnd::create(static_cast<ECreateCode>(101), MapInfo::FEST);
        ASSERT_NE(made, nullptr);
        made->realStageDialog = false;
        RoadMapWnd* map = openWnd(made);
        ASSERT_NE(map, nullptr);
        ResultDialog* result = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
        map->trace.clear();
        answer(result, button);
        et::stepFrames(5);
        EXPECT_EQ(map->trace, road) << button;
        // After "retry" the festival dialog would hold the map, so the map stays untappable
        // although the dialog is only a trace entry here.
        EXPECT_EQ(map->isTapable(), button != ResultDialog::RESULT_RETRY) << button;
        map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

TEST_F(MapRoadTest, TheMapsMusicComesBackAfterAPlayByMapKindSoonerAfterAFailedStage)
{
    struct Case
    {
        const char* what;
        MapInfo::EMapType kind;
        int code;
        std::string eventId;
        int preRank; // the dojo rank before the play, -1 for none
        int rank; // -1 for none
        std::vector<std::string> music;
    };
    const std::string map = "sound/music/01_map.ogg";
    // The rank cases go together: a rank before the play that differs from the current one (2
    // against -1) keeps the dojo music silent, but a first rank with none before it does not count
    // as a change.
    const Case cases[] = {
        {"normal map", NORMAL, 101, "", -1, -1, {map}},
        {"a failed stage", NORMAL, 103, "", -1, -1, {map}},
        {"dinner map", MapInfo::DINNER, 104, "", -1, -1, {map}},
        {"craft map", MapInfo::CRAFT, 101, "", -1, -1, {"sound/music/06_craft.ogg"}},
        {"dojo map", MapInfo::DOJO, 101, "", -1, -1, {"sound/music/05_dojo.ogg"}},
        {"dojo rank up", MapInfo::DOJO, 101, "", 2, -1, {}},
        {"dojo's first rank, none before", MapInfo::DOJO, 101, "", -1, 1, {"sound/music/05_dojo.ogg"}},
        {"board game", MapInfo::SUGOROKU, 105, "", -1, -1, {"sound/music/08_sugoroku.ogg"}},
        {"festival", MapInfo::FEST, 103, "", -1, -1, {"sound/music/07_fes.ogg"}},
        {"event without music", MapInfo::EVENT, 101, "ev1", -1, -1, {map}},
        {"event of one piece", MapInfo::EVENT, 101, "ev366", -1, -1, {"sound/music/12_area.ogg"}},
        {"event of two parts", MapInfo::EVENT, 103, "ev333", -1, -1,
         {"sound/music/10_area.ogg", "sound/music/10_area_loop.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearStages(3);
        // Event, stage and dojo ranks are set before the map is opened, since the music is chosen
        // for the way back the map is opened for.
        manager->getGameData()->setLastEventId(c.eventId);
        manager->getGameData()->setLastStageId(c.kind, 3);
        DojoInfo::getInstance()->setPreDojoLevel(c.preRank);
        DojoInfo::getInstance()->setDojoLevel(c.rank);
        // The puzzle's music has ended.
        AudioManager::getInstance()->stopMusic();
        RoadMapWnd* map = openRoad(c.code, c.kind);
        ASSERT_NE(map, nullptr);
        sounds->clear();
        const double delay = c.code == 103 ? 2.3 : 5.5;
        // Stops a tenth of a second short and then steps two tenths, so the start is pinned down
        // to 2.2 to 2.4 s after a failed stage and 5.4 to 5.6 s otherwise.
        et::advanceTime(delay - 0.1);
        EXPECT_TRUE(sounds->music().empty()) << "not before " << delay << " s";
        et::advanceTime(0.2);
        // A second part waits for the first, which plays once.
        if (c.music.size() > 1)
            et::advanceTime(1.5);
        // The whole list is compared, so for music of one piece this also shows that nothing else
        // was started.
        EXPECT_EQ(sounds->music(), c.music);
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }
    // Puts the ranks back to none, because DojoInfo is shared with the tests that run later.
    DojoInfo::getInstance()->setPreDojoLevel(-1);
    DojoInfo::getInstance()->setDojoLevel(-1);
}

TEST_F(MapRoadTest, BackFromAFestivalWhoseTermEndedTheMapSaysSoAndIsTappableWhenItCloses)
{
    RoadMapWnd* map = openRoad(109, MapInfo::FEST);
    ASSERT_NE(map, nullptr);
    CommonDialog* notice = nullptr;
    // Code 109 brings up a message in place of the result dialog. The map is held untappable until
    // that message is answered.
    ASSERT_TRUE(stepUntil([&] { return (notice = message()) != nullptr; }));
    EXPECT_EQ(notice->getMessage(), getLocalizedString("LS_MSG_FEST_TERM_END"));
    EXPECT_EQ(notice->getTitle(), getLocalizedString("LS_TEXT_FEST_TERM_END"));
    EXPECT_EQ(notice->getType(), CommonDialog::TYPE_CLOSE);
    EXPECT_FALSE(map->isTapable());
    EXPECT_EQ(find<ResultDialog>(), nullptr) << "no result to show";
    answer(notice, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

TEST_F(MapRoadTest, NextOnALockedNextStageAsksTheMapKindForItsUnlockInsteadOfAStageDialog)
{
    // Stages 1 to 5 fill map 1, so the stage after the last one played lies on map 2, which is
    // still locked.
    clearStages(5);
    manager->getGameData()->setLastStageId(NORMAL, 5);
    RoadMapWnd* map = openRoad(105);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    std::vector<int> asked;
    // The map kind is asked through an event that carries the map's id. The listener collects the
    // ids, and comparing the whole list shows that the question is put once.
    map->getEventManager().addResultNextButtonEventListener([&asked](int mapId) { asked.push_back(mapId); });
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_NEXT);
    ASSERT_TRUE(stepUntil([&asked] { return !asked.empty(); }));
    EXPECT_EQ(asked, std::vector<int>{2}) << "stage 6 lies on the locked map 2";
    for (const std::string& step : map->trace)
        EXPECT_EQ(step.rfind("stageDialog", 0), std::string::npos) << step;
}

TEST_F(MapRoadTest, RetryWithTheDownloadOfferPendingOpensTheOfferAndNoStageDialog)
{
    // Stage 7 unlocks tutorial 70301; its resources were never downloaded to this device.
    setMasterWith(R"("MastTutorial":[{"tutorialId":70301,"type":0,"trigger":3,"stage":7,"nextId":0}])");
    clearFirstSevenStages();
    TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
    manager->getGameData()->setLastStageId(NORMAL, 7);
    RoadMapWnd* map = openRoad(104);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_RETRY);
    ASSERT_TRUE(stepUntil([&] { return find<DownloadAddDialog>() != nullptr; }));
    // The map becomes tappable while the download is still pending, so a pending download must not
    // be taken for a busy map.
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_TRUE(map->isResourceDownloadPending());
    EXPECT_FALSE(playing(70301)) << "the offer instead of the tutorial";
    for (const std::string& step : map->trace)
        EXPECT_EQ(step.rfind("stageDialog", 0), std::string::npos) << step;
}

TEST_F(MapRoadTest, ABoardGamePurchaseOfThePuzzleIsSentOnTheWayBackAndAnEndedEventSaysSo)
{
    // Runs once with a good reply and once with the code of an ended event. In both runs the
    // pending purchase must be sent exactly once and its mark taken away, so that a failed reply
    // does not cause it to be sent again on the next way back.
    const char* path = "/eventSugoroku/sugorokuBuyCommodity";
    for (int reply : {0, 17001}) {
        manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
        manager->getGameData()->setLastEventId("board");
        SugorokuInfo::getInstance()->setPendingBuyCommodity(true);
        // Drops the requests of the round before; otherwise the count of one below would fail in
        // the second round.
        server.clearRecords();
        server.on(path, pomuserver::Reply("{}", reply));
        RoadMapWnd* map = openRoad(101, MapInfo::SUGOROKU);
        ASSERT_NE(map, nullptr) << reply;
        if (reply == 0) {
            ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
            EXPECT_EQ(find<EventEndDialog>(), nullptr);
        } else {
            EXPECT_TRUE(stepUntil([this] { return find<EventEndDialog>() != nullptr; })) << "the event has ended";
        }
        EXPECT_EQ(server.requestCount(path), 1u) << reply;
        EXPECT_FALSE(SugorokuInfo::getInstance()->isPendingBuyCommodity()) << "sent once";
        EXPECT_EQ(find<ResultDialog>(), nullptr) << "no result dialog on this way back";
        map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

TEST_F(MapRoadTest, TheKotobukiOffersAreWaitedForSuperFirstAndEachShownOnce)
{
    clearStages(3);
    manager->getGameData()->setLastStageId(NORMAL, 3);
    // Only the super offer, id 11, has data. The plain kotobuki step therefore finds nothing to
    // show and passes on at once.
    NoticeInfo::getInstance()->setKotobukiShopData(11, 0);
    RoadMapWnd* map = openRoad(101);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_CLOSE);
    RubyKotobukiDialog* offer = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (offer = find<RubyKotobukiDialog>()) != nullptr; }));
    // The trace ends at the super step for as long as its dialog is open; the plain offer and the
    // flag come only after the answer.
    EXPECT_EQ(map->trace, (std::vector<std::string>{"scoreOvertake", "kotobuki super"})) << "the road waits";
    answer(offer, E_RESULT_OK);
    EXPECT_EQ(NoticeInfo::getInstance()->getKotobukiShopData(11), nullptr) << "the super offer is shown once";
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // Starts at the plain "kotobuki" entry. There is no notices step because the news flag was not
    // set, and no stage dialog because the button was "close".
    EXPECT_EQ(map->traceFrom("kotobuki"),
              (std::vector<std::string>{"kotobuki", "flag", "areaComplete", "tutorial"}));
}

TEST_F(MapRoadTest, NextOnAStageWhoseNextLiesOnAnotherMapOnlyHandsTheMapBack)
{
    clearStages(3);
    // The last stage is 17, whose follower belongs to a different map. The road still runs through
    // to its tutorial step, but then no stage dialog opens.
    manager->getGameData()->setLastStageId(NORMAL, 17);
    RoadMapWnd* map = openRoad(101);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    answer(result, ResultDialog::RESULT_NEXT);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_TRUE(std::find(map->trace.begin(), map->trace.end(), "tutorial") != map->trace.end());
    for (const std::string& step : map->trace)
        EXPECT_EQ(step.rfind("stageDialog", 0), std::string::npos) << step;
}

TEST_F(MapRoadTest, TheStageResultsOvertakesAndRecordAreShownOnTheRoadEachOnce)
{
    clearStages(3);
    manager->getGameData()->setLastStageId(NORMAL, 3);
    // The stage result as the server sends it: a friend passed by score, a monthly best, a stage overtake
    // to brag about on the stage just played.
    server.on("/stagePlay/stagePlayResult", pomuserver::Reply(R"({"monthlyBestScoreUpdateFlg":1,
        "scoreOverTakeList":[{"rank":2,"playerId":"P-2","score":900,"rewardCoin":10}],
        "stageOverTakeBragList":[{"stageId":3,"playerId":"P-3","rewardCoin":5}]})"));
    bool replied = false;
    // The data goes through the real request, so the reply is parsed as it would be after a play.
    // The map may be opened only once the reply is in, because its road reads what the reply
    // stored.
    http()->reqSetPlayStageResult([&replied](HttpData*) { replied = true; }, NORMAL, false, StageResultParams());
    ASSERT_TRUE(stepUntil([&replied] { return replied; }));

    RoadMapWnd* map = openRoad(104);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    answer(result, ResultDialog::RESULT_NEXT);
    // The dialogs are closed one after another until the road reaches its last step. Their order
    // must follow the road: the friend passed by score, then the monthly record, then the stage
    // overtake.
    std::vector<std::string> shown;
    ASSERT_TRUE(closeDialogsUntil(
        [map] { return std::find(map->trace.begin(), map->trace.end(), "stageDialog 4") != map->trace.end(); },
        shown));
    EXPECT_EQ(shown, (std::vector<std::string>{"OvertakeScoreDialog", "OvertakeWorldRecordDialog",
                                               "OvertakeStageDialog"}));
    EXPECT_FALSE(NoticeInfo::getInstance()->getMonthlyBestUpdateFlag()) << "the record notice is shown once";
}

TEST_F(MapRoadTest, TheFirstClearOfAMapsLastStageWithItsFlagsCompleteRunsFireworksUnlockAndGreatFlagMode)
{
    setMasterWith(R"("MastTutorial":[{"tutorialId":301,"type":0,"trigger":0,"stage":0,"nextId":0}])");
    std::string list;
    for (int id = 1; id <= 5; ++id)
        list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) + R"(,"score":900,"star":3})";
    setPlayer("", "[" + list + "]");
    TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
    manager->getGameData()->setLastStageId(NORMAL, 5);
    // Stage 5 had two stars before the play and the map shows three, so this play brought the
    // missing flag and completed the flags of map 1.
    manager->getGameData()->setLastNumStar(2);
    RoadMapWnd* map = openRoad(105);
    ASSERT_NE(map, nullptr);
    map->realStageDialog = false;
    map->addArea(1);
    for (int id = 1; id <= 5; ++id) {
        map->stars[id] = 3;
        ASSERT_NE(map->placeStageButton(id), nullptr);
    }
    ResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = find<ResultDialog>()) != nullptr; }));
    map->trace.clear();
    sounds->clear();
    answer(result, ResultDialog::RESULT_NEXT);

    std::vector<std::string> shown;
    std::string fireworks;
    ASSERT_TRUE(closeDialogsUntil(
        [&] {
            // The label has to be read while the fireworks are on screen. The predicate runs
            // before each dialog is closed, so it sees them in time and keeps the text afterwards.
            if (auto* show = find<FireworksDialog>())
                fireworks = show->getLabel();
            return playing(301);
        },
        shown));
    EXPECT_EQ(shown, (std::vector<std::string>{"FireworksDialog", "GetUnlockDialog", "GreatFlagDialog"}));
    EXPECT_EQ(fireworks, "hanabi_all/hanabi_flag") << "the flag-complete fireworks";
    const std::vector<int> effects = sounds->effects();
    // Map 1 has five stage buttons, so the sound must be played five times. The other effects of
    // the road are ignored.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 134), 5) << "one great-flag sound per stage button";
    // The road waits for the great-flag tutorial, then goes on to its end.
    EXPECT_TRUE(map->traceFrom("notices").empty());
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_COMPLETED);
    TutorialManager::getInstance()->skipTutorial(false);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_EQ(map->traceFrom("areaComplete"), (std::vector<std::string>{"areaComplete", "tutorial"}))
        << "the next stage lies on the locked map 2";
}

// --- the opening chain after a login and its notices ---

TEST_F(MapRoadTest, AfterALoginTheNoticesRunInTheirOrderSkipWhatCannotBeMadeAndEndInATappableMap)
{
    // Sets up one thing for each step of the chain: login bonus, banners, special event, clover
    // gifts and packs. Two entries are made so that they cannot be shown, to prove that the chain
    // goes past them and does not stop.
    setMasterWith(R"("MastLoginBonusReward":[{"loginBonusId":1,"day":1,"commodityId":100,"amount":1}])");
    setPlayer("");
    server.on("/player/loginBonus",
              pomuserver::Reply(R"({"loginBonusGetFlag":1,"loginBonus":[{"loginBonusId":1,"loginBonusType":1,
                 "loginCount":1,"beginDate":0,"endDate":4000000000000}]})"));
    // A message whose text never came (its dialog cannot be made) and a news banner.
    server.on("/news/getInfoBannerList", pomuserver::Reply(R"({"infoBannerList":[
        {"infoBannerNo":-5,"langId":2,"bannerUrl":"","bannerText":"","popUpUrl":"csmsg5","linkUrl":"",
         "indexStartDate":0,"indexEndDate":0,"popUpStartDate":0,"popUpEndDate":4000000000000,"bannerType":0},
        {"infoBannerNo":7,"langId":2,"bannerUrl":"","bannerText":"news","popUpUrl":"pop7","linkUrl":"",
         "indexStartDate":0,"indexEndDate":0,"popUpStartDate":0,"popUpEndDate":4000000000000,"bannerType":0}]})"));
    manager->setSpecialEventState(2);
    rapidjson::Document events;
    events.Parse(R"({"eventList":[{"eventId":"npc","eventSubId":0,"type":28,"startDate":0,"endDate":4000000000000,
        "reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":0,
        "extInfoList":[{"eventStageId":1,"value":1},{"eventStageId":2,"value":1}]}]})");
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    // A daily-mission notice without its identifying value is skipped; the power-daily notice follows.
    MissionInfo::getInstance()->addNotice(0, DailyMissionData());
    MissionInfo::getInstance()->addEventPowerDailyMissionData(1, 1, 1);
    PurchaseProductInfo::getInstance()->addPackSaleData("pack-1", 5, 0, 4000000000000, 0, 1);
    NoticeInfo::getInstance()->addPackSaleId("pack-1");

    RoadMapWnd* map = openRoad(8, NORMAL, true);
    ASSERT_NE(map, nullptr);
    std::vector<std::string> shown;
    ASSERT_TRUE(closeDialogsUntil(
        [&] {
            // A tappable map is not enough by itself. The end is reached when no dialog is left
            // and "overtake", the last step of the chain, has been traced.
            return map->isTapable() && !shownDialog(scene) &&
                   std::find(map->trace.begin(), map->trace.end(), "overtake") != map->trace.end();
        },
        shown));
    EXPECT_EQ(withoutDailyBranch(map->traceFrom("notices")),
              (std::vector<std::string>{"notices", "loginBonus", "invite", "ranking", "banners", "packNews",
                                        "specialEvent", "npcClover", "npcClover", "npcClover", "overtake"}));
    // The notice chain's own dialogs in their order; the daily branch does not wait for it.
    std::vector<std::string> chain;
    // The power-daily and pack dialogs belong to the branch running beside the chain and may fall
    // anywhere in between, so they are taken out here and only counted below.
    for (const std::string& name : shown)
        if (name != "EventPowerDailyMissionAchievementDialog" && name != "PackNewsDialog")
            chain.push_back(name);
    EXPECT_EQ(chain, (std::vector<std::string>{"LoginBonusDialog", "RankingDialog", "BannerDialog",
                                               "SpecialEventEndDialog", "EventGiftGetNpcCloverDialog",
                                               "EventGiftGetNpcCloverDialog"}));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "EventPowerDailyMissionAchievementDialog"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "PackNewsDialog"), 1);
    EXPECT_EQ(manager->getSpecialEventState(), 0);
    EXPECT_FALSE(manager->getShowNewsAtMap());
    EXPECT_TRUE(map->isTapable());

    // Each notice is shown once: a second pass finds nothing to show.
    map->trace.clear();
    shown.clear();
    // The first pass switched the flag off, as checked above, so it is set again for the second
    // one.
    manager->setShowNewsAtMap(true);
    map->checkAndDispNotice(nullptr);
    ASSERT_TRUE(closeDialogsUntil([&] { return map->isTapable() && !shownDialog(scene); }, shown));
    EXPECT_EQ(shown, (std::vector<std::string>{"RankingDialog", "BannerIndexDialog"}))
        << "only the ranking comes every time; the news banner closed marked for 100 days leaves its index";
}

TEST_F(MapRoadTest, PackNewsShowOneDialogPerOpenSaleSkipTheSuppressedAndWaitForTheirTutorial)
{
    setMasterWith(R"("MastPurchaseProduct":[
        {"purchaseId":21,"productId":"NormalPack0001","osType":2,"tier":1,"displayYen":120,"shopType":0,
         "campaignType":0,"originalYen":0,"valid":1},
        {"purchaseId":22,"productId":"CoinPack","osType":2,"tier":1,"displayYen":120,"shopType":0,
         "campaignType":0,"originalYen":0,"valid":1},
        {"purchaseId":23,"productId":"StagePack","osType":2,"tier":1,"displayYen":120,"shopType":0,
         "campaignType":0,"originalYen":0,"valid":1}])");
    setPlayer("");
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    // Each sale is tied to a product row by its purchase id, 21 to 23. The sale name is also the
    // key under which "do not show" is stored.
    products->addPackSaleData("S21", 21, 0, 4000000000000, 0, 1);
    products->addPackSaleData("S22", 22, 0, 4000000000000, 0, 1);
    products->addPackSaleData("S23", 23, 0, 4000000000000, 0, 1);
    // Sale S22 was marked "do not show" until after now.
    engine::UserDefault::getInstance()->setStringForKey("S22", std::to_string(NOW / 1000 + 3600));
    RoadMapWnd* map = openRoad(0);
    ASSERT_NE(map, nullptr);

    int done = 0;
    map->dispPackNewsDialog([&done] { ++done; });
    // Until tutorial 180001 is logged, the call shows nothing and runs its continuation at once,
    // so a chain waiting for it is not held up.
    EXPECT_EQ(done, 1) << "nothing before the pack tutorial";
    EXPECT_EQ(find<PackNewsDialog>(), nullptr);

    TutorialInfo::getInstance()->addPlayerTutorialLog(180001);
    map->dispPackNewsDialog([&done] { ++done; });
    std::vector<std::string> shown;
    ASSERT_TRUE(closeDialogsUntil([&done] { return done == 2; }, shown));
    EXPECT_EQ(shown, (std::vector<std::string>{"PackNewsDialog", "PackNewsDialog"})) << "S21 and S23, not S22";
    // Settings outlive the test, so the mark is removed again.
    engine::UserDefault::getInstance()->deleteValueForKey("S22");
}

TEST_F(MapRoadTest, TheBannerSeriesSkipsSuppressedBannersAndEndsWithTheIndexWhenItHasEntries)
{
    struct Case
    {
        const char* name;
        std::vector<bool> suppressed;
        bool indexEntries;
        std::vector<std::string> shown;
    };
    // In the first case banner 2 is left out and the index closes the series. Without index
    // entries the series ends after the last banner. When its single banner is suppressed, the
    // index is shown although it has no entry of its own.
    const Case cases[] = {
        {"three, the second suppressed", {false, true, false}, true,
         {"BannerDialog", "BannerDialog", "BannerIndexDialog"}},
        {"three, no index entries", {false, false, false}, false, {"BannerDialog", "BannerDialog", "BannerDialog"}},
        {"one, suppressed", {true}, false, {"BannerIndexDialog"}},
    };
    RoadMapWnd* map = openRoad(0);
    ASSERT_NE(map, nullptr);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const Case& c : cases) {
        NoticeInfo* notices = NoticeInfo::getInstance();
        // NoticeInfo keeps the banners of the case before, so they are cleared first.
        // makeBannerDataList further down then builds the list to be shown from what was added.
        notices->clearBannerData();
        for (size_t i = 0; i < c.suppressed.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            const std::string url = "pop" + std::to_string(id);
            // An index entry is a banner whose index dates hold now.
            const int64_t indexEnd = c.indexEntries ? 4000000000000 : 0;
            notices->addBannerData(id, 2, "", "news", url, "", 0, indexEnd, 0, 4000000000000, 0);
            const std::string key = BannerBaseDialog::createKey(url, id);
            if (c.suppressed[i])
                settings->setStringForKey(key.c_str(), std::to_string(NOW / 1000 + 3600));
            else
                settings->deleteValueForKey(key.c_str());
        }
        notices->makeBannerDataList();
        int done = 0;
        map->dispBannerDialog([&done] { ++done; });
        std::vector<std::string> shown;
        ASSERT_TRUE(closeDialogsUntil([&done] { return done == 1; }, shown)) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(MapRoadTest, AnAdministratorMessageMarkedNotToShowIsLeftOutOfTheNextBannerSeries)
{
    RoadMapWnd* map = openRoad(0);
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->clearBannerData();
    notices->addAdminMessageData(5, 2, "notice", "the message", 0, 4000000000000);
    notices->makeBannerDataList();
    ASSERT_EQ(notices->getPopupBannerDataList().size(), 1u);

    int done = 0;
    map->dispBannerDialog([&done] { ++done; });
    AdminMessageDialog* message = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (message = find<AdminMessageDialog>()) && message->isTapable(); }));
    // Keeps the dialog alive after it leaves the scene; otherwise the wait for its parent to
    // become null would read a deleted object.
    engine::RefPtr<AdminMessageDialog> held(message);
    // The empty box is the one that shows; a tap ticks it.
    tap(message->getMainPlayer(), "button_common_check_empty_1");
    message->close(E_RESULT_CANCEL);
    ASSERT_TRUE(stepUntil([message] { return message->getParent() == nullptr; }));
    std::vector<std::string> shown;
    // Closes whatever else the series shows, so that its continuation has run before the second
    // series starts.
    ASSERT_TRUE(closeDialogsUntil([&done] { return done == 1; }, shown));

    map->dispBannerDialog([&done] { ++done; });
    shown.clear();
    ASSERT_TRUE(closeDialogsUntil([&done] { return done == 2; }, shown));
    // Other dialogs may still come in the second series; only the marked message has to be
    // missing.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "AdminMessageDialog"), 0) << ::testing::PrintToString(shown);
    // Banners and messages live in a singleton, so they are removed before the next test.
    notices->clearBannerData();
    notices->clearAdminMessageData();
}

TEST_F(MapRoadTest, TheNextAdministratorMessageKeepsItsLinesWhenThePreviousOneLeaves)
{
    RoadMapWnd* map = openRoad(0);
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->clearBannerData();
    // Groups of their own: a message marked by another test stays hidden for 100 days.
    notices->addAdminMessageData(21, 2, "first", "the first message", 0, 4000000000000);
    notices->addAdminMessageData(22, 2, "second", "the second message", 0, 4000000000000);
    notices->makeBannerDataList();
    ASSERT_EQ(notices->getPopupBannerDataList().size(), 2u);

    int done = 0;
    map->dispBannerDialog([&done] { ++done; });
    AdminMessageDialog* first = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (first = find<AdminMessageDialog>()) && first->isTapable(); }));
    // The handle tells when the first dialog has been destroyed without keeping it alive. A held
    // reference, as in the test before, would prevent the very moment this test is about.
    const std::weak_ptr<bool> firstAlive = first->getAliveHandle();
    const std::vector<std::string> firstLines = AdminMessageDialog::getLines();
    tap(first->getMainPlayer(), "button_common_ok_1");
    // The map opens the second message before the first has left.
    ASSERT_TRUE(stepUntil([&firstAlive] { return firstAlive.expired(); }));
    AdminMessageDialog* second = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (second = find<AdminMessageDialog>()) && second->isTapable(); }));
    // The lines are shared by the whole class. When the first dialog is destroyed after the second
    // has opened, it must neither empty them nor leave its own text behind.
    EXPECT_FALSE(AdminMessageDialog::getLines().empty());
    EXPECT_NE(AdminMessageDialog::getLines(), firstLines) << "the second message's own lines";
    std::vector<std::string> shown;
    ASSERT_TRUE(closeDialogsUntil([&done] { return done == 1; }, shown));
    notices->clearBannerData();
    notices->clearAdminMessageData();
}

TEST_F(MapRoadTest, WhileATutorialPlaysTheNoticesWaitForItsEndExceptOnTheDinnerWay)
{
    setMasterWith(R"("MastTutorial":[{"tutorialId":2001,"type":0,"trigger":0,"stage":0,"nextId":0}])");
    setPlayer("");
    TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
    // Codes 0 and 7 catch up on the notices once the tutorial has ended, while code 6, the dinner
    // way, drops them. In all three the map is tappable in the meantime, because the tutorial does
    // not hold it.
    for (int code : {0, 7, 6}) {
        TutorialManager::getInstance()->startTutorial(2001);
        ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
        RoadMapWnd* map = openRoad(code);
        ASSERT_NE(map, nullptr) << code;
        EXPECT_TRUE(map->traceFrom("notices").empty()) << code << ": not while the tutorial plays";
        EXPECT_TRUE(map->isTapable()) << code;
        TutorialManager::getInstance()->skipTutorial(true);
        et::stepFrames(2);
        // The notices are stubbed here, so the chain leaves a single entry in the trace.
        EXPECT_EQ(map->traceFrom("notices").size(), code == 6 ? 0u : 1u) << code;
        map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

TEST_F(MapRoadTest, ABeginnerSeesOnlyTheLoginBonus)
{
    // An empty stage list makes the player a beginner. The chain then ends after the login bonus,
    // with no invite, ranking or banner step.
    setPlayer("", "[]");
    RoadMapWnd* map = openRoad(8);
    ASSERT_NE(map, nullptr);
    // The map was opened with stubbed notices; they are switched to the real ones only now, so the
    // pass under test is the one started by hand below.
    map->stubNotices = false;
    std::vector<std::string> shown;
    manager->setShowNewsAtMap(true);
    map->trace.clear();
    map->checkAndDispNotice(nullptr);
    ASSERT_TRUE(closeDialogsUntil([&] { return map->isTapable() && !shownDialog(scene); }, shown));
    EXPECT_EQ(withoutDailyBranch(map->trace), (std::vector<std::string>{"notices", "loginBonus"}));
}

// --- map tutorials ---

TEST_F(MapRoadTest, TheTutorialAfterAStageStartsByItsIdAndItsCallerGoesOnWhenItsTimeComesOrNever)
{
    // Stage 2 (my last cleared stage) unlocks the tutorial of each case; a title row exists for title 4.
    struct Case
    {
        int tutorial;
        std::string player;
        int createCode;
        bool playing;
        // The tutorial is not played but reported to the server as done, and counts as completed
        // on this side too.
        bool logged;
        // The event that lets the caller go on, or null if the continuation runs at once or is
        // dropped.
        const char* waitsFor;
        // The row's trigger and stage (a stage-clear row of stage 2, or a map row of map 1), and whether the
        // continuation is dropped.
        int trigger = 3;
        int stage = 2;
        bool dropped = false;
    };
    // Tutorial 250301 appears twice: with title 5 it plays, while with title 4, which has a title
    // row, it is only logged. Likewise 4444 plays after a cleared stage (101) and is passed over
    // after a failed one (103), where the caller goes on at once.
    const Case cases[] = {
        {180101, "", 101, true, false, nullptr, 3, 2, true},
        {201101, "", 101, true, false, nullptr, 11, 1, true},
        {5555, "", 101, true, false, EventManager::EVENT_TUTORIAL_END, 12, 1},
        {250301, R"("titleId":5)", 101, true, false, EventName::EVENT_CLOSE_DIALOG_OPTION},
        {300301, "", 101, true, false, EventName::EVENT_CLOSE_DIALOG_OPTION},
        {90301, "", 101, true, false, EventManager::EVENT_TUTORIAL_END},
        {4444, "", 101, true, false, EventManager::EVENT_TUTORIAL_END},
        {4444, "", 103, false, false, nullptr},
        // Logged as done without being shown: last, for a logged tutorial stays done.
        {250301, R"("titleId":4)", 101, false, true, nullptr},
    };
    for (const Case& c : cases) {
        const std::string row = R"({"tutorialId":)" + std::to_string(c.tutorial) + R"(,"type":0,"trigger":)" +
                                std::to_string(c.trigger) + R"(,"stage":)" + std::to_string(c.stage) + R"(,"nextId":0})";
        setMasterWith(R"("MastTutorial":[)" + row + R"(],"MastTitle":[{"titleId":4,"titleName":"t","type":0,"target":0}])");
        setPlayer(c.player);
        TutorialInfo::getInstance()->addPlayerTutorialLog(10101);
        RoadMapWnd* map = openRoad(c.createCode);
        ASSERT_NE(map, nullptr);
        // Requests made while the map opened are dropped, so the log entries read below come from
        // the check itself.
        server.clearRecords();
        int ran = 0;
        map->checkAndPlayTutorial([&ran] { ++ran; });
        const std::string label = std::to_string(c.tutorial) + "/" + c.player;
        EXPECT_EQ(playing(c.tutorial), c.playing) << label;
        // The continuation runs inside the call only if the case neither waits for an event nor
        // drops it.
        EXPECT_EQ(ran, c.waitsFor || c.dropped ? 0 : 1) << label;
        if (c.dropped) {
            // Both events that release other cases are sent, and the dropped continuation must
            // react to neither.
            EventManager::dispatch(EventManager::EVENT_TUTORIAL_END);
            EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
            EXPECT_EQ(ran, 0) << label << ": the tutorial takes the screen over";
        }
        if (c.waitsFor) {
            EventManager::dispatch(c.waitsFor);
            EXPECT_EQ(ran, 1) << label << ": the continuation runs at " << c.waitsFor;
        }
        if (c.logged) {
            // The log entry goes out as a request, so the engine has to run until the server has
            // received it.
            ASSERT_TRUE(stepUntilIdle());
            const std::vector<int> ids = intsSent("/tutorial/setTutorialLog", "tutorialId");
            const std::vector<int> kinds = intsSent("/tutorial/setTutorialLog", "recordType");
            ASSERT_FALSE(ids.empty()) << label;
            EXPECT_EQ(ids.back(), c.tutorial) << label;
            EXPECT_EQ(kinds.back(), 2) << label << ": logged as done";
            EXPECT_TRUE(TutorialInfo::getInstance()->isCompletedTutorial(c.tutorial)) << label;
        }
        // Ends the tutorial before the map goes, so that it is not still playing when the next
        // case opens its own map.
        TutorialManager::getInstance()->skipTutorial(false);
        map->close(E_RESULT_OK);
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

// Uses MapWndTest directly, because MapRoadTest logs tutorial 10101 as done in its SetUp and the
// first tutorial would then have nothing left to play.
TEST_F(MapWndTest, TheFirstTutorialDropsTheChainThatCalledTheCheck)
{
    std::string json = masterJson();
    json.insert(json.find(R"("MastMap":[)"), R"("MastTutorial":[{"tutorialId":10101,"type":0,"trigger":0,"stage":0,"nextId":0}],)");
    master.Parse(json.c_str());
    ASSERT_TRUE(manager->setMaster(master));
    RoadMapWnd* map = openWnd(RoadMapWnd::create(static_cast<ECreateCode>(0)));
    ASSERT_NE(map, nullptr);
    // Clears any tutorial that is playing once the map is open, so the one found below was started
    // by the check.
    TutorialManager::getInstance()->skipTutorial(false);
    int ran = 0;
    map->checkAndPlayTutorial([&ran] { ++ran; });
    const TutorialMast* current = TutorialManager::getInstance()->getCurrentTutorial();
    EXPECT_TRUE(current && current->tutorialId == 10101);
    // This is the event other tutorials release their caller with; here it must change nothing.
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_END);
    EXPECT_EQ(ran, 0) << "the tutorial takes the screen over";
}

TEST_F(MapRoadTest, AnEventMapFirstVisitClosesTowardsItsMapByTheEventsKind)
{
    setMasterWith(R"("MastEventTutorial":[{"eventId":"ev","eventTutorialId":7,"type":0,"trigger":900,"stage":0,"nextId":0},
        {"eventId":"board","eventTutorialId":8,"type":0,"trigger":900,"stage":0,"nextId":0}])");
    // Replaces the event list for one case. The helper returns nothing because a fatal assertion
    // can be used only in a function or lambda that returns void.
    const auto eventsOf = [](const std::string& rows) {
        rapidjson::Document events;
        events.Parse(("{\"eventList\":[" + rows + "]}").c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    };
    const std::string running = R"("startDate":1600000000000,"endDate":1800000000000,"reOpenFlag":0,
        "eventButtonFlag":0,"point":0,"maxPoint":0)";
    struct Case
    {
        const char* name;
        int unlockedMap;
        std::string events;
        bool maintenance;
        // The code the map closes with, or 0 if it has to stay open.
        int closeCode;
    };
    // The event's type decides the way out: type 1 leaves with 402 and type 25 with 409. Two
    // things keep the map open: maintenance of the board game, and a player who has unlocked no
    // more than map 1.
    const Case cases[] = {
        {"event map", 2, R"({"eventId":"ev","eventSubId":0,"type":1,)" + running + "}", false, 402},
        {"board game", 2, R"({"eventId":"board","eventSubId":0,"type":25,)" + running + "}", false, 409},
        {"board game in maintenance", 2, R"({"eventId":"board","eventSubId":0,"type":25,)" + running + "}", true, 0},
        {"only map 1", 1, R"({"eventId":"ev","eventSubId":0,"type":1,)" + running + "}", false, 0},
    };
    for (const Case& c : cases) {
        setPlayer(R"("unlockedMapId":)" + std::to_string(c.unlockedMap));
        eventsOf(c.events);
        // Written for every case and not only for the one in maintenance, because the value would
        // otherwise stay "ON" in ConfigInfo for the next case.
        ConfigInfo::getInstance()->addConfigData("SUGOROKU_MAINTENANCE", c.maintenance ? "ON" : "OFF");
        closeCodes.clear();
        RoadMapWnd* map = openRoad(0);
        ASSERT_NE(map, nullptr) << c.name;
        EXPECT_EQ(map->checkEventMapFirstTutorial(), c.closeCode != 0) << c.name;
        et::stepFrames(30);
        if (c.closeCode != 0) {
            ASSERT_EQ(closeCodes.size(), 1u) << c.name;
            EXPECT_EQ(closeCodes[0], c.closeCode) << c.name;
            // The event's id is stored before the map closes, so that the next map knows which
            // event to open.
            EXPECT_EQ(manager->getGameData()->getLastEventId(), c.closeCode == 402 ? "ev" : "board") << c.name;
        } else {
            EXPECT_TRUE(closeCodes.empty()) << c.name;
            // The two cases that stay open are closed by hand; the ones that leave are already on
            // their way out, so the wait below fits both.
            map->close(E_RESULT_OK);
        }
        EXPECT_TRUE(stepUntil([map] { return map->getParent() == nullptr; }));
    }
}

} // namespace

// The companion roll on a map window, driven through the engine against the local game server: the roll
// button's tap, "/rolling/drawLotsRolling", the scene's segments frame by frame on the roll's own animation
// file, the speed-up tap, the result dialogs per filled slot and the hand-back, and a refused draw.

#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Event/PomukorogashiResultDialog.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/RefPtr.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
namespace et = engine::testing;

// Both ids are tutorial log entries made before a map is opened: this one for each test through
// SetUp, the gift one only in the first test, which goes on to read the gift badge.
constexpr int TUTORIAL_ROLLING = 90301;
constexpr int TUTORIAL_GIFT = 10303;

// One play as stepNoting saw it. Equality lets gtest compare whole vectors of plays; the steps are
// compared exactly, which holds for 1.0 and 5.0 because a float stores both without rounding.
struct Played
{
    std::string animation;
    int from;
    int to;
    float step;
    bool operator==(const Played& other) const
    {
        return std::tie(animation, from, to, step) == std::tie(other.animation, other.from, other.to, other.step);
    }
};

// Lies in the same namespace as Played so that gtest finds it by argument-dependent lookup and
// prints a differing play in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Played& played)
{
    return out << played.animation << " (" << played.from << ", " << played.to << ") x" << played.step;
}

class RollingTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_ROLLING);
        writeRollingProject();
        // The default draw: one result for pomuId 3 and a SkillLane of -1, which the first test
        // takes as no skill lane. The recovery time lies 3,600,000 past the fixture's NOW. A test
        // can register another reply for the same path, as the refused draw does.
        server.on("/rolling/drawLotsRolling",
                  pomuserver::Reply(R"({"RollingResultList":[{"pomuId":3,"commodityId":511,"countOrId":100,"paramId":0}],
                                        "SkillLane":-1,"NextRollingRecoveryTime":)" +
                                        std::to_string(maptest::NOW + 3'600'000) + "}"));
    }

    /// "ui/ui_rolling.ssbp": the roll-in and roll-out labels long enough for their segments, the cut and
    /// collection animations with three character lanes and three object parts.
    void writeRollingProject()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        // Four parts for each of the lanes 1 to 3, twelve in all. The map, cut and get packs share
        // this one list.
        std::vector<UiPart> lanes;
        for (int lane = 1; lane <= 3; ++lane) {
            // "lane/lane" is pack and animation: it has to match the "lane" pack written below,
            // just as "anm_rolling_object/object_get_normal" on the next part has to match its own
            // pack.
            lanes.emplace_back(commonutil::partName("anm_rolling_ch_rolling_ch_%d", lane), "instance", 0, 0, 0, 0,
                               "lane/lane");
            lanes.emplace_back(commonutil::partName("object_get_dummy_%d", lane), "instance", 0, 0, 0, 0,
                               "anm_rolling_object/object_get_normal");
            lanes.emplace_back(commonutil::partName("ui_rolling_object_dummy_%d", lane));
            lanes.emplace_back(commonutil::partName("ch_dummy_%d", lane), "null");
        }
        // The roll-in labels have 130 frames because the expected segments run to frame 109, and
        // the roll-out labels 80 because theirs run to 59. Shorter labels could not hold those
        // ranges.
        const std::vector<UiPack> packs = {
            UiPack("ch_rolling_map", lanes,
                   {UiAnime("rolling_start_1", 130), UiAnime("rolling_start_2", 130), UiAnime("rolling_start_3", 130),
                    UiAnime("rolling_end_1", 80), UiAnime("rolling_end_2", 80), UiAnime("rolling_end_3", 80)}),
            UiPack("anm_rolling_cut", lanes,
                   {UiAnime("rolling_cut_in"), UiAnime("rolling_cut_middle"), UiAnime("rolling_cut_out")}),
            UiPack("anm_rolling_get", lanes, {UiAnime("rolling_get_1"), UiAnime("rolling_get_2"), UiAnime("rolling_get_3")}),
            UiPack("lane", {UiPart("ch_dummy_l", "null"), UiPart("ch_shadow")}, {UiAnime("lane")}),
            UiPack("anm_rolling_object", {UiPart("ui_rolling_object_dummy")},
                   {UiAnime("object_get_normal"), UiAnime("object_get_rare")}),
        };
        const std::string path = dir.file("ui/ui_rolling.ssbp");
        pomutest::writeUiProject(path, packs, {});
        // The project is registered under its file name without the extension. A failed assertion
        // leaves only this function: SetUp still registers the reply, and gtest then skips the
        // test body.
        ASSERT_EQ(AnimationResourceManager::getInstance()->addData(path), "ui_rolling");
    }

    /// Steps frames until the predicate holds, noting every new play of the roll player.
    bool stepNoting(MapBaseWnd* map, const std::function<bool()>& done, std::vector<Played>& plays, int frames = 3000)
    {
        // Held, so a player made where the last one was is not taken for it.
        engine::RefPtr<AnimationPlayer> last;
        std::string lastName;
        for (int frame = 0; frame < frames; ++frame) {
            AnimationPlayer* player = map->getRollingPlayer();
            // A play counts as new when the player object or the animation name changes. The same
            // player starting another range under the same name would go unnoticed, so the two
            // rolling_start_1 entries expected below come from two players. Frames without a
            // player are passed over and keep the last one.
            if (player && (player != last.get() || player->getPlayAnimeName() != lastName)) {
                last = player;
                lastName = player->getPlayAnimeName();
                // Range and step are read once, when the play is first seen; a later change of
                // step within that play is not recorded.
                const ss::InstanceParam& range = player->getInstanceParam();
                plays.push_back({lastName, range.startFrame, range.endFrame, player->getStep()});
            }
            // Asked after noting and before stepping, so a play that is already up when the
            // predicate turns true is still in the list.
            if (done())
                return true;
            et::stepFrames(1);
        }
        return done();
    }

    static bool isRollingLabel(const Played& played)
    {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        return played.animation.rfind("ch_rolling_map/", 0) == 0;
    }
};

TEST_F(RollingTest, OneCompanionRollsInAndOutInItsSegmentsThenOneResultDialogAndTheMapIsHandedBack)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GIFT);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getRollingButton(), 1) << "the roll is due with one companion";
    sounds->clear();
    tap(map->getMapPlayer(), "button_rolling_1");
    EXPECT_FALSE(map->isTapable());
    EXPECT_FALSE(map->isShopOpeningAllowed());

    std::vector<Played> plays;
    PomukorogashiResultDialog* result = nullptr;
    ASSERT_TRUE(stepNoting(
        map, [&] { return (result = front<PomukorogashiResultDialog>(map)) != nullptr; }, plays));
    EXPECT_EQ(server.requestCount("/rolling/drawLotsRolling"), 1u);
    std::vector<Played> rolls;
    std::copy_if(plays.begin(), plays.end(), std::back_inserter(rolls), isRollingLabel);
    // The segments join without a gap: 0 to 42 then 43 to 109 for the roll-in, 0 to 41 then 42 to
    // 59 for the roll-out.
    EXPECT_EQ(rolls, (std::vector<Played>{{"ch_rolling_map/rolling_start_1", 0, 42, 1.0f},
                                          {"ch_rolling_map/rolling_start_1", 43, 109, 1.0f},
                                          {"ch_rolling_map/rolling_end_1", 0, 41, 1.0f},
                                          {"ch_rolling_map/rolling_end_1", 42, 59, 1.0f}}));
    // Neighbouring plays of the same animation are folded into one, so the two roll-in segments
    // count once and only the order of the animations is compared.
    std::vector<std::string> order;
    for (const Played& played : plays)
        if (order.empty() || order.back() != played.animation)
            order.push_back(played.animation);
    EXPECT_EQ(order, (std::vector<std::string>{"ch_rolling_map/rolling_start_1", "anm_rolling_cut/rolling_cut_in",
                                               "anm_rolling_cut/rolling_cut_middle", "anm_rolling_get/rolling_get_1",
                                               "anm_rolling_cut/rolling_cut_out", "ch_rolling_map/rolling_end_1"}));
    EXPECT_EQ(result->getSlot(), 0);
    EXPECT_FALSE(visible(map->getMapPlayer(), "button_rolling_1")) << "the roll button goes with the roll";
    // Only the presence of the three effects is checked, not their order.
    const std::vector<int> effects = sounds->effects();
    for (int se : {58, 60, 59})
        EXPECT_NE(std::find(effects.begin(), effects.end(), se), effects.end()) << se;

    answer(result, E_RESULT_OK);
    et::stepFrames(3);
    EXPECT_EQ(front<PomukorogashiResultDialog>(map), nullptr) << "one slot, one dialog";
    EXPECT_TRUE(map->isTapable());
    EXPECT_TRUE(map->isShopOpeningAllowed());
    EXPECT_EQ(map->getRollingPlayer(), nullptr);
    EXPECT_EQ(map->getRollingButton(), 0);
    EXPECT_FALSE(map->isRollingSpeedUp());
    NoticeInfo::getInstance()->setBadgeCount(1, 4);
    map->updateBadgeGiftBox();
    EXPECT_EQ(map->getGiftBadgeCount(), 4) << "the gift badge counts again";
    // The sounds were last cleared before the tap, so this list covers the whole roll, dialog
    // included.
    const std::vector<int> after = sounds->effects();
    EXPECT_NE(std::find(after.begin(), after.end(), 61), after.end()) << "the companion lane's object";
    EXPECT_EQ(std::find(after.begin(), after.end(), 62), after.end()) << "no skill lane";
}

TEST_F(RollingTest, ASpeedUpTapRunsEveryLaterSegmentAtFiveTimesTheStep)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    tap(map->getMapPlayer(), "button_rolling_1");
    EXPECT_FALSE(map->isRollingSpeedUp()) << "the tap on the button itself is no speed-up";
    std::vector<Played> plays;
    // The player is null until the scene starts, so the predicate tests it before asking for its
    // name.
    ASSERT_TRUE(stepNoting(
        map, [&] { return map->getRollingPlayer() && map->getRollingPlayer()->getPlayAnimeName() == "anm_rolling_cut/rolling_cut_in"; },
        plays));
    // A touch anywhere on the map speeds the scene up.
    et::touchBegin(engine::Vec2(375, 667));
    et::touchEnd(engine::Vec2(375, 667));
    EXPECT_TRUE(map->isRollingSpeedUp());
    // Drops the plays from before the touch. The next stepNoting call starts with no last player,
    // so it notes the play running now as well, and that one must already have the faster step.
    plays.clear();
    ASSERT_TRUE(stepNoting(map, [&] { return front<PomukorogashiResultDialog>(map) != nullptr; }, plays));
    // Without this an empty list would let the loop below pass unchecked.
    ASSERT_FALSE(plays.empty());
    for (const Played& played : plays)
        EXPECT_EQ(played.step, 5.0f) << played;
    answer(front<PomukorogashiResultDialog>(map), E_RESULT_OK);
    EXPECT_FALSE(map->isRollingSpeedUp()) << "cleared when the map is handed back";
}

TEST_F(RollingTest, TheResultDialogsStopAtTheFirstEmptySlot)
{
    setPlayer(R"("myPomuSlotList":[3,0,9])", R"([{"stageId":1,"score":500,"star":2}])");
    // The slots are set in the client's own data as well as in the player reply. With 3, 0, 9 the
    // filled third slot tells stopping at a gap from skipping it: skipping would bring up a second
    // dialog for slot 2.
    me->getMyPomuData().setSlots({3, 0, 9});
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    tap(map->getMapPlayer(), "button_rolling_1");
    PomukorogashiResultDialog* result = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (result = front<PomukorogashiResultDialog>(map)) != nullptr; }));
    EXPECT_EQ(result->getSlot(), 0);
    answer(result, E_RESULT_OK);
    et::stepFrames(3);
    EXPECT_EQ(front<PomukorogashiResultDialog>(map), nullptr) << "slot 1 is empty: slot 2 is never shown";
    EXPECT_TRUE(map->isTapable());
}

TEST_F(RollingTest, ARefusedDrawHandsTheMapBackWithTheRollButtonKept)
{
    // Takes the place of the reply from SetUp, so it has to be registered before the tap sends the
    // request.
    server.on("/rolling/drawLotsRolling", pomuserver::Reply("{}", 99999));
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    tap(map->getMapPlayer(), "button_rolling_1");
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; })) << "the client's error dialog";
    et::stepFrames(2);
    EXPECT_TRUE(map->isTapable());
    EXPECT_TRUE(map->isShopOpeningAllowed());
    EXPECT_EQ(map->getRollingPlayer(), nullptr) << "no scene";
    EXPECT_EQ(map->getRollingButton(), 1) << "the roll button stays";
    EXPECT_TRUE(visible(map->getMapPlayer(), "button_rolling_1"));
    // Comes last because it leaves for the title; the map is not read after it.
    EXPECT_TRUE(closeErrorDialogAndWaitForTitle());
}

} // namespace

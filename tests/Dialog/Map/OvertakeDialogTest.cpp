// The overtake dialogs over a map against the local game server: the overtake scene with its coin effects
// (five friends make three, the third paying the rest), the stage overtake's ticks and its brag sent once,
// the score overtake, and the coin badge's two cells.

#include "Dialog/Map/OvertakeDialog.h"
#include "Dialog/Map/OvertakeScoreDialog.h"
#include "Dialog/Map/OvertakeStageDialog.h"
#include "Dialog/Map/ShareFriendDialog.h"
#include "Dialog/Map/ShareFriendDoneDialog.h"

#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;
namespace et = engine::testing;

// Runs the overtake dialogs on a test map, from notice records put into NoticeInfo to coins,
// sounds, requests and close codes. A record counts when its player is also in FriendInfo with a
// stage, so the tests fill both before a dialog is created. The fixture writes the two animation
// projects, places stage buttons at known positions and opens dialogs so that their codes are
// collected. Coins are paid while the overtake scene plays, or all at once when it closes early,
// and closing uses up the records. Tests with several rounds therefore add their records and set
// the coins anew each time.
constexpr const char* BRAG_PATH = "/friend/stageOverTakeBrag";

// An instance part: looking it up gives a player that runs the named animation, by default one
// with no declared parts.
UiPart nested(const std::string& name, const std::string& anime = "lenient/lenient")
{
    return UiPart(name, "instance", 0, 0, 0, 0, anime);
}

/// The first number cell under a node, or null.
NumberSpriteCell* findCell(engine::Node* node)
{
    // Null is accepted so that the result of playerOfPart can be passed in directly.
    if (!node)
        return nullptr;
    // Depth first: the whole subtree of one child is searched before the next child is looked at,
    // so "first" follows the tree and not the distance from the node.
    for (engine::Node* child : node->getChildren()) {
        if (auto* cell = dynamic_cast<NumberSpriteCell*>(child))
            return cell;
        if (NumberSpriteCell* deeper = findCell(child))
            return deeper;
    }
    return nullptr;
}

class OvertakeTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        // The base goes first, since the projects are written into its directory.
        MapWndTest::SetUp();
        writeProjects();
    }

    /// "ui/ui_map_user.ssbp" (the scene's icons and effects) and "ui/ui_rendition.ssbp" (the notices), with
    /// the nested parts the dialogs fill; every animation makes any other part on lookup.
    void writeProjects()
    {
        // Added to both files, because nested() names it by default and both files use such parts.
        const UiPack lenient("lenient", {}, {UiAnime("lenient")});
        const std::vector<UiPart> iconParts = {{"button_dummy_icon", "button"}, nested("set_usericon_ma_2"),
                                               nested("set_icon_myself")};
        // One cell for two digits and one for three. The coin effect and the badge share them, and
        // the dialog chooses between them by the amount.
        const std::vector<UiPart> coinParts = {nested("num_set_right_num_2digit_1"),
                                               nested("num_set_right_num_3digit_1")};
        write("ui/ui_map_user.ssbp", "ui_map_user",
              {UiPack("ma_user_icon_friends", iconParts,
                      {UiAnime("move_friend-1", 12), UiAnime("wait_friend-1", 12), UiAnime("overtake_friend-1", 12)}),
               UiPack("ma_user_icon_myself", iconParts,
                      {UiAnime("wait_myself", 12), UiAnime("overtaken_myself", 12), UiAnime("move_myself", 12)}),
               UiPack("anm_overtake_bg", {{"button_common_close2_1", "button"}}, {UiAnime("overtake_bg")}),
               UiPack("anm_overtake_eff", {}, {UiAnime("overtake_eff")}),
               UiPack("eff_overtake_coinget", coinParts,
                      {UiAnime("overtake_coinget_2digit"), UiAnime("overtake_coinget_3digit")}),
               lenient});

        // The three motions of the notice pack share this list, so the score notice also has the
        // stage parts and the other way round. A part that plays "badge/badge" leads on to the
        // number cells, and the one that plays "friends/friends" to the slots with their check
        // buttons.
        std::vector<UiPart> notice = {nested("badge_share_gift_badge_share_coin_2", "badge/badge"),
                                      nested("badge_share_gift_badge_share_c_1", "badge/badge"),
                                      nested("set_user_score_own"),
                                      nested("set_user_score_friend"),
                                      nested("set_user_stage_own"),
                                      nested("num_set_center_num_world_score_1"),
                                      nested("set_user_stage_friend_1"),
                                      nested("set_user_stage_friend_3", "friends/friends"),
                                      {"button_share_friends", "button"},
                                      {"button_common_close2_1", "button"}};
        std::vector<UiPart> slots;
        // Makes set_user_friend_1 to set_user_friend_3, each with a player of its own, so that
        // ticking one friend leaves the others as they are.
        for (int i = 1; i <= 3; ++i)
            slots.push_back(nested("set_user_friend_" + std::to_string(i), "slot/slot"));
        write("ui/ui_rendition.ssbp", "ui_rendition",
              {UiPack("anm_overtake_score", notice,
                      {UiAnime("overtake_score"), UiAnime("overtake_stage_1"), UiAnime("overtake_stage_3")}),
               UiPack("badge", coinParts, {UiAnime("badge")}),
               UiPack("friends", slots, {UiAnime("friends")}),
               UiPack("slot", {{"button_common_check_1", "button"}, {"button_common_check_empty_1", "button"}},
                      {UiAnime("slot")}),
               UiPack("anm_dlg_share",
                      {nested("dlg_share_friend", "share/share"), nested("dlg_friend_done", "done/done")},
                      {UiAnime("share_friend"), UiAnime("share_friend_done")}),
               UiPack("share",
                      {nested("badge_share_coin", "badge/badge"), {"button_common_ok_1", "button"},
                       {"button_common_cancel", "button"}},
                      {UiAnime("share")}),
               UiPack("done", {{"button_common_ok_1", "button"}}, {UiAnime("done")}), lenient});
    }

    void write(const std::string& file, const std::string& dataKey, const std::vector<UiPack>& packs)
    {
        const std::string path = dir.file(file);
        pomutest::writeUiProject(path, packs);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        // The key has to come out as the file's name without its extension, since the entry is
        // looked up by it just below. A failure here ends this helper and not the test.
        ASSERT_EQ(resources->addData(path), dataKey) << resources->getLastError();
        // Done on the loaded data, so it has to follow addData. It covers every animation in the
        // file, the nested ones too.
        for (ss::AnimePack& pack : resources->getEntry(dataKey)->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }

    // The id, the name made from it and the stage are all that differ between friends; the other
    // values are fixed. Stage 0 stands for a friend who has not played yet.
    void addFriend(const std::string& playerId, int stageId)
    {
        FriendInfo::getInstance()->addFriendData(playerId, "friend " + playerId, 0, "", 1, 0, 1, 0, 1, stageId, 0, 0,
                                                 0, 0, 1, 0, 0, 0, {}, 0, 0, 0);
    }

    /// Stages 1 to the last given cleared.
    void clearUpTo(int last)
    {
        // Joins one object per stage, with a comma before each but the first. For 2 it gives
        // stages 1 and 2; for 0 the list stays empty.
        std::string list;
        for (int id = 1; id <= last; ++id)
            list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                    R"(,"score":500,"star":1})";
        // The player starts with 1000 coins, and the tests measure what lands from there.
        setPlayer(R"("coin":1000)", "[" + list + "]");
    }

    /// An opened map with areas 1 and 2 and the buttons of stages 1 to 10, 200 pixels apart.
    TestMapWnd* openMap()
    {
        TestMapWnd* map = openTestMap();
        if (!map)
            return nullptr;
        map->addArea(1);
        map->addArea(2);
        // Stage n sits at height 200 x n, so stage 4 is at 800 and stage 10 at 2000. No two
        // buttons share a place, which lets a test tell stages apart by position alone.
        for (int stage = 1; stage <= 10; ++stage)
            if (AnimationPlayer* button = map->placeStageButton(stage))
                button->setPosition(375.0f, 200.0f * static_cast<float>(stage));
        map->setMyIconPlace(2, 7);
        map->playMyIconWait();
        return map;
    }

    /// Opens a dialog in front of the map, waits until it takes taps and keeps its close code.
    template <typename T> T* show(TestMapWnd* map, T* dialog)
    {
        // A dialog that could not be created and one that does not become tapable both end as
        // null.
        if (!dialog)
            return nullptr;
        // The codes of all dialogs opened in one test add up in this list, so tests with several
        // rounds compare its size or the whole list.
        map->openDialogToFront(dialog, [this](EResultCode code) { dialogCodes.push_back(code); });
        return stepUntil([dialog] { return dialog->isTapable(); }) ? dialog : nullptr;
    }

    std::vector<EResultCode> dialogCodes;
};

TEST_F(OvertakeTest, FiveOvertakenFriendsMakeThreeCoinEffectsTheThirdPayingTheRestThenTheSceneClosesWith0)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    // The first two friends are paid singly with 10 and 20; the rest, 30 + 40 + 50, make the 120
    // of the third effect.
    const int coins[] = {10, 20, 30, 40, 50};
    for (int i = 1; i <= 5; ++i) {
        addFriend("F" + std::to_string(i), i);
        notices->addStageOvertakeData(6, "F" + std::to_string(i), coins[i - 1]);
    }
    // In the friend list but without a record, so the count of overtaken friends has to stay at 5.
    addFriend("F9", 3); // a friend I did not pass
    // Drops the sounds made while the map opened, so that the count at the end covers the scene
    // alone.
    sounds->clear();

    int done = 0;
    // Goes through the map and not through show(), so that the callback which lets the map go on
    // is tested too.
    map->overtakeProc([&done] { ++done; });
    OvertakeDialog* scene = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (scene = front<OvertakeDialog>(map)) != nullptr; }));
    // The scene removes itself, and its parent, result code and coin amounts are read after that.
    engine::RefPtr<OvertakeDialog> keep(scene);
    ASSERT_EQ(scene->getOvertaken().size(), 5u);
    EXPECT_EQ(scene->getCoinEffectCount(), 3);

    // Each coin effect and the coins as they land.
    std::vector<engine::RefPtr<AnimationPlayer>> effects;
    std::vector<int> landed;
    int shown = me->getCoin();
    // The limit makes a scene that does not close fail at the check below and not hang the test.
    for (int frame = 0; frame < 3000 && scene->getParent(); ++frame) {
        for (engine::Node* child : scene->getChildren()) {
            // Of the scene's children, the coin effects are the animation players at depth 400.
            // One effect is met again in frame after frame, so those already noted are skipped.
            // The list holds references, which keeps an effect readable after the scene drops it
            // and keeps its address from being reused by a later effect, which would then be taken
            // for one already seen.
            auto* effect = dynamic_cast<AnimationPlayer*>(child);
            if (effect && child->getLocalZOrder() == 400 &&
                std::none_of(effects.begin(), effects.end(), [effect](const auto& seen) { return seen.get() == effect; }))
                effects.emplace_back(effect);
        }
        // Looked at once per frame, so each entry is the gain since the last change. Coins of two
        // effects landing in the same frame would show as one sum.
        if (me->getCoin() != shown) {
            landed.push_back(me->getCoin() - shown);
            shown = me->getCoin();
        }
        et::stepFrames(1);
    }
    ASSERT_EQ(scene->getParent(), nullptr) << "the scene closes after the last coin effect";
    EXPECT_EQ(scene->getResultCode(), E_RESULT_OK);
    ASSERT_EQ(effects.size(), 3u) << "friends 4 and 5 have no effect of their own";
    EXPECT_EQ(effects[0]->getPlayAnimeName(), "eff_overtake_coinget/overtake_coinget_2digit");
    EXPECT_EQ(effects[1]->getPlayAnimeName(), "eff_overtake_coinget/overtake_coinget_2digit");
    EXPECT_EQ(effects[2]->getPlayAnimeName(), "eff_overtake_coinget/overtake_coinget_3digit")
        << "the third shows the 120 coins of friends 3 to 5";
    // Asked for friend 3 with three effects in all, the amount covers friends 3, 4 and 5 and not
    // the 30 of friend 3 alone.
    EXPECT_EQ(scene->getCoinEffect("F3", 3), 120);
    EXPECT_EQ(landed, (std::vector<int>{10, 20, 120}));
    const std::vector<int> effectsSounds = sounds->effects();
    // Sound 54 has to be played once per coin effect, not once per friend.
    EXPECT_EQ(std::count(effectsSounds.begin(), effectsSounds.end(), 54), 3);
    EXPECT_TRUE(notices->getStageOvertakeDataList().empty()) << "the notice shows once";
    // The callback may come some frames after the scene has gone, hence the wait.
    ASSERT_TRUE(stepUntil([&done] { return done == 1; }));
}

TEST_F(OvertakeTest, ClosedBeforeItsEndTheSceneStillLandsEveryPassedFriendsCoinsOnce)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        const char* when;
        // The coins already paid at the moment the scene is closed.
        int landedFirst;
    };
    // Five friends owe 150 coins: 10 and 20 in effects of their own, 120 in the third.
    for (const Case& c : {Case{"at once", 0}, Case{"after the first coin effect", 10}}) {
        SCOPED_TRACE(c.when);
        // Closing the scene empties the record list, so each round has to fill it again.
        for (int i = 1; i <= 5; ++i) {
            addFriend("F" + std::to_string(i), i);
            NoticeInfo::getInstance()->addStageOvertakeData(6, "F" + std::to_string(i), 10 * i);
        }
        // Both rounds start from 1000, or the 150 coins of the first would be counted in the
        // second.
        me->setCoin(1000);
        OvertakeDialog* scene = show(map, OvertakeDialog::createWithMap(map));
        ASSERT_NE(scene, nullptr);
        engine::RefPtr<OvertakeDialog> keep(scene);
        if (c.landedFirst > 0) {
            // Stops at the first change, which has to be the 10 coins of friend 1: the check below
            // expects 1010, with 140 still owed.
            ASSERT_TRUE(stepUntil([this] { return me->getCoin() != 1000; }));
        }
        EXPECT_EQ(me->getCoin(), 1000 + c.landedFirst);
        tap(scene->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(stepUntil([scene] { return scene->getParent() == nullptr; }));
        // The close pays what is still owed, 150 in the first round and 140 in the second, so both
        // end at 1150.
        EXPECT_EQ(me->getCoin(), 1150);
        // Gives effects that were in flight at the close enough frames to end, which would reveal
        // a second payment.
        et::stepFrames(600);
        EXPECT_EQ(me->getCoin(), 1150) << "the effects still flying pay nothing more";
        EXPECT_TRUE(NoticeInfo::getInstance()->getStageOvertakeDataList().empty());
    }
    // One code per round: an early close by the button reports the same code as a scene that ran
    // to its end.
    EXPECT_EQ(dialogCodes, (std::vector<EResultCode>{E_RESULT_OK, E_RESULT_OK}));
}

TEST_F(OvertakeTest, TheSceneCountsOneEffectForOneFriendTwoForTwoAndClosesAtOnceWithNoFriendToShow)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    // These two have no records yet; the loop below adds them, so the first scene has nobody to
    // show.
    addFriend("F1", 5);
    addFriend("F2", 4);
    // A record of a friend no longer in my list, and one of a friend who has not played yet.
    addFriend("F3", 0);
    notices->addStageOvertakeData(6, "F3", 5);
    notices->addStageOvertakeData(6, "GONE", 5);

    // Creation succeeds even with nobody to show; the scene then closes by itself once it is
    // opened.
    engine::RefPtr<OvertakeDialog> none(OvertakeDialog::createWithMap(map));
    ASSERT_NE(none.get(), nullptr);
    EXPECT_EQ(none->getCoinEffectCount(), 0);
    // Not opened with show(), which waits for a dialog to take taps; this one may be gone before
    // it does.
    map->openDialogToFront(none.get(), [this](EResultCode code) { dialogCodes.push_back(code); });
    ASSERT_TRUE(stepUntil([this] { return dialogCodes.size() == 1; }));
    EXPECT_EQ(dialogCodes.back(), E_RESULT_OK);

    // The order matters: the empty scene left one code, so the round for one friend ends at 2
    // codes and the round for two at 3.
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        // The record from the round before went with its scene, so the first friend is added
        // again.
        notices->addStageOvertakeData(6, "F1", 5);
        if (count == 2)
            notices->addStageOvertakeData(6, "F2", 7);
        me->setCoin(100);
        // Held from creation, since the scene runs to its end and closes without any tap.
        engine::RefPtr<OvertakeDialog> scene(OvertakeDialog::createWithMap(map));
        ASSERT_NE(scene.get(), nullptr);
        EXPECT_EQ(scene->getCoinEffectCount(), count);
        map->openDialogToFront(scene.get(), [this](EResultCode code) { dialogCodes.push_back(code); });
        ASSERT_TRUE(stepUntil([this, count] { return dialogCodes.size() == static_cast<size_t>(count) + 1; }));
        EXPECT_EQ(dialogCodes.back(), E_RESULT_OK);
        // 100 + 5 makes 105, and 100 + 5 + 7 makes 112. The 5 coins each of "F3" and "GONE" are in
        // neither sum.
        EXPECT_EQ(me->getCoin(), count == 1 ? 105 : 112) << "every passed friend's coins land once";
    }
}

TEST_F(OvertakeTest, ASceneClosedAtOnceStillLandsEveryCoinAndGoesOnOnceWhateverClosedIt)
{
    // The scene's animation has no close labels, so every close ends at once; only the map holds the scene.
    for (ss::AnimePack& pack : ss::ResourceManager::getInstance()->getEntry("ui_map_user")->project->packs)
        if (pack.name == "anm_overtake_bg")
            for (ss::AnimationData& animation : pack.animations) {
                // Changes this one pack in the loaded project, before any scene is created from
                // it. The close button can still be found with the flag off, because writeProjects
                // declares it in the pack.
                animation.placeholder = false;
                animation.labels.erase("close");
                animation.labels.erase("closed");
            }
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    // What ends the scene in each round. The first value stands for a round in which no record
    // exists and so no scene is looked for.
    enum class Closer { NOTHING_TO_SHOW, CLOSE_BUTTON, BACK_KEY, LAST_COIN_EFFECT };
    struct Case
    {
        const char* what;
        Closer closer;
    };
    for (const Case& c : {Case{"no friend passed", Closer::NOTHING_TO_SHOW}, Case{"its close button", Closer::CLOSE_BUTTON},
                          Case{"the back key", Closer::BACK_KEY}, Case{"its last coin effect", Closer::LAST_COIN_EFFECT}}) {
        SCOPED_TRACE(c.what);
        // Decides whether records are added, whether a scene is expected and how many coins the
        // round must bring.
        const bool passed = c.closer != Closer::NOTHING_TO_SHOW;
        // Three friends passed owe 10, 20 and 30 coins.
        for (int i = 1; i <= 3; ++i) {
            addFriend("F" + std::to_string(i), i);
            if (passed)
                NoticeInfo::getInstance()->addStageOvertakeData(6, "F" + std::to_string(i), 10 * i);
        }
        me->setCoin(1000);
        // Counts the calls and does not just note one, so that going on twice can be told from
        // going on once.
        int done = 0;
        map->overtakeProc([&done] { ++done; });
        if (passed) {
            OvertakeDialog* scene = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (scene = front<OvertakeDialog>(map)) != nullptr && scene->isTapable(); }));
            // The test takes no reference to the scene, since one would keep it alive and hide a
            // release that comes too early. This weak handle tells when the scene is gone; after
            // that the raw pointer must not be used.
            const std::weak_ptr<bool> alive = scene->getAliveHandle();
            switch (c.closer) {
            case Closer::CLOSE_BUTTON: {
                // The place is worked out first, because the scene may be gone once the finger
                // lifts. Touch and lift are sent by hand so that the handle can be checked
                // straight after the lift, with no frame in between.
                const engine::Vec2 at = place(scene->getMainPlayer(), "button_common_close2_1");
                et::touchBegin(at);
                et::stepFrames(3);
                et::touchEnd(at);
                EXPECT_TRUE(alive.expired()) << "closed at the lift";
                break;
            }
            case Closer::BACK_KEY:
                et::pressBack();
                EXPECT_TRUE(alive.expired()) << "closed by the key";
                break;
            // With the last coin effect as the closer nothing is pressed; the wait below lets the
            // scene run to its end.
            default:
                break;
            }
            ASSERT_TRUE(et::runUntil([&alive] { return alive.expired(); }, 3000, "the scene closed"));
        }
        ASSERT_TRUE(stepUntil([&done] { return done > 0; }));
        // Runs on past the first call, so that a late second one would still be counted.
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << "the road goes on once";
        // 1000 + 10 + 20 + 30 makes 1060, whether the coins landed in effects or at the close.
        EXPECT_EQ(me->getCoin(), passed ? 1060 : 1000) << "every passed friend's coins land once";
        EXPECT_TRUE(NoticeInfo::getInstance()->getStageOvertakeDataList().empty());
        EXPECT_EQ(front<OvertakeDialog>(map), nullptr);
    }
}

TEST_F(OvertakeTest, AFriendOnAStageWithoutAButtonIsShownAtTheHighestButton)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    // Created but not opened: positions can be asked for without the scene running.
    engine::RefPtr<OvertakeDialog> scene(OvertakeDialog::createWithMap(map));
    ASSERT_NE(scene.get(), nullptr);
    // openMap places buttons for stages 1 to 10, so stage 14 has none and takes the place of stage
    // 10. Stage 9 is compared as well, to show that a stage with a button keeps its own place.
    EXPECT_EQ(scene->getStagePosition(14), scene->getStagePosition(10));
    EXPECT_NE(scene->getStagePosition(9), scene->getStagePosition(10));
    EXPECT_EQ(scene->getStagePosition(4).x, 375.0f);
}

TEST_F(OvertakeTest, TheStageOvertakeBragsToTheTickedFriendsOnceAndOnlyWhileTheyBringCoins)
{
    clearUpTo(6);
    // The stage the request is expected to name further down.
    manager->getGameData()->setLastStageId(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    NoticeInfo* notices = NoticeInfo::getInstance();
    // Brag records are kept in a list of their own, apart from those the overtake scene reads.
    for (int i = 1; i <= 3; ++i) {
        addFriend("F" + std::to_string(i), i);
        notices->addStageOvertakeBragData(6, "F" + std::to_string(i), 10 * i);
    }
    OvertakeStageDialog* dialog = show(map, OvertakeStageDialog::create());
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<OvertakeStageDialog> keep(dialog);
    AnimationPlayer* main = dialog->getMainPlayer();
    ASSERT_NE(main, nullptr);
    // The number of records picks the motion: three friends here, while a single record gives
    // "overtake_stage_1".
    EXPECT_EQ(main->getPlayAnimeName(), "anm_overtake_score/overtake_stage_3");
    AnimationPlayer* friends = main->playerOfPart("set_user_stage_friend_3");
    ASSERT_NE(friends, nullptr);
    NumberSpriteCell* badge = findCell(main->playerOfPart("badge_share_gift_badge_share_c_1"));
    ASSERT_NE(badge, nullptr);
    // All three start ticked, so the badge shows 10 + 20 + 30.
    EXPECT_EQ(badge->getTargetNumber(), 60);
    // Looks the button up at each call, so every check below sees its state at that moment.
    const auto shareEnabled = [main] { return main->spriteOfPart("button_share_friends")->isEnabledButton(); };
    EXPECT_TRUE(shareEnabled());

    // Unticking all three leaves nothing to brag about.
    for (int i = 1; i <= 3; ++i)
        tap(friends->playerOfPart("set_user_friend_" + std::to_string(i)), "button_common_check_1");
    EXPECT_EQ(dialog->getTicked(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(badge->getTargetNumber(), 0);
    EXPECT_FALSE(shareEnabled());
    // An unticked slot is ticked again through its other button, the empty box. Friends 1 and 3
    // bring 10 + 30, the 40 expected next, and friend 2 stays out.
    for (int i : {1, 3})
        tap(friends->playerOfPart("set_user_friend_" + std::to_string(i)), "button_common_check_empty_1");
    EXPECT_EQ(badge->getTargetNumber(), 40);
    EXPECT_TRUE(shareEnabled());

    // Cancel sends nothing; OK sends the stage and the ticked friends, once.
    tap(main, "button_share_friends");
    ShareFriendDialog* confirm = front<ShareFriendDialog>(dialog);
    ASSERT_NE(confirm, nullptr);
    answer(confirm, E_RESULT_CANCEL);
    // A cancelled confirmation does not count as a brag, so the share button has to stay usable.
    EXPECT_FALSE(dialog->isBragSent());
    EXPECT_TRUE(shareEnabled());

    tap(main, "button_share_friends");
    // The confirmation is tapped directly here, so the wait lasts until it takes taps and not just
    // until it appears.
    ASSERT_TRUE(stepUntil([&] { return (confirm = front<ShareFriendDialog>(dialog)) != nullptr && confirm->isTapable(); }));
    // The confirmation closes once the request is done, and its result code is read after that.
    engine::RefPtr<ShareFriendDialog> keepConfirm(confirm);
    AnimationPlayer* layout = confirm->getMainPlayer()->playerOfPart("dlg_share_friend");
    tap(layout, "button_common_ok_1");
    tap(layout, "button_common_ok_1"); // a second tap while the request runs
    ASSERT_TRUE(stepUntil([confirm] { return confirm->getParent() == nullptr; }));
    EXPECT_EQ(confirm->getResultCode(), E_RESULT_OK);
    const std::vector<std::string> sent = bodies(BRAG_PATH);
    // Two taps on OK, one request: the second must not start another while the first is running.
    ASSERT_EQ(sent.size(), 1u);
    rapidjson::Document body;
    body.Parse(sent.front().c_str());
    ASSERT_TRUE(body.IsObject());
    EXPECT_EQ(body["stageId"].GetInt(), 6);
    ASSERT_TRUE(body["targetFriendList"].IsArray());
    std::vector<std::string> targets;
    for (const auto& id : body["targetFriendList"].GetArray())
        targets.emplace_back(id.GetString());
    // The ids come in slot order, without the unticked "F2".
    EXPECT_EQ(targets, (std::vector<std::string>{"F1", "F3"}));

    ShareFriendDoneDialog* sentNotice = front<ShareFriendDoneDialog>(dialog);
    ASSERT_NE(sentNotice, nullptr);
    answer(sentNotice, E_RESULT_OK);
    EXPECT_TRUE(dialog->isBragSent());
    EXPECT_FALSE(shareEnabled()) << "the brag goes once";
    // This tick would bring coins again, yet the button stays off: once a brag is sent, the ticks
    // no longer decide.
    tap(friends->playerOfPart("set_user_friend_2"), "button_common_check_empty_1");
    EXPECT_FALSE(shareEnabled());
    tap(main, "button_share_friends");
    // The tap on the disabled button opens no new confirmation, and the number of requests stays
    // at one.
    EXPECT_EQ(front<ShareFriendDialog>(dialog), nullptr);
    EXPECT_EQ(bodies(BRAG_PATH).size(), 1u);

    tap(main, "button_common_close2_1");
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    // Closing uses the brag records up, whether or not a friend was left unticked.
    EXPECT_TRUE(notices->getStageOvertakeBragDataList().empty()) << "the notice shows once";
}

TEST_F(OvertakeTest, OneBragRecordShowsTheFriendWithoutCheckBoxes)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    addFriend("F1", 2);
    // 99 is the largest amount that fits two digits; the score test takes 100, so the two together
    // pin the point where the cell changes.
    NoticeInfo::getInstance()->addStageOvertakeBragData(6, "F1", 99);
    OvertakeStageDialog* dialog = show(map, OvertakeStageDialog::create());
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* main = dialog->getMainPlayer();
    EXPECT_EQ(main->getPlayAnimeName(), "anm_overtake_score/overtake_stage_1");
    // The single friend counts as ticked, although this layout offers no box for it.
    EXPECT_EQ(dialog->getTicked().size(), 1u);
    AnimationPlayer* badge = main->playerOfPart("badge_share_gift_badge_share_c_1");
    EXPECT_TRUE(visible(badge, "num_set_right_num_2digit_1")) << "99 coins take the two-digit cell";
    EXPECT_FALSE(visible(badge, "num_set_right_num_3digit_1"));
}

TEST_F(OvertakeTest, TheScoreOvertakeShowsBothScoresAndCoinsAndForgetsItsRecordOnClose)
{
    clearUpTo(6);
    TestMapWnd* map = openMap();
    ASSERT_NE(map, nullptr);
    addFriend("F1", 2);
    // My score, the friend's score and the coins are three different numbers, so a value shown in
    // the wrong part would be noticed.
    manager->getGameData()->addScore(4321);
    NoticeInfo::getInstance()->setScoreOvertakeData(2, "F1", 4000, 100);
    // Cleared before the dialog exists, so that sound 52 is counted from its opening on.
    sounds->clear();
    OvertakeScoreDialog* dialog = show(map, OvertakeScoreDialog::create());
    ASSERT_NE(dialog, nullptr);
    // Keeps the dialog valid for the parent check after the close button is tapped.
    engine::RefPtr<OvertakeScoreDialog> keep(dialog);
    const std::vector<int> played = sounds->effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), 52), 1);
    AnimationPlayer* main = dialog->getMainPlayer();
    AnimationPlayer* badge = main->playerOfPart("badge_share_gift_badge_share_coin_2");
    EXPECT_TRUE(visible(badge, "num_set_right_num_3digit_1")) << "100 coins take the three-digit cell";
    EXPECT_FALSE(visible(badge, "num_set_right_num_2digit_1"));
    EXPECT_EQ(findCell(badge)->getTargetNumber(), 100);
    EXPECT_EQ(findCell(main->playerOfPart("set_user_score_own"))->getTargetNumber(), 4321);
    EXPECT_EQ(findCell(main->playerOfPart("set_user_score_friend"))->getTargetNumber(), 4000);

    tap(main, "button_common_close2_1");
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    EXPECT_EQ(dialogCodes, std::vector<EResultCode>{E_RESULT_OK});
    // There is one score record and no list of them, so a used-up record reads as null.
    EXPECT_EQ(NoticeInfo::getInstance()->getScoreOvertakeData(), nullptr);
}

} // namespace

// The collection window driven through the engine against the local game
// server: the close that always sends the set, a refused send, the empty set,
// drags on the room's slots, the automatic choice, save slots, undo, the book's
// pages and slider, and the background dragged into the room.

#include "support/CollectionWndTest.h"

#include "App/MyPomuData.h"
#include "App/PomuDeckData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuBackgroundData.h"
#include "Dialog/Collection/PmlistBgDetailDialog.h"
#include "Dialog/Collection/PmlistDetailDialog.h"
#include "Dialog/Collection/PomuListSaveDataDialog.h"
#include "Dialog/Collection/PomuListSortDialog.h"
#include "Dialog/Collection/SaveConfirmLoadedDialog.h"
#include "Dialog/Collection/SaveConfirmSavedDialog.h"
#include "Game/Pomu/Pomu.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Collection/BgListBook.h"
#include "Wnd/Collection/PmlistBook.h"
#include "Wnd/Collection/PomuListWnd.h"

#include "engine/anim/CustomSprite.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

namespace et = engine::testing;
using pomutest::CollectionWndTest;

// Searches depth first and returns the first match below the node; the node itself is not tested.
// A child is tested before its own children, so an outer match wins over one nested inside it. The
// dynamic_cast also accepts classes derived from T, and the result is null when nothing matches or
// the node is null.
template <typename T> T* findNode(engine::Node* node)
{
    if (!node)
        return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (T* hit = dynamic_cast<T*>(child))
            return hit;
        if (T* deeper = findNode<T>(child))
            return deeper;
    }
    return nullptr;
}

// Reads a list whose ids were sent either as numbers or as numeric strings: [2,"1"] gives {2, 1}.
// An element of another type becomes -1, so it shows up in a comparison instead of vanishing, and
// a value that is not an array gives an empty list.
std::vector<int> intList(const rapidjson::Value& value)
{
    std::vector<int> out;
    if (value.IsArray())
        for (const auto& v : value.GetArray())
            out.push_back(v.IsInt() ? v.GetInt() : (v.IsString() ? std::stoi(v.GetString()) : -1));
    return out;
}

class PomuListWndTest : public CollectionWndTest
{
  protected:
    /// The last body posted to the path.
    rapidjson::Document lastBody(const std::string& path) const
    {
        rapidjson::Document body;
        // A default Document is null, and HasMember needs an object, so a path that got no request
        // yields an empty object the tests can query.
        body.SetObject();
        // Each matching request is parsed over the one before, which leaves the latest body in
        // place.
        for (const pomuserver::ReceivedRequest& request : server.requests())
            if (request.path == path)
                body.Parse(request.body.c_str());
        return body;
    }
    int requestCount(const std::string& path) const
    {
        // Counts what the server has received up to this moment. A test that expects 0 has to step
        // frames first, or a request still on its way would go unnoticed.
        int n = 0;
        for (const pomuserver::ReceivedRequest& request : server.requests())
            n += request.path == path ? 1 : 0;
        return n;
    }
    /// The server answers "/pomu/setMyPomu" with the line-up it was sent.
    void echoSetMyPomu()
    {
        server.on("/pomu/setMyPomu", [](const pomuserver::ReceivedRequest& request) {
            // This runs when the request arrives, so the answer reflects the request's own list
            // and the records held at that time.
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            std::string ids;
            if (body.HasMember("myPomuIdList"))
                for (int id : intList(body["myPomuIdList"]))
                    ids += (ids.empty() ? "" : ",") + std::to_string(id);
            std::string pomus;
            // Lists every owned character at its present level, so that the accepted reply agrees
            // with what standard() set up and brings no level change of its own.
            for (const auto& [id, record] : me().getPlayerPomuDataMap())
                pomus += (pomus.empty() ? "" : ",") + std::string("{\"pomuId\":") + std::to_string(id) +
                         ",\"level\":" + std::to_string(record.level) + ",\"skillLevel\":1}";
            return pomuserver::Reply("{\"playerPomu\":[" + pomus + "],\"myPomuIdList\":[" + ids + "]}");
        });
    }
    /// Three slots, characters 1..n owned at the levels, the first ones chosen.
    void standard(const std::vector<int>& levels, const std::vector<int>& chosen, int count = 17)
    {
        setMaster(count);
        setSlots(3);
        // Ids follow the position in the list, starting at 1: levels {3, 1, 2} give character 1
        // level 3, character 2 level 1 and character 3 level 2.
        for (size_t i = 0; i < levels.size(); ++i)
            own(static_cast<int>(i) + 1, levels[i]);
        choose(chosen);
        ownBackground(0, 0, true);
    }
    CommonDialog* messageDialog() const
    {
        // Looks by node name among the direct children of the dialog layer; the result is null
        // while no message is shown, which lets tests poll it.
        return dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    }
    /// No drag is under way or left behind: no drag image, nothing at its order, every book character shown.
    static void expectNoDragLeft(PomuListWnd* wnd)
    {
        EXPECT_EQ(wnd->getDragImage(), nullptr);
        // The window's own pointer can be null while the node is still attached, so the children
        // are also counted by the order a drag image is given.
        int leftAtDragOrder = 0;
        for (engine::Node* child : wnd->getChildren())
            leftAtDragOrder += child->getLocalZOrder() == PomuListWnd::DRAG_IMAGE_Z ? 1 : 0;
        EXPECT_EQ(leftAtDragOrder, 0) << "no drag image left behind";
        // Looks at the characters on the two halves of the page now open, since a drag that ended
        // badly could leave its source character hidden there.
        for (int half = 0; half < 2; ++half)
            for (const auto& image : wnd->getPmlistBook()->getHalf(half)->getImages())
                EXPECT_TRUE(image->isVisible()) << "book character " << image->getPomuId();
    }
};

TEST_F(PomuListWndTest, ClosingUnchangedStillPostsTheSetAndClosesWithZeroAfterTheReply)
{
    // The set is deliberately not in id order: {2, 1} would come back as {1, 2} if the order were
    // lost in the window, the request or the reply.
    standard({1, 1}, {2, 1});
    echoSetMyPomu();
    std::vector<int> codes;
    PomuListWnd* wnd = openWnd(&codes);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(slots(wnd), (std::vector<int>{2, 1}));
    tap(wnd->getMainPlayer(), "button_pmlist_close");
    // Checked before the wait below, while the post is still unanswered: a second tap in this time
    // must not be taken.
    EXPECT_FALSE(wnd->isTapable());
    ASSERT_TRUE(waitClosed(wnd));
    EXPECT_EQ(codes, std::vector<int>{0});
    rapidjson::Document body = lastBody("/pomu/setMyPomu");
    ASSERT_TRUE(body.HasMember("myPomuIdList"));
    EXPECT_EQ(intList(body["myPomuIdList"]), (std::vector<int>{2, 1}));
    ASSERT_TRUE(body.HasMember("backgroundId"));
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{2, 1}));
}

TEST_F(PomuListWndTest, ARefusedPostKeepsEveryRecordAndSlotAndTheWindowOpen)
{
    standard({3, 1, 2}, {1, 3});
    server.on("/pomu/setMyPomu", pomuserver::Reply("{}", 10001));
    std::vector<int> codes;
    PomuListWnd* wnd = openWnd(&codes);
    tap(wnd->getMainPlayer(), "button_pmlist_close");
    ASSERT_TRUE(stepUntil([this] { return messageDialog() != nullptr; }));
    // The message alone does not prove that the window stays. The extra frames give a late close
    // or a late change to the records time to show before the checks.
    et::stepFrames(10);
    // The close callback has not run, so the opener has not been told of a result.
    EXPECT_TRUE(codes.empty());
    EXPECT_NE(wnd->getParent(), nullptr);
    EXPECT_FALSE(wnd->isClosing());
    EXPECT_EQ(me().getPlayerPomuCount(), 3u);
    ASSERT_NE(me().getPlayerPomuData(1), nullptr);
    EXPECT_EQ(me().getPlayerPomuData(1)->level, 3);
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{1, 3}));
}

TEST_F(PomuListWndTest, AnEmptySetShowsTheNoCompanionMessageAndStaysOpen)
{
    standard({1}, {1});
    PomuListWnd* wnd = openWnd();
    // The only companion dragged out of every slot.
    drag(SLOT_AT[0], {375, 100}, 300);
    EXPECT_TRUE(slots(wnd).empty());
    EXPECT_EQ(soundCount(99), 1);
    tap(wnd->getMainPlayer(), "button_pmlist_close");
    // Gives a wrongly sent post time to reach the server, so that the count of 0 below means
    // something.
    et::stepFrames(5);
    CommonDialog* message = messageDialog();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), getLocalizedString("LS_MSG_HAVE_NO_POMU"));
    EXPECT_EQ(requestCount("/pomu/setMyPomu"), 0);
    EXPECT_FALSE(wnd->isClosing());
}

TEST_F(PomuListWndTest, ABookDragUnder200MsNeverStartsAndAnOwnedCharacterFillsTheNextFreeSlot)
{
    standard({1, 1, 1}, {1});
    PomuListWnd* wnd = openWnd();
    // Created before the first drag, so the count of 1 further down also covers the short drag
    // that must raise no event.
    et::CustomEventCapture edits({EventName::EVENT_EDIT_PMLST_MY_POMU});
    // Book cell 1 shows character 2 (dispOrder). A quick drag into the room does nothing.
    drag(bookCellAt(1), ROOM_AT, 150);
    EXPECT_EQ(wnd->getDragImage(), nullptr);
    EXPECT_EQ(slots(wnd), std::vector<int>{1});
    EXPECT_EQ(soundCount(98), 0);
    // Held longer, it fills slot 2 (the drop lands in the set area, on no slot).
    drag(bookCellAt(1), ROOM_AT, 250);
    // The room point lies on no slot, so character 2 goes to the first free one: {1} becomes {1,
    // 2}.
    EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2}));
    EXPECT_EQ(soundCount(98), 1);
    EXPECT_EQ(edits.count(EventName::EVENT_EDIT_PMLST_MY_POMU), 1);
    // The player's own data follows the drop at once, before the window is closed or anything is
    // posted.
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(wnd->isChanged());
    EXPECT_EQ(wnd->getDragImage(), nullptr);
    // A companion already in the set cannot be dragged from the book.
    drag(bookCellAt(0), ROOM_AT, 250);
    EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2}));
}

TEST_F(PomuListWndTest, ASecondFingerNeitherTakesOverNorStartsADrag)
{
    // Finger 1 drags character 2 (book cell 1) into the room; finger 2 comes down elsewhere, before or after
    // finger 1's drag has begun, held still or dragged itself, and lifts before or after finger 1.
    const engine::Vec2 farOff(40, 700);
    struct Case
    {
        const char* what;
        engine::Vec2 at; // where finger 2 comes down
        bool early;      // down before finger 1's drag has begun
        bool moved;      // finger 2 held long and moved
        bool liftsFirst; // finger 2 up before finger 1
    };
    // Four places with three yes-or-no choices each make 4 x 2 x 2 x 2 = 32 cases, each run in a
    // window of its own.
    std::vector<Case> cases;
    const std::pair<const char*, engine::Vec2> places[] = {
        {"another book cell", bookCellAt(2)}, {"a used slot", SLOT_AT[0]}, {"the room", ROOM_AT}, {"far off", farOff}};
    for (const auto& place : places)
        for (bool early : {false, true})
            for (bool moved : {false, true})
                for (bool liftsFirst : {false, true})
                    cases.push_back({place.first, place.second, early, moved, liftsFirst});
    constexpr int F1 = 0;
    constexpr int F2 = 1;
    const engine::Vec2 from = bookCellAt(1);
    // The straight path from book cell 1 to the room in quarters: step 2 is halfway and step 4 is
    // ROOM_AT itself.
    const auto along = [from](int step) { return from + (ROOM_AT - from) * (float(step) / 4.0f); };
    standard({1, 1, 1, 1, 1}, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.early ? ", early" : ", late") + (c.moved ? ", moved" : ", still") +
                     (c.liftsFirst ? ", lifts first" : ", lifts last"));
        // The case before left {1, 2, 4} as the line-up, so it is set back to {1} before the
        // window opens and reads it.
        choose({1});
        // The sound counts below are per case; without this they would add up over the loop.
        sounds->clear();
        PomuListWnd* wnd = openWnd();
        ASSERT_NE(wnd, nullptr);
        // Holds a reference, so the pointer stays valid when the window is taken off its parent at
        // the end of the pass.
        engine::RefPtr<PomuListWnd> keep(wnd);
        et::CustomEventCapture edits({EventName::EVENT_EDIT_PMLST_MY_POMU});

        et::touchBegin(from, F1);
        et::stepFrames(2);
        // Where finger 2 is now. The lambda below captures it by reference, and the moves update
        // it, so its lift happens where it last was.
        engine::Vec2 second = c.at;
        const auto secondDown = [&] {
            et::touchBegin(second, F2);
            et::stepFrames(2);
        };
        if (c.early)
            secondDown();
        // Takes finger 1 past the 200 ms hold. In the early cases finger 2 is down during this
        // wait as well, so it too has been held long enough for a drag when the moves begin.
        advance(250);
        for (int step = 1; step <= 2; ++step) {
            et::touchMove(along(step), F1);
            et::stepFrames(1);
        }
        // The late cases depend on this: finger 2 may come down only once finger 1's drag really
        // exists. Only half of the path is done here.
        ASSERT_NE(wnd->getDragImage(), nullptr) << "finger 1 drags";
        if (!c.early)
            secondDown();
        if (c.moved) {
            // Gives finger 2 a full hold of its own. The moves that follow would then start a drag
            // if the window did not tell the fingers apart.
            advance(250);
            // Three moves of (25, 30) take finger 2 a total of (75, 90) from where it came down.
            for (int step = 1; step <= 3; ++step) {
                second += engine::Vec2(25, 30);
                et::touchMove(second, F2);
                et::stepFrames(1);
            }
        }
        // Finger 1 goes on for a while after finger 2 came down.
        for (int step = 3; step <= 4; ++step) {
            advance(150);
            et::touchMove(along(step), F1);
            et::stepFrames(1);
        }
        if (c.liftsFirst) {
            et::touchEnd(second, F2);
            et::stepFrames(3);
        }
        // Read after finger 2 has moved, and in half of the cases lifted, but before finger 1
        // lifts. The null test makes a lost drag a reported failure instead of a crash.
        Pomu* dragged = wnd->getDragImage();
        EXPECT_TRUE(dragged && dragged->getPomuId() == 2) << "finger 1 still drags its own character";
        et::touchEnd(ROOM_AT, F1);
        et::stepFrames(3);
        if (!c.liftsFirst)
            et::touchEnd(second, F2);
        // Lets the drop and anything a lift may have started finish, so that a late second drop or
        // a detail dialog would be seen below.
        et::stepFrames(40);

        EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2})) << "finger 1's character dropped";
        // One drop gives exactly one edit event; a second would mean that finger 2's lift was also
        // handled as a drop.
        EXPECT_EQ(edits.count(EventName::EVENT_EDIT_PMLST_MY_POMU), 1);
        EXPECT_EQ(soundCount(98), 1);
        EXPECT_EQ(soundCount(99), 0) << "no companion dragged out";
        expectNoDragLeft(wnd);
        EXPECT_EQ(findNode<PmlistDetailDialog>(wnd), nullptr) << "no finger's lift opened a detail";
        EXPECT_TRUE(wnd->isTapable());

        // The window takes the next drag as ever.
        drag(bookCellAt(3), ROOM_AT, 250);
        // Book cell 3 shows character 4, which fills the last of the three slots. This fails if
        // either finger is still remembered as dragging.
        EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2, 4}));
        // The window has to go before the next case opens its own, or two windows would be there
        // to receive the same touches.
        wnd->removeFromParentAndCleanup(true);
        et::stepFrames(1);
    }
}

TEST_F(PomuListWndTest, ADragWhoseFingersEndIsLostStillEndsAndTheNextDragIsTaken)
{
    // The ways a drag can lose its normal end: a cancel in place of the lift, a new begin with the
    // same id, a rebuild of the book during the drag, or the background event before the lift
    // arrives.
    enum class Loss { CANCELLED, DOWN_AGAIN, BOOK_REBUILT, BACKGROUND };
    struct Case
    {
        const char* what;
        Loss loss;
        // After the rebuild the lift still comes, over the room, yet the line-up stays {1}: that
        // drag ends without a drop. The other three losses drop character 2 into the free slot.
        std::vector<int> slotsAfter; // the drag ends as its lift would, where the window last followed it
    };
    const Case cases[] = {
        {"its touch cancelled", Loss::CANCELLED, {1, 2}},
        {"its id down again, the end never sent", Loss::DOWN_AGAIN, {1, 2}},
        {"the book and the room rebuilt under it", Loss::BOOK_REBUILT, {1}},
        {"the app sent to the background", Loss::BACKGROUND, {1, 2}},
    };
    constexpr int F1 = 0;
    const engine::Vec2 from = bookCellAt(1);
    const engine::Vec2 farOff(40, 700);
    standard({1, 1, 1, 1, 1}, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose({1});
        PomuListWnd* wnd = openWnd();
        ASSERT_NE(wnd, nullptr);
        engine::RefPtr<PomuListWnd> keep(wnd);

        et::touchBegin(from, F1);
        et::stepFrames(2);
        advance(250);
        const bool rebuilt = c.loss == Loss::BOOK_REBUILT;
        for (int step = 1; step <= 4; ++step) {
            // Falls between the second and third move, so the drag is under way when the rebuild
            // comes and has two more moves to follow after it.
            if (rebuilt && step == 3)
                EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
            et::touchMove(from + (ROOM_AT - from) * (float(step) / 4.0f), F1);
            et::stepFrames(1);
        }
        // Holds for the rebuilt case too: the drag image outlives the rebuild and is only gone
        // once the drag ends.
        ASSERT_NE(wnd->getDragImage(), nullptr);
        switch (c.loss) {
        case Loss::CANCELLED:
            et::touchCancel(ROOM_AT, F1);
            break;
        case Loss::DOWN_AGAIN:
            // The old drag has to end where it was last followed, over the room, and not at this
            // new point. That is why {1, 2} is expected although farOff is nowhere near the room.
            et::touchBegin(farOff, F1);
            et::stepFrames(3);
            // Ends the second touch of the same id, so no touch is left down for the drag that
            // follows.
            et::touchEnd(farOff, F1);
            break;
        case Loss::BOOK_REBUILT:
            et::touchEnd(ROOM_AT, F1);
            break;
        case Loss::BACKGROUND:
            EventManager::dispatch(EventName::EVENT_ENTER_BACKGROUND);
            et::stepFrames(3);
            // The drag has already ended with the event. This late lift must not drop a second
            // time or open anything.
            et::touchEnd(ROOM_AT, F1);
            break;
        }
        et::stepFrames(40);
        EXPECT_EQ(slots(wnd), c.slotsAfter);
        expectNoDragLeft(wnd);

        // Another finger's drag is taken.
        const std::vector<int> before = slots(wnd);
        // Uses id 1, not the lost finger's id 0. If the window still counted finger 0 as the owner
        // of a drag, this one would be turned away.
        et::touchBegin(bookCellAt(3), 1);
        advance(250);
        for (int step = 1; step <= 4; ++step) {
            et::touchMove(bookCellAt(3) + (ROOM_AT - bookCellAt(3)) * (float(step) / 4.0f), 1);
            et::stepFrames(1);
        }
        et::touchEnd(ROOM_AT, 1);
        et::stepFrames(40);
        // Character 4 goes behind whatever the loss left: {1, 2} becomes {1, 2, 4}, and after the
        // rebuild {1} becomes {1, 4}.
        std::vector<int> expected = before;
        expected.push_back(4);
        EXPECT_EQ(slots(wnd), expected);
        wnd->removeFromParentAndCleanup(true);
        et::stepFrames(1);
    }
}

TEST_F(PomuListWndTest, ADropOnAUsedSlotReplacesItsCompanion)
{
    standard({1, 1, 1, 1}, {1, 2, 3});
    PomuListWnd* wnd = openWnd();
    // Character 4 (book cell 3) on slot 2 replaces character 2.
    drag(bookCellAt(3), SLOT_AT[1], 250);
    // The new companion takes the place of the old one; the slots on either side keep theirs and
    // nothing moves up.
    EXPECT_EQ(slots(wnd), (std::vector<int>{1, 4, 3}));
    EXPECT_FALSE(wnd->getMyPomuManager().isMyPomu(2));
    EXPECT_TRUE(wnd->getMyPomuManager().isMyPomu(4));
    EXPECT_EQ(soundCount(98), 1);
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{1, 4, 3}));
}

TEST_F(PomuListWndTest, SlotsSwapAndASlotDraggedOutLeavesAndTheLaterOnesMoveUp)
{
    standard({1, 1, 1}, {1, 2, 3});
    PomuListWnd* wnd = openWnd();
    // Slot 1 onto slot 3: they swap.
    drag(SLOT_AT[0], SLOT_AT[2], 250);
    EXPECT_EQ(slots(wnd), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(soundCount(98), 1);
    // Slot 1 out of every slot: removed, the later ones move up.
    drag(SLOT_AT[0], {375, 100}, 250);
    // After the swap slot 1 holds character 3, so that is the one removed: {3, 2, 1} becomes {2,
    // 1}.
    EXPECT_EQ(slots(wnd), (std::vector<int>{2, 1}));
    EXPECT_EQ(soundCount(99), 1);
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(wnd->isChanged());
}

TEST_F(PomuListWndTest, TheAutomaticChoiceTakesTheTopScoresTiesToTheLowerIdAndASecondPressDoesNothing)
{
    // Scores: 1 -> 110, 2 -> 150, 3 -> 150, 4 -> 100.
    standard({2, 6, 6, 1}, {4});
    PomuListWnd* wnd = openWnd();
    tap(wnd->getMainPlayer(), "button_pmlist_autoset");
    et::stepFrames(2);
    // Characters 2 and 3 tie at 150 and go in id order, character 1 follows with 110, and
    // character 4, the only one chosen before, drops out with 100.
    EXPECT_EQ(slots(wnd), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(soundCount(98), 1);
    tap(wnd->getMainPlayer(), "button_pmlist_autoset");
    et::stepFrames(2);
    // The count stays at 1 because the best set is already in place and the second press changes
    // nothing.
    EXPECT_EQ(soundCount(98), 1);
    EXPECT_TRUE(wnd->isChanged());
}

TEST_F(PomuListWndTest, SavingPostsTheSetAndLoadingAShortDeckEmptiesTheSlotsPastItsEnd)
{
    standard({1, 1, 1, 1}, {1, 2, 3});
    // The reply brings both decks, so deck 2 can be loaded later without having been saved in this
    // test.
    server.on("/pomu/pomuDeckSave",
              pomuserver::Reply(R"({"pomuDeckList":[{"deckNo":1,"myPomuIdList":[1,2,3],"backgroundId":0},)"
                                R"({"deckNo":2,"myPomuIdList":[4,2],"backgroundId":0}]})"));
    PomuListWnd* wnd = openWnd();
    // The window's slot numbers are one higher than the server's deck numbers: slot 2 is posted as
    // deckId 1, and slot 3 below loads deckNo 2.
    wnd->saveDeck(2);
    ASSERT_TRUE(stepUntil([wnd] { return findNode<SaveConfirmSavedDialog>(wnd) != nullptr; }));
    rapidjson::Document body = lastBody("/pomu/pomuDeckSave");
    ASSERT_TRUE(body.HasMember("deckId"));
    EXPECT_EQ(body["deckId"].IsInt() ? body["deckId"].GetInt() : std::stoi(body["deckId"].GetString()), 1);
    EXPECT_EQ(intList(body["pomuIdList"]), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(me().getPomuDeckData(2), nullptr);
    findNode<SaveConfirmSavedDialog>(wnd)->close(E_RESULT_OK);
    ASSERT_TRUE(stepUntil([wnd] { return wnd->isTapable(); }));

    // Slot 3 holds the deck of two: two slots filled, the third emptied, the change noted.
    EXPECT_FALSE(wnd->isChanged());
    wnd->loadDeck(3);
    et::stepFrames(2);
    EXPECT_EQ(slots(wnd), (std::vector<int>{4, 2}));
    EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), (std::vector<int>{4, 2}));
    EXPECT_TRUE(wnd->isChanged());
    EXPECT_NE(findNode<SaveConfirmLoadedDialog>(wnd), nullptr);
    // An empty slot loads nothing.
    wnd->loadDeck(1);
    // Slot 1 has no deck behind it in the reply, and the line-up of the load before must survive
    // the attempt.
    EXPECT_EQ(slots(wnd), (std::vector<int>{4, 2}));
}

TEST_F(PomuListWndTest, ALoadedDeckGivesEachSlotMyCharacterOfItsIdAndLeavesEmptyWhatIHaveNot)
{
    struct Case
    {
        // A 0 stands for an empty place. A deck may be longer than the three slots: of {3, 9, 1,
        // 4} the fourth entry is dropped.
        std::vector<int> deck;
        std::vector<int> slots;
        /// The room shows the slots up to the first empty one.
        std::vector<int> room;
    };
    // Characters 1 to 4 are mine; 9 is not.
    const Case cases[] = {{{4, 0, 2}, {4, 0, 2}, {4}},
                          {{9, 2, 3}, {0, 2, 3}, {}},
                          {{3, 9, 1, 4}, {3, 0, 1}, {3}},
                          {{2, 1, 4}, {2, 1, 4}, {2, 1, 4}},
                          {{0, 0, 0}, {0, 0, 0}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.deck));
        standard({1, 1, 1, 1}, {1});
        std::string ids;
        for (int id : c.deck)
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        rapidjson::Document decks;
        decks.Parse(("{\"pomuDeckList\":[{\"deckNo\":1,\"myPomuIdList\":[" + ids + "],\"backgroundId\":0}]}").c_str());
        // Puts the deck straight into the player's data, so this test needs no save and no server
        // reply.
        me().setPomuDeckData(decks["pomuDeckList"][0]);
        PomuListWnd* wnd = openWnd();
        tap(wnd->getMainPlayer(), "button_pmlist_load");
        auto* choice = findNode<PomuListSaveDataDialog>(wnd);
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(stepUntil([choice] { return choice->isTapable(); }));
        // The list's second button is deckNo 1, the same shift by one as in loadDeck. The button
        // sits in a player nested inside the dialog's own.
        tap(nested(choice->getMainPlayer(), "dlg_save_list_load"), "button_save_list_2");
        ASSERT_TRUE(stepUntil([wnd] { return findNode<SaveConfirmLoadedDialog>(wnd) != nullptr; }));
        et::stepFrames(2);
        // getSlots keeps the empty places as 0, while getMyPomuIdList stops at the first of them:
        // slots {4, 0, 2} give the list {4}.
        EXPECT_EQ(me().getMyPomuData().getSlots(), c.slots);
        EXPECT_EQ(slots(wnd), c.room);
        EXPECT_EQ(me().getMyPomuData().getMyPomuIdList(), c.room);
        EXPECT_TRUE(wnd->isChanged());
        wnd->removeFromParent();
    }
}

TEST_F(PomuListWndTest, UndoPutsBackTheLineUpAndRoomOfTheOpening)
{
    struct Case
    {
        std::vector<int> opening;
        std::vector<int> room;
    };
    // An empty slot of the opening line-up is empty again after the undo.
    const Case cases[] = {{{3, 1, 0}, {3, 1}}, {{3, 0, 1}, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.opening));
        standard({1, 1, 1}, c.opening);
        ownBackground(2);
        PomuListWnd* wnd = openWnd();
        EXPECT_EQ(slots(wnd), c.room);
        tap(wnd->getMainPlayer(), "button_pmlist_autoset");
        // Changes the room as well, so that the undo has both a line-up and a background to put
        // back.
        GardeningInfo::getInstance()->setSettingBackgroundId(2);
        et::stepFrames(2);
        // All three are level 1, so the automatic choice falls back to id order.
        EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2, 3}));
        tap(wnd->getMainPlayer(), "button_pmlist_return");
        et::stepFrames(2);
        // Compares the slots and not the id list, since for {3, 0, 1} the list would be {3} and
        // hide a lost third slot.
        EXPECT_EQ(me().getMyPomuData().getSlots(), c.opening);
        EXPECT_EQ(slots(wnd), c.room);
        EXPECT_EQ(GardeningInfo::getInstance()->getSettingBackgroundId(), 0);
        wnd->removeFromParent();
    }
}

TEST_F(PomuListWndTest, SeventeenCharactersMakeThreePagesAndAFlickOfExactly100DoesNotTurn)
{
    standard({1}, {1});
    PomuListWnd* wnd = openWnd();
    PmlistBook* book = wnd->getPmlistBook();
    ASSERT_NE(book, nullptr);
    // Sixteen characters fill the first two pages and the seventeenth needs a third, which makes
    // eight to a page over its two halves.
    EXPECT_EQ(book->getPageCount(), 3);
    EXPECT_EQ(book->getCurrentPage(), 0);
    // A quick sideways move of exactly 100 on an unowned character stays on the page; 101 turns it.
    const engine::Vec2 at = bookCellAt(6);
    drag(at, at - engine::Vec2(100, 0), 50);
    EXPECT_EQ(book->getCurrentPage(), 0);
    drag(at, at - engine::Vec2(101, 0), 50);
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(soundCount(102), 1);
    ASSERT_TRUE(stepUntil([book] { return !book->isFlipping(); }));
    // The shown page counts from 1, the book's current page from 0.
    EXPECT_EQ(wnd->getShownPage(), 2);
    // The last page holds character 17 alone.
    book->gotoPageRapid(2);
    ASSERT_TRUE(stepUntil([book] { return !book->isFlipping(); }));
    PmlistBookHalf* left = book->getHalf(0);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->getImages().size(), 1u);
    EXPECT_EQ(left->getImages()[0]->getPomuId(), 17);
    EXPECT_TRUE(book->getHalf(1)->getImages().empty());
}

TEST_F(PomuListWndTest, TheSliderJumpsSeveralPagesWithoutAFlipAndOnePageIsPageOne)
{
    standard({1}, {1}, 30); // 4 pages
    PomuListWnd* wnd = openWnd();
    PmlistBook* book = wnd->getPmlistBook();
    wnd->onSliderChanged(1.0f);
    EXPECT_EQ(book->getCurrentPage(), 3);
    EXPECT_FALSE(book->isFlipping());
    EXPECT_EQ(wnd->getShownPage(), 4);
    // One step back flips.
    wnd->onSliderChanged(0.6f);
    EXPECT_EQ(book->getCurrentPage(), 2);
    EXPECT_TRUE(book->isFlipping());
    ASSERT_TRUE(stepUntil([book] { return !book->isFlipping(); }));
    EXPECT_EQ(wnd->getShownPage(), 3);
}

TEST_F(PomuListWndTest, TheOwnedOnlyFilterReturnsToPageOneAndAnotherOrderKeepsThePage)
{
    standard({1, 1}, {1}, 30);
    PomuListWnd* wnd = openWnd();
    PmlistBook* book = wnd->getPmlistBook();
    wnd->onSliderChanged(1.0f);
    ASSERT_EQ(book->getCurrentPage(), 3);
    // Another order keeps the page.
    wnd->sortPomu(1, false);
    EXPECT_EQ(book->getCurrentPage(), 3);

    // The window applies what the dialog holds when it closes with 0.
    tap(wnd->getMainPlayer(), "button_sort");
    PomuListSortDialog* open = nullptr;
    // The dialog is found some frames before it takes taps, so both are awaited; the assignment
    // keeps the pointer for the lines below.
    ASSERT_TRUE(stepUntil([&] { return (open = findNode<PomuListSortDialog>(wnd)) && open->isTapable(); }));
    open->initWithSortId(0, true);
    open->close(E_RESULT_OK);
    ASSERT_TRUE(stepUntil([wnd] { return wnd->isTapable(); }));
    EXPECT_TRUE(wnd->getOwnedOnly());
    // Only the two owned characters of the thirty remain, which fit on one page, so the old page
    // index 3 no longer exists.
    EXPECT_EQ(wnd->getPomuList().size(), 2u);
    EXPECT_EQ(book->getPageCount(), 1);
    EXPECT_EQ(book->getCurrentPage(), 0);
    EXPECT_EQ(wnd->getShownPage(), 1);
    // One page: the knob anywhere is page 1, and nothing divides by zero.
    wnd->onSliderChanged(0.7f);
    EXPECT_EQ(wnd->getShownPage(), 1);
    EXPECT_EQ(book->getCurrentPage(), 0);
}

TEST_F(PomuListWndTest, ABackgroundDraggedIntoTheRoomSetsItAndATapOpensItsDetail)
{
    standard({1, 1}, {1, 2});
    ownBackground(1, 100);
    ownBackground(2, 200);
    PomuListWnd* wnd = openWnd();
    tap(wnd->getMainPlayer(), "button_room_pmlist");
    et::stepFrames(40);
    ASSERT_EQ(wnd->getListMode(), 1);
    ASSERT_EQ(wnd->getBgList().size(), 3u);
    // A tap on background 1 (press and release on it, below the room line) asks for its detail and leaves the
    // room as it is.
    et::CustomEventCapture events({EventName::EVENT_OPEN_BG_DETAIL, EventName::EVENT_CHANGE_MY_BG});
    et::touchBegin(bgCellAt(1));
    et::touchEnd(bgCellAt(1));
    et::stepFrames(2);
    EXPECT_EQ(events.count(EventName::EVENT_OPEN_BG_DETAIL), 1);
    EXPECT_EQ(GardeningInfo::getInstance()->getSettingBackgroundId(), 0);
    // The dialog is closed if it opened, because the window takes no drag until it is tapable
    // again.
    if (BaseWnd* detail = findNode<PmlistBgDetailDialog>(wnd)) {
        ASSERT_TRUE(stepUntil([detail] { return detail->isTapable(); }));
        detail->close(E_RESULT_CANCEL);
    }
    ASSERT_TRUE(stepUntil([wnd] { return wnd->isTapable(); }));
    // Background 2 (third cell) held and dropped in the room: the room, its formation rebuilt, the event.
    drag(bgCellAt(2), ROOM_AT, 250);
    EXPECT_EQ(GardeningInfo::getInstance()->getSettingBackgroundId(), 2);
    EXPECT_EQ(events.count(EventName::EVENT_CHANGE_MY_BG), 1);
    EXPECT_EQ(wnd->getBgDragIcon(), nullptr);
    EXPECT_EQ(slots(wnd), (std::vector<int>{1, 2}));
    // The flag stands for the line-up alone; a new background does not set it.
    EXPECT_FALSE(wnd->isChanged());
    // Backgrounds sort 1 puts the newest first.
    wnd->sortBg(1);
    // Background 2 was given 200 against 100 for background 1, so it counts as the newer and comes
    // first.
    EXPECT_EQ(wnd->getBgList()[0]->getPomuId(), 2);
}

} // namespace

TEST_F(PomuListWndTest, ATapOnABookOrASlotCharacterOpensItsDetail)
{
    standard({1, 1, 1}, {1});
    PomuListWnd* wnd = openWnd();
    // Book cell 1 shows character 2; slot 0 holds character 1. Held a few frames, as a finger taps.
    const engine::Vec2 places[] = {bookCellAt(1), SLOT_AT[0]};
    for (const engine::Vec2& at : places) {
        // The second pass starts after a dialog was closed, and a touch before the window is ready
        // again would be lost.
        ASSERT_TRUE(stepUntil([wnd] { return wnd->isTapable(); }));
        et::touchBegin(at);
        // Frames pass but the hold stays short, so the touch is a tap and not the start of a drag.
        et::stepFrames(3);
        et::touchEnd(at);
        et::stepFrames(2);
        PmlistDetailDialog* detail = findNode<PmlistDetailDialog>(wnd);
        ASSERT_NE(detail, nullptr) << "at " << at.x << "," << at.y;
        ASSERT_TRUE(stepUntil([detail] { return detail->isTapable(); }));
        detail->close(E_RESULT_CANCEL);
        // Waits until the closed dialog has left the tree; otherwise the next search could find
        // the old one and pass without a new one opening.
        ASSERT_TRUE(stepUntil([wnd] { return findNode<PmlistDetailDialog>(wnd) == nullptr; }));
    }
    EXPECT_EQ(slots(wnd), std::vector<int>{1}) << "a tap moves nothing";
}

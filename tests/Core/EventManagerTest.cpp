/*
 * Checks how listeners registered through an EventManager receive events sent by its static
 * dispatch functions. A listener belongs to the manager object that added it and goes with it,
 * while dispatch works by event name and needs no object. Listeners run during the dispatch call,
 * so the tests read the results right after it. The typed add and dispatch functions wrap the same
 * mechanism and carry their arguments in the event's payload.
 */
#include "Core/EventManager.h"

#include "Core/EventName.h"

#include "engine/Event.h"
#include "engine/Value.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Resets the engine on both sides of a test, so listeners left by one test cannot fire in another
// and its own leave nothing behind.
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }
};

TEST_F(EventManagerTest, OneTimeListenerRunsOnce)
{
    EventManager manager;
    int calls = 0;
    int received = 0;
    manager.addOneTimeListener(EventManager::EVENT_TUTORIAL_END, [&](engine::EventCustom* event) {
        ++calls;
        // The payload is an untyped pointer to the sender's own object, so listener and sender
        // must agree on its type. It is read during the call, while id is still in scope.
        received = static_cast<engine::Value*>(event->getUserData())->asInt();
    });
    int ordinary = 0;
    manager.addListener(EventManager::EVENT_TUTORIAL_END, [&](engine::EventCustom*) { ++ordinary; });

    engine::Value id(101);
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_END, &id);
    // Only the ordinary listener is left for the second event, hence its count of 2 against 1.
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_END, &id);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, 101);
    EXPECT_EQ(ordinary, 2);
    manager.removeAllListener(); // the fired one-time listener is removed again harmlessly

    // Posting the same name again from inside the call does not reach it a second time.
    int nested = 0;
    // The listener has to be gone before its callback runs. If it were removed afterwards, the
    // dispatch inside would call it again without end.
    manager.addOneTimeListener("event_Again", [&](engine::EventCustom*) {
        ++nested;
        EventManager::dispatch("event_Again");
    });
    EventManager::dispatch("event_Again");
    EXPECT_EQ(nested, 1);
}

TEST_F(EventManagerTest, OwnerDestructionAndRemovalDropListeners)
{
    int calls = 0;
    {
        // The inner scope destroys the manager, which must take its listener along. The second
        // dispatch would otherwise still run the callback.
        EventManager owner;
        owner.addListener("event_Something", [&](engine::EventCustom*) { ++calls; });
        EventManager::dispatch("event_Something");
        EXPECT_EQ(calls, 1);
    }
    EventManager::dispatch("event_Something");
    EXPECT_EQ(calls, 1);

    EventManager manager;
    // The returned pointer is the handle for removing this one listener while others of the same
    // name stay.
    auto* first = manager.addListener("event_Other", [&](engine::EventCustom*) { calls += 10; });
    manager.addListener("event_Other", [&](engine::EventCustom*) { calls += 100; });
    manager.removeListener(first);
    manager.removeListener(first); // no longer held: ignored
    EventManager stranger;
    // A manager ignores a listener that it does not hold, so it cannot remove one of another
    // manager.
    stranger.removeListener(first);
    EventManager::dispatch("event_Other");
    // 1 from the first part plus 100 from the remaining listener. The removed one would have added
    // 10.
    EXPECT_EQ(calls, 101);
    // An event without listeners is no error.
    EventManager::dispatch("event_NobodyListens");
}

TEST_F(EventManagerTest, TypedEventsCarryTheirArguments)
{
    EventManager manager;
    // All callbacks append to one list, so it checks the arguments and also the order of the
    // dispatches.
    std::vector<std::string> seen;
    manager.addAddScoreEventListener([&](int score, int effectType) {
        seen.push_back("score " + std::to_string(score) + " " + std::to_string(effectType));
    });
    manager.addAddMovesEventListener([&](int moves, int effectType) {
        seen.push_back("moves " + std::to_string(moves) + " " + std::to_string(effectType));
    });
    manager.addDeleteMissionEventListener(
        [&](int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec) {
            // std::to_string prints floats with six decimals, which is why 12.5f is expected as
            // 12.500000.
            seen.push_back("mission " + std::to_string(gimmickId) + " " + std::to_string(pomuId) + " " +
                           std::to_string(bossId) + " " + std::to_string(position.x) + " " +
                           std::to_string(position.y) + " " + (isMissionDec ? "dec" : "keep"));
        });
    manager.addMatrixAddPomuEventListener([&](int gimmickId, int pomuId, int left, int right) {
        seen.push_back("matrix " + std::to_string(gimmickId) + " " + std::to_string(pomuId) + " " +
                       std::to_string(left) + " " + std::to_string(right));
    });
    manager.addChargeSkillEventListener([&](int pomuId, const engine::Vec2& position) {
        seen.push_back("charge " + std::to_string(pomuId) + " " + std::to_string(position.x));
    });
    // The dates are milliseconds far above the 32-bit range, so a payload that stored them as int
    // would change them.
    int64_t start = 0, end = 0;
    manager.addSaleEventCloseEventListener([&](int, int64_t startDate, int64_t endDate, int, int, int) {
        start = startDate;
        end = endDate;
    });
    std::string playerId;
    // Copies the id, because the reference is only known to be good during the callback.
    manager.addProfileDialogEventListener([&](const std::string& id) { playerId = id; });

    EventManager::dispatchAddScoreEvent(1500, 2);
    EventManager::dispatchAddMovesEvent(5, 3);
    EventManager::dispatchDeleteMissionEvent(10001, 7, 99999, engine::Vec2(12.5f, -3.0f), true);
    EventManager::dispatchMatrixAddPomuEvent(20000, 4, 3, 6);
    EventManager::dispatchChargeSkillEvent(12, engine::Vec2(1.5f, 2.0f));
    EventManager::dispatchSaleEventCloseEvent(1, 4102444800123LL, 4102531200456LL, 7, 1, 2);
    EventManager::dispatchProfileDialogEvent("player-42");

    const std::vector<std::string> expected = {
        "score 1500 2",
        "moves 5 3",
        "mission 10001 7 99999 12.500000 -3.000000 dec",
        "matrix 20000 4 3 6",
        "charge 12 1.500000",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(start, 4102444800123LL);
    EXPECT_EQ(end, 4102531200456LL);
    EXPECT_EQ(playerId, "player-42");
}

TEST_F(EventManagerTest, PlainEventWithAValuePayload)
{
    EventManager manager;
    int coins = 0;
    manager.addListener(EventName::EVENT_UPDATE_COIN, [&](engine::EventCustom* event) {
        coins = static_cast<engine::Value*>(event->getUserData())->asInt();
    });
    engine::Value value(250);
    // Uses the literal name where the listener used the constant. The event arrives only if both
    // hold the same text.
    EventManager::dispatch("event_UpdateCoin", &value);
    EXPECT_EQ(coins, 250);
}

TEST_F(EventManagerTest, TypedListenerRejectsAPayloadWithoutItsKeys)
{
    EventManager manager;
    manager.addAddScoreEventListener([](int, int) {});
    engine::ValueMap partial;
    // Has the score but no effect type. The listener must throw instead of passing on a default,
    // and the exception comes out of dispatch to the sender.
    partial["score"] = 3;
    EXPECT_THROW(EventManager::dispatch(EventManager::EVENT_ADD_SCORE, &partial), std::out_of_range);
    // An event with no payload at all gives the same exception, not an access through a null
    // pointer.
    EXPECT_THROW(EventManager::dispatch(EventManager::EVENT_ADD_SCORE), std::out_of_range);
}

} // namespace

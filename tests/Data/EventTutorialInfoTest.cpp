// Event tutorials: the running event's tutorials taken into working tables, chains and pages, and the
// completed logs per event.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/MapInfo.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "Master/TutorialTextMast.h"

#include <string>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;

// Event "ev": the chain 5 (trigger 3) -> 6 -> 7 (a stage preset); 8 starts a chain of its own. Event "two"
// has two area rows, both running.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"a","mapId":3},
                       {"eventId":"two","eventSubId":1,"index":"a","mapId":5},
                       {"eventId":"two","eventSubId":2,"index":"b","mapId":6}],
  "MastEventTutorial":[{"eventId":"ev","eventTutorialId":5,"type":0,"trigger":3,"stage":1001,"nextId":6},
                       {"eventId":"ev","eventTutorialId":6,"type":0,"trigger":0,"stage":0,"nextId":7},
                       {"eventId":"ev","eventTutorialId":7,"type":1,"trigger":0,"stage":0,"nextId":0},
                       {"eventId":"ev","eventTutorialId":8,"type":0,"trigger":11,"stage":3,"nextId":0},
                       {"eventId":"two","eventTutorialId":9,"type":0,"trigger":1,"stage":1,"nextId":0}],
  "MastEventTutorialText":[{"eventId":"ev","eventTutorialId":5,"seq":1,"text":"hello"},
                           {"eventId":"ev","eventTutorialId":5,"seq":2,"text":"again"},
                           {"eventId":"two","eventTutorialId":9,"seq":1,"text":"two"}],
  "MastEventTutorialStageSet":[{"eventId":"ev","eventTutorialId":7,"gimmickId":1,"leftIndex":2,"rightIndex":3}]
}})";

// Loads the tutorials of two events but no event records, so the working tables are filled only
// after a test has called records and then applyValidEventId.
class EventTutorialInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        // Stops the test before its body if the master is refused, while tutorials is still null.
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        tutorials = EventTutorialInfo::getInstance();
    }

    // The start applies to event "ev" alone. Both sub-events of "two" began a millisecond ago and
    // run in every test that calls this, which gives that event two running area rows.
    void records(int64_t start)
    {
        rapidjson::Document document;
        parse(document, eventList({eventElement("ev", 1, 1, start, nowMs + DAY_MS),
                                   eventElement("two", 1, 1, nowMs - 1, nowMs + DAY_MS),
                                   eventElement("two", 2, 1, nowMs - 1, nowMs + DAY_MS)}));
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(document));
    }

    EventTutorialInfo* tutorials = nullptr;
};

TEST_F(EventTutorialInfoTest, ARunningEventsTutorialsWorkLikeNormalOnes)
{
    // One millisecond is enough, as an event runs once its start lies strictly before now.
    records(nowMs - 1);
    tutorials->applyValidEventId("ev");
    // Trigger and stage must both match: the row of 5 has trigger 3 and stage 1001, so 1002 finds
    // nothing.
    EXPECT_EQ(tutorials->getTutorialMast(3, 1001)->tutorialId, 5);
    EXPECT_EQ(tutorials->getTutorialMast(3, 1002), nullptr);
    // Goes back along the nextId links, from 7 over 6 to 5. No row leads to 8, which is therefore
    // its own start, and an unknown id gives null.
    EXPECT_EQ(tutorials->getStartTutorial(7)->tutorialId, 5);
    EXPECT_EQ(tutorials->getStartTutorial(8)->tutorialId, 8);
    EXPECT_EQ(tutorials->getStartTutorial(99), nullptr);
    EXPECT_EQ(tutorials->getNextTutorial(5)->tutorialId, 6);
    // A nextId of 0 ends the chain.
    EXPECT_EQ(tutorials->getNextTutorial(7), nullptr);
    // Searches forward from 5 over 6 to 7, the tutorial with the stage preset; the chain of 8 ends
    // without one.
    EXPECT_EQ(tutorials->getStagePresetTutorial(5)->tutorialId, 7);
    EXPECT_EQ(tutorials->getStagePresetTutorial(8), nullptr);
    EXPECT_EQ(tutorials->getTutorialTextMast(5, 2)->text, "again");
    EXPECT_EQ(tutorials->getTutorialTextMast(5, 3), nullptr);
    EXPECT_EQ(tutorials->GetTutorialStageSetMast(7)->front()->rightIndex, 3);
    EXPECT_EQ(tutorials->GetTutorialMast(9), nullptr); // another event's tutorial

    // None on the festival map, even where a row matches.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::FEST);
    EXPECT_EQ(tutorials->getTutorialMast(3, 1001), nullptr);
}

TEST_F(EventTutorialInfoTest, OnlyARunningAreaTakesItsEventsTutorialsIn)
{
    records(nowMs); // starts exactly now: not yet
    tutorials->applyValidEventId("ev");
    EXPECT_EQ(tutorials->GetTutorialMast(5), nullptr);
    // An id without area rows is no error and simply leaves the tables empty.
    tutorials->applyValidEventId("none");
    EXPECT_EQ(tutorials->GetTutorialMast(5), nullptr);

    // Every running area row copies the rows again: the tutorial once, every text per row.
    records(nowMs - 1);
    tutorials->applyValidEventId("two");
    EXPECT_NE(tutorials->GetTutorialMast(9), nullptr);
    // Two running area rows times one text row make 2. The lookup by sequence number is not
    // disturbed by the copy.
    EXPECT_EQ(tutorials->GetTutorialTextMast(9)->size(), 2u);
    EXPECT_EQ(tutorials->getTutorialTextMast(9, 1)->text, "two");

    // A master download empties the working tables but keeps the logs.
    tutorials->addPlayerTutorialLog("two", 9);
    rapidjson::Document empty;
    parse(empty, R"({"masterVersion":"2","masterData":{}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(empty));
    EXPECT_EQ(tutorials->GetTutorialMast(9), nullptr);
    EXPECT_TRUE(tutorials->isCompletedTutorial(9, "two"));
}

TEST_F(EventTutorialInfoTest, CompletionIsLoggedAtOnceForThePlaysEvent)
{
    HttpInfo* http = HttpInfo::getInstance();
    // The queue is shared by the whole program; emptied first, it holds just the requests of this
    // test when they are counted.
    http->clearRequestQueue();
    GameData* game = GameManager::getInstance()->getGameData();
    // Without an event id nothing is sent.
    tutorials->reqSetTutorialLog(5);
    EXPECT_TRUE(http->getRequestQueue().empty());

    game->setLastEventId("ev");
    // Does two things in one call: it logs the tutorial locally under the last event id and queues
    // the request. The completion is therefore visible before any reply.
    tutorials->reqSetTutorialLog(5);
    // Without an event id the question is about the play's last event, "ev" here.
    EXPECT_TRUE(tutorials->isCompletedTutorial(5));
    EXPECT_TRUE(tutorials->containTutorialLog(5, "ev"));
    EXPECT_FALSE(tutorials->isCompletedTutorial(5, "two"));
    // Must be fatal, as front() on an empty queue is undefined.
    ASSERT_EQ(http->getRequestQueue().size(), 1u);
    EXPECT_EQ(http->getRequestQueue().front()->path, "/tutorial/setEventTutorialLog");
    // Compared as text, so the order of the members matters as well as their values.
    EXPECT_EQ(http->getRequestQueue().front()->requestJson,
              R"({"eventId":"ev","eventTutorialId":5,"recordType":2})");

    // The log is a plain list and takes the second 5 too, whereas an event without entries has no
    // list at all and gives null.
    tutorials->addPlayerTutorialLog("ev", 5); // ids may repeat
    EXPECT_EQ(tutorials->getPlayerTutorialLog("ev")->size(), 2u);
    EXPECT_EQ(tutorials->getPlayerTutorialLog("two"), nullptr);
}

TEST_F(EventTutorialInfoTest, TheLogListAppendsEachIdToItsEventsLogAndAMalformedOneChangesNothing)
{
    // The refused replies come first because the logs carry over from one to the next. In the
    // first, the valid 5 stands before the wrongly typed "6" and must still not be logged; the
    // second lacks its event id.
    const std::pair<const char*, bool> replies[] = {
        {R"({"eventTutorialLogList":[{"eventId":"ev","eventTutorialIdList":[5,"6"]}]})", false},
        {R"({"eventTutorialLogList":[{"eventTutorialIdList":[5]}]})", false},
        {R"({"eventTutorialLogList":[{"eventId":"ev","eventTutorialIdList":[5,6]},)"
         R"({"eventId":"two","eventTutorialIdList":[9]}]})",
         true},
    };
    for (const auto& [json, read] : replies) {
        SCOPED_TRACE(json);
        rapidjson::Document reply;
        parse(reply, json);
        EXPECT_EQ(tutorials->addPlayerTutorialLogFromJson(reply), read);
        // The same flag serves twice: tutorial 5 is completed exactly when the reply was read.
        EXPECT_EQ(tutorials->isCompletedTutorial(5, "ev"), read);
    }
    EXPECT_TRUE(tutorials->isCompletedTutorial(6, "ev"));
    EXPECT_TRUE(tutorials->isCompletedTutorial(9, "two"));
    // Ids are kept per event, so the 9 logged for "two" says nothing about "ev".
    EXPECT_FALSE(tutorials->isCompletedTutorial(9, "ev"));
}

} // namespace

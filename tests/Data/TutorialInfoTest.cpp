// Tutorial chains, texts and the completed log.

#include "DataTestBase.h"

#include "Data/TutorialInfo.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialTextMast.h"

namespace {

using datatest::DataTestBase;

// Checks how TutorialInfo walks chains of tutorials, finds text pages and keeps the log of
// completed ones. SetUp loads the shared master before taking the holder, and the cycle test then
// sets a master of its own. The log is filled from both sides: by a request the game queues and by
// a list in a reply.
class TutorialInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        loadMaster();
        tutorials = TutorialInfo::getInstance();
    }
    TutorialInfo* tutorials = nullptr;
};

TEST_F(TutorialInfoTest, ChainsAndPages)
{
    EXPECT_EQ(tutorials->getTutorialMast(2, 101)->tutorialId, 11);
    EXPECT_EQ(tutorials->getTutorialMast(3, 101), nullptr);
    EXPECT_EQ(tutorials->getStartTutorial(11)->tutorialId, 11);
    // Tutorial 11 leads to 12, so the start is found by going back along the chain: 12 gives 11,
    // and 11, with nothing before it, gives itself.
    EXPECT_EQ(tutorials->getStartTutorial(12)->tutorialId, 11);
    EXPECT_EQ(tutorials->getStartTutorial(99), nullptr);
    EXPECT_EQ(tutorials->getNextTutorial(11)->tutorialId, 12);
    EXPECT_EQ(tutorials->getNextTutorial(12), nullptr);
    // Goes forward from 11 to 12, the tutorial that has a stage set row.
    EXPECT_EQ(tutorials->getStagePresetTutorial(11)->tutorialId, 12);
    EXPECT_EQ(tutorials->getTutorialTextMast(11, 2)->text, "Well done");
    EXPECT_EQ(tutorials->getTutorialTextMast(11, 3), nullptr);
    EXPECT_EQ(tutorials->getTutorialTextMast(12, 1), nullptr);
    EXPECT_NE(tutorials->GetTutorialStageSetMast(12), nullptr);
    EXPECT_NE(tutorials->GetTutorialSendGardeningMaterialMast(31), nullptr);
}

TEST_F(TutorialInfoTest, CyclicChainEnds)
{
    rapidjson::Document cycle;
    // 1 leads to 2 and 2 back to 1, so neither has a start. Both walks must notice this and return
    // null; without a stop they would never end.
    parse(cycle, R"({"masterData": {"MastTutorial": [
        {"tutorialId": 1, "type": 0, "trigger": 0, "nextId": 2},
        {"tutorialId": 2, "type": 0, "trigger": 0, "nextId": 1}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(cycle));
    EXPECT_EQ(tutorials->getStartTutorial(1), nullptr);
    EXPECT_EQ(tutorials->getStagePresetTutorial(1), nullptr);
}

TEST_F(TutorialInfoTest, CompletedBeforeTheServerReplies)
{
    // Empties the queue so that the single request counted below is the one from
    // reqSetTutorialLog().
    HttpInfo::getInstance()->clearRequestQueue();
    tutorials->reqSetTutorialLog(11);
    // No reply has been handled yet: the id is logged as soon as the request is made.
    EXPECT_TRUE(tutorials->isCompletedTutorial(11));
    EXPECT_FALSE(tutorials->isCompletedTutorial(12));
    ASSERT_EQ(HttpInfo::getInstance()->getRequestQueue().size(), 1u);
    EXPECT_EQ(HttpInfo::getInstance()->getRequestQueue().front()->path, "/tutorial/setTutorialLog");
    // Compared as text, so the order of the keys matters as well as their values.
    EXPECT_EQ(HttpInfo::getInstance()->getRequestQueue().front()->requestJson,
              R"({"tutorialId":11,"recordType":2})");
    EXPECT_FALSE(HttpInfo::getInstance()->getRequestQueue().front()->showLoading);
}

TEST_F(TutorialInfoTest, TheLogListAppendsTheIdsNotYetLoggedAndAMalformedOneChangesNothing)
{
    tutorials->addPlayerTutorialLog(7);
    // The flag is the expected return value. A wrong type, even in one element, is refused, while
    // a reply without the key is accepted and adds nothing.
    const std::pair<const char*, bool> replies[] = {
        {R"({"tutorialLogList":[5,"6"]})", false},
        {R"({"tutorialLogList":{"id":5}})", false},
        {R"({"other":1})", true},
        {R"({"tutorialLogList":[5,7,9]})", true},
    };
    for (const auto& [json, read] : replies) {
        SCOPED_TRACE(json);
        rapidjson::Document reply;
        parse(reply, json);
        EXPECT_EQ(tutorials->addPlayerTutorialLogFromJson(reply), read);
    }
    // 7 keeps its place from before the replies; 5 and 9 follow in the order of the list.
    EXPECT_EQ(tutorials->getPlayerTutorialLog(), (std::vector<int>{7, 5, 9})) << "7 is not logged twice";
}

} // namespace

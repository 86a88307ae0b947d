/*
 * Drives the beginner mission dialog against a local game server, using chains of missions that
 * share a mission type. Progress goes through the same JSON form both when a test plants it and
 * when the server replies to a claim, so one helper builds both. The dialog turns that progress
 * into rows held in static state, and a claim's reply replaces the progress and rebuilds them. The
 * tests check how chains are split into rows, which dialogs stand between a tap and its request,
 * and where each mission type leads. Dialogs opened on top must be answered in turn, because their
 * result decides whether anything is sent or followed.
 */
#include "Dialog/MissionDialogFixture.h"

#include "Core/EventName.h"
#include "Data/BeginnerMissionInfo.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Mission/BeginnerMissionDialog.h"
#include "Dialog/Option/OptionBeginnerTutorialPageDialog.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Master/BeginnerMissionMast.h"
#include "UI/CommonDialog.h"
#include "support/DialogAnswer.h"

#include "engine/RefPtr.h"

#include <tuple>

namespace dialogtest {
namespace {

// Chain 100: 11 (target 1, 100 coins, guide page 12), 12 (3: 5 bonus rubies and a gachapo),
// 13 (5: character 3); chain 1201: 21 (1: item 301), 22 (2: 3 rubies); 31 (type 9407, target 1: a timed clover).
const char* const BEGINNER_MASTER = R"({
"MastBeginnerMission":[
 {"beginnerMissionId":11,"missionText":"Clear one","tutorialImageName":"12","missionType":100,"count":1},
 {"beginnerMissionId":12,"missionText":"Clear three","tutorialImageName":"12","missionType":100,"count":3},
 {"beginnerMissionId":13,"missionText":"Clear five","tutorialImageName":"12","missionType":100,"count":5},
 {"beginnerMissionId":21,"missionText":"Draw","tutorialImageName":"0","missionType":1201,"count":1},
 {"beginnerMissionId":22,"missionText":"Draw twice","tutorialImageName":"","missionType":1201,"count":2},
 {"beginnerMissionId":31,"missionText":"Find a friend","tutorialImageName":"7","missionType":9407,"count":1}
],
"MastBeginnerMissionReward":[
 {"beginnerMissionId":11,"commodityId":511,"paramId":0,"amount":100},
 {"beginnerMissionId":12,"commodityId":512,"paramId":0,"amount":5},
 {"beginnerMissionId":12,"commodityId":503,"paramId":0,"amount":1},
 {"beginnerMissionId":13,"commodityId":801,"paramId":3,"amount":1},
 {"beginnerMissionId":21,"commodityId":301,"paramId":0,"amount":1},
 {"beginnerMissionId":22,"commodityId":502,"paramId":0,"amount":3},
 {"beginnerMissionId":31,"commodityId":110,"paramId":0,"amount":1}
]
})";

/// A "beginnerMissionProgress" reply of (id, count, received) entries.
std::string progressReply(const std::vector<std::tuple<int, int, int>>& entries)
{
    // Entries are joined with a comma before each one but the first, so an empty list still gives
    // valid JSON with an empty array. The claim that ends the beginner missions uses that form.
    std::string json = R"({"beginnerMissionProgress":[)";
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [id, count, received] = entries[i];
        json += (i ? "," : "") + std::string(R"({"beginnerMissionId":)") + std::to_string(id) +
                R"(,"currentCount":)" + std::to_string(count) + R"(,"isReceivedReward":)" +
                std::to_string(received) + R"(,"isJustAchieved":0})";
    }
    return json + "]}";
}

// Mission 12 is the only claimable one, at 3 of 3 and not received. 13 has the same count of 3 but
// needs 5, 31 stands at 0 of 1, and 11, 21 and 22 are received.
const std::vector<std::tuple<int, int, int>> START = {{11, 1, 1}, {12, 3, 0}, {13, 3, 0},
                                                      {21, 2, 1}, {22, 2, 1}, {31, 0, 0}};

// Gives every test the same start: one claimable mission, one chain partly done, one chain fully
// received and one untouched mission. Tests that need another state plant it themselves and then
// have the dialog rebuild its list.
class BeginnerMissionDialogTest : public MissionDialogTest
{
  protected:
    void SetUp() override
    {
        MissionDialogTest::SetUp();
        loadMaster(BEGINNER_MASTER);
        setProgress(START);
        // This reply repeats the starting progress with one change, 12 now received, so a claim
        // that applies it leaves nothing claimable. It holds no reward amounts.
        server.on("/mission/beginner/getReward", pomuserver::Reply(progressReply({{11, 1, 1}, {12, 3, 1}, {13, 3, 0},
                                                                                   {21, 2, 1}, {22, 2, 1}, {31, 0, 0}})));
    }
    // Feeds progress through the same JSON reader interface as a reply would use. The target is a
    // shared singleton, so planted values outlast a single dialog, and the set-up plants the start
    // again for each test. An open dialog needs setListData afterwards to show the change.
    static void setProgress(const std::vector<std::tuple<int, int, int>>& entries)
    {
        rapidjson::Document reply;
        reply.Parse(progressReply(entries).c_str());
        BeginnerMissionInfo::getInstance()->setBeginnerMissionProgressFromJson(reply);
    }
    /// The mission ids of each row, and the one each shows.
    static std::vector<std::vector<int>> rowIds()
    {
        std::vector<std::vector<int>> out;
        for (const BeginnerMissionDialog::Row& row : BeginnerMissionDialog::getRows()) {
            std::vector<int> ids;
            for (const auto& entry : row)
                ids.push_back(entry.mast->beginnerMissionId);
            out.push_back(ids);
        }
        return out;
    }
    // Gives the id of the mission a row displays, which in a shared row is one of several. 0 means
    // the row has no shown entry.
    static int shownId(size_t row)
    {
        const BeginnerMissionDialog::Entry* entry = BeginnerMissionDialog::getShownEntry(row);
        return entry ? entry->mast->beginnerMissionId : 0;
    }
    // The claim-all button sits in this nested player and not in a list row, so taps on it go
    // through here.
    static AnimationPlayer* getAll(BeginnerMissionDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), "dlg_pomu_challenge_dlg_pomucha_1");
    }
};

// Checks the row split and then the parts drawn for a claimable, an unfinished and a finished row.
// Mission 12 leaves its chain for a row of its own on top, while 11 and 13 stay together.
TEST_F(BeginnerMissionDialogTest, EveryClaimableMissionHasARowOfItsOwnAndTheRestOfAChainShares)
{
    auto* dialog = open(BeginnerMissionDialog::create());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rowIds(), (std::vector<std::vector<int>>{{12}, {11, 13}, {21, 22}, {31}}));
    // Row 1 shows 13 because 11 is already received, and row 2 shows 22, the last of a chain with
    // nothing left to claim.
    EXPECT_EQ((std::vector<int>{shownId(0), shownId(1), shownId(2), shownId(3)}), (std::vector<int>{12, 13, 22, 31}));

    AnimationPlayer* achieved = row(dialog, 0);
    EXPECT_TRUE(visible(achieved, "button_all_get_1"));
    EXPECT_FALSE(visible(achieved, "ui_pomuchallenge_img_none"));
    EXPECT_EQ(label(achieved, "ui_systemfont_2"), "3/3");
    EXPECT_TRUE(visible(achieved, "ui_gift_2"));
    EXPECT_FALSE(visible(achieved, "ui_gift_3")) << "two reward rows, two slots";
    // The clear badge marks a reward slot of a mission that has reached its target; the unfinished
    // character mission below has none.
    EXPECT_TRUE(visible(nested(achieved, "ui_gift_2"), "ui_badge_clear"));
    // The first reward row of mission 12 is commodity 512, drawn with the ruby icon.
    EXPECT_EQ(icon(nested(nested(achieved, "ui_gift_1"), "layout_set_gift_set_gift_3"), "ui_gifticon_dummy"),
              "ui_gifticon_ruby");

    AnimationPlayer* chain = row(dialog, 1);
    EXPECT_FALSE(visible(chain, "button_all_get_1"));
    EXPECT_TRUE(visible(chain, "ui_pomuchallenge_img_none")) << "the chain's next mission, not achieved";
    EXPECT_EQ(label(chain, "ui_systemfont_1"), "Clear five");
    // Row 1 shows mission 13, whose reward is character 3, so the ordinary gift layout in the slot
    // has to be hidden.
    AnimationPlayer* characterSlot = nested(chain, "ui_gift_1");
    EXPECT_FALSE(visible(characterSlot, "layout_set_gift_set_gift_3")) << "a character draws in its own gift part";
    EXPECT_FALSE(visible(characterSlot, "ui_badge_clear"));
    AnimationPlayer* done = row(dialog, 2);
    EXPECT_TRUE(visible(done, "ui_pomuchallenge_img_done")) << "a chain all received shows its last mission";
    EXPECT_FALSE(visible(done, "button_pomu_challenge_tuto_1")) << "no guide page";
    EXPECT_TRUE(visible(chain, "button_pomu_challenge_tuto_1"));
}

// Runs cancel, claim-all, refusal and a final single claim in one dialog. Request counts carry
// over from step to step: 0 after the cancel, 1 after the claim-all and still 1 after the refusal,
// so the last claim is the second request.
TEST_F(BeginnerMissionDialogTest, ClaimsSingleAndAllGoThroughTheirDialogsAndTheLastOneEndsTheList)
{
    // Both balances start at zero, so the 5 free rubies and 1 gacha point found later are exactly
    // the two rewards of mission 12.
    me()->setRuby(0, 0, 0);
    me()->setGachaPoint(0);
    std::vector<int> codes;
    auto* dialog = open(BeginnerMissionDialog::create(), &codes);
    ASSERT_NE(dialog, nullptr);
    // Claim-all: the question first; cancel sends nothing.
    tap(getAll(dialog), "button_all_get_all");
    auto* ask = pomutest::frontDialog<GiftAskGetAllDialog>(dialog);
    ASSERT_NE(ask, nullptr);
    pomutest::answerDialog(ask, E_RESULT_CANCEL);
    // Checked before the button is tapped again, as the later request would hide one sent by
    // mistake here.
    EXPECT_EQ(server.requestCount("/mission/beginner/getReward"), 0u);
    tap(getAll(dialog), "button_all_get_all");
    pomutest::answerDialog(pomutest::frontDialog<GiftAskGetAllDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(waitForReply("/mission/beginner/getReward"));
    EXPECT_EQ(sentIds("/mission/beginner/getReward", "missionIdList"), std::vector<int>{12});
    EXPECT_EQ(me()->getFreeRuby(), 5);
    auto* list = pomutest::frontDialog<RewardGetListDialog>(dialog);
    ASSERT_NE(list, nullptr);
    // One mission was claimed, yet the list has two rows, because it shows one row per reward.
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[1].getCommodityId(), 503);
    EXPECT_EQ(me()->getGachaPoint(), 1);
    // With 12 received it no longer needs its own row and falls back into chain 100 between 11 and
    // 13.
    EXPECT_EQ(rowIds(), (std::vector<std::vector<int>>{{11, 12, 13}, {21, 22}, {31}})) << "rebuilt from the reply";
    pomutest::answerDialog(list, E_RESULT_OK);

    // Nothing claimable: the refusal, and nothing sent.
    tap(getAll(dialog), "button_all_get_all");
    auto* refusal = pomutest::frontDialog<GiftFailGetAllDialog>(dialog);
    ASSERT_NE(refusal, nullptr);
    pomutest::answerDialog(refusal, E_RESULT_OK);
    EXPECT_EQ(server.requestCount("/mission/beginner/getReward"), 1u);

    // The last mission: a single claim whose reply leaves no progress ends the beginner missions.
    setProgress({{31, 1, 0}});
    // The planted progress reaches the open dialog only through this rebuild; mission 31 is then
    // the sole row, at index 0, which the tap below relies on.
    dialog->setListData(true);
    // The reply is exchanged before the tap so that this claim, unlike the first, comes back with
    // an empty progress list.
    server.on("/mission/beginner/getReward", pomuserver::Reply(progressReply({})));
    tapRow(dialog, 0, "button_all_get_1");
    // The reward of mission 31 is commodity 110. The request goes out only after this question is
    // answered with OK.
    auto* endless = pomutest::frontDialog<GiftGetCloverEndlessAskDialog>(dialog);
    ASSERT_NE(endless, nullptr) << "a timed clover asks first";
    pomutest::answerDialog(endless, E_RESULT_OK);
    ASSERT_TRUE(waitForReply("/mission/beginner/getReward", 2));
    EXPECT_EQ(sentIds("/mission/beginner/getReward", "missionIdList"), std::vector<int>{31});
    // The completion message and the reward dialog are open together, so each is looked up by its
    // type.
    auto* message = pomutest::frontDialog<CommonDialog>(dialog);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "LS_MSG_COMPLETED");
    EXPECT_NE(pomutest::frontDialog<RewardGetDialog>(dialog), nullptr) << "the reward shows too";
    pomutest::answerDialog(message, E_RESULT_OK);
    // Answering the completion message is enough to close the mission dialog itself; the test
    // never closes it.
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

// First calls goToMission directly for a range of types, then reaches the same path through the
// guide page of a row. Stage and friend search types close the dialog with the cancel result, the
// book and gacha types leave it open, and type 5 fires no event at all.
TEST_F(BeginnerMissionDialogTest, GoToMissionLeadsEachTypeToItsPlaceAndTheGuidePageLeadsOnItsOK)
{
    struct Case
    {
        int missionType;
        const char* event;
        bool closes;
    };
    const Case cases[] = {
        {100, EventName::EVENT_OPEN_STAGE_INFO, true},           {9402, EventName::EVENT_OPEN_STAGE_INFO, true},
        {820, EventName::EVENT_CLOSE_MAP_AND_OPEN_BOOK, false},  {9406, EventName::EVENT_CLOSE_MAP_AND_OPEN_BOOK, false},
        {1202, EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA, false}, {9407, EventName::EVENT_OPEN_FRIEND_SEARCH, true},
        {5, nullptr, false},
    };
    // All four destinations are captured in every case, so an extra or wrong event shows up as
    // well as a missing one.
    const std::vector<std::string> leads = {EventName::EVENT_OPEN_STAGE_INFO, EventName::EVENT_CLOSE_MAP_AND_OPEN_BOOK,
                                            EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA, EventName::EVENT_OPEN_FRIEND_SEARCH};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missionType);
        std::vector<int> codes;
        auto* dialog = open(BeginnerMissionDialog::create(), &codes);
        ASSERT_NE(dialog, nullptr);
        // The reference keeps the dialog alive after it closes, since getParent is still read once
        // it has left the scene.
        engine::RefPtr<BeginnerMissionDialog> keep(dialog);
        et::CustomEventCapture events(leads);
        dialog->goToMission(c.missionType);
        // The type is stored for every case, including type 5, which leads nowhere.
        EXPECT_EQ(GameManager::getInstance()->getBeginnerMissionType(), c.missionType);
        EXPECT_EQ(names(events), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        // Closing takes some frames, so the parent is checked only after these have passed.
        et::stepFrames(15);
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes);
        if (c.closes) {
            EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
        } else {
            // Cases that leave the dialog open close it here, so the next case starts without it.
            dialog->close(E_RESULT_CANCEL);
        }
        ASSERT_TRUE(waitClosed(dialog));
    }

    // The guide: the mission's help page, and its OK leads to the mission's place.
    std::vector<int> codes;
    // The starting progress still applies here, so row 1 shows mission 13, with type 100 and guide
    // page 12.
    auto* dialog = open(BeginnerMissionDialog::create(), &codes);
    ASSERT_NE(dialog, nullptr);
    et::CustomEventCapture events(leads);
    tapRow(dialog, 1, "button_pomu_challenge_tuto_1");
    auto* page = pomutest::frontDialog<OptionTutorialPageDialog>(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPage(), 12);
    EXPECT_NE(dynamic_cast<OptionBeginnerTutorialPageDialog*>(page), nullptr) << "the page with its challenge button";
    // The first pass cancels and the second confirms under the same capture, so the final count of
    // 1 comes from the OK alone.
    pomutest::answerDialog(page, E_RESULT_CANCEL);
    EXPECT_EQ(events.count(EventName::EVENT_OPEN_STAGE_INFO), 0) << "a page closed otherwise leads nowhere";
    tapRow(dialog, 1, "button_pomu_challenge_tuto_1");
    pomutest::answerDialog(pomutest::frontDialog<OptionTutorialPageDialog>(dialog), E_RESULT_OK);
    EXPECT_EQ(events.count(EventName::EVENT_OPEN_STAGE_INFO), 1);
    // Type 100 leads to a stage, so the mission dialog closes here just as it did for that type in
    // the table above.
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

} // namespace
} // namespace dialogtest

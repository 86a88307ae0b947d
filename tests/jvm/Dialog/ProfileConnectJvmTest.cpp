// The account link against the sign-in stand-in of the Java layer and the local game server: the link
// screen driven by taps through every road of its state machine, one table row a road; each row gives
// the requests sent, the marker files left, the last message and where the game goes.

#include "Dialog/Account/DeleteAccountDialog.h"
#include "Dialog/Profile/ProfileConnectAttentionDialog.h"
#include "Dialog/Profile/ProfileConnectDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileSelectConfirmDialog.h"
#include "Dialog/Profile/ProfileSelectDialog.h"

#include "DialogServerJvmFixture.h"
#include "App/BaseScene.h"
#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/AccountProject.h"
#include "support/PartTouch.h"

#include <filesystem>
#include <optional>

namespace {

using pomutest::ACTIVITY;
using pomutest::stepUntil;
namespace et = engine::testing;

// Drives the link screen by taps. A test prepares the Java and server answers, opens the screen,
// plays the sign-in with answerSignIn, lets settle drain the requests, then compares markers,
// stored key and messages.
class ProfileConnectJvmTest : public pomutest::DialogServerJvmTest
{
  protected:
    void SetUp() override
    {
        DialogServerJvmTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // lines below would run with no JVM and no scene.
        if (IsSkipped())
            return;
        writeProject("ui_menu_frienddata", pomutest::accountPacks());
        // The version held and the version the server answers are both v1, so a road that has to
        // log in first goes from getMasterVersion straight on to login.
        GameManager::getInstance()->setMasterVersion("v1");
        server.on("/master/getMasterVersion", pomuserver::Reply(R"({"masterVersion":"v1"})"));
        server.on("/login/login",
                  pomuserver::Reply(R"({"token":"T-login","playerId":"P-1","playerData":{"playerId":"P-1"}})"));
        server.on("/login/unlinkProvider", pomuserver::Reply(R"({"token":"T-unlinked"})"));
    }

    /// The markers present in the writable directory, in a fixed order.
    [[nodiscard]] static std::vector<std::string> markers()
    {
        // The fixed order lets a test compare the result with a plain vector, and an unexpected
        // extra marker fails the comparison as well as a missing one.
        std::vector<std::string> out;
        for (const char* name : {"linking", "unlinking", "applelinking"})
            if (std::filesystem::exists(engine::FileUtils::getInstance()->getWritablePath() + name))
                out.push_back(name);
        return out;
    }
    /// Answers the Google sign-in the screen started, as the Java layer does: signed in with the token, or
    /// cancelled with an empty one.
    void answerSignIn(const std::string& token)
    {
        // The flag and the token are set before the callback fires, so code that asks Java while
        // handling the event already sees the new state. An empty token gives a signed-out flag.
        setFlag("isLoggedIn_OAuth", !token.empty());
        setText("getAccessToken_OAuth", token);
        JniHelper::callStaticVoidMethod(ACTIVITY, "fireLoginCallback", token);
        // The login event waits in the main-thread queue, so one frame is needed before the screen
        // can react to it.
        et::stepFrames(1);
    }
    static AnimationPlayer* layoutOf(BaseDialog* dialog, const std::string& part)
    {
        return dialog ? pomutest::nestedPlayer(dialog->getMainPlayer(), part) : nullptr;
    }
    /// Every call the Java layer saw since the last clear of seenCalls.
    const std::string& javaCalls()
    {
        // Reading the calls empties Java's record, so a condition polled every frame would lose
        // what an earlier poll took. Collecting them here keeps a call findable later. A newline
        // is added even when nothing new came, so search this text for a call rather than compare
        // it whole.
        seenCalls += calls() + "\n";
        return seenCalls;
    }
    std::string seenCalls;

    /// Lets the closing dialogs end and the requests they send be answered, until nothing moves.
    static void settle()
    {
        // One idle moment is not enough: a dialog may send its next request only after its closing
        // animation. Three rounds, each waiting for an idle client and then running 30 frames,
        // give at least 90 frames for such followers. A stopped client also counts as idle,
        // because its queue need not drain.
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(stepUntil([] {
                HttpInfo* client = HttpInfo::getInstance();
                return client->isStopped() || (client->getRequestQueue().empty() && !client->getRequestInFlight());
            }));
            et::stepFrames(30);
        }
    }
    /// After a road that left for the title: the test's scene runs again.
    void backToTheTestScene()
    {
        // The title has to be running before it is replaced, or its own scene change could still
        // come after ours. The fixture's reference keeps the test scene alive meanwhile, so the
        // same object can run again.
        ASSERT_TRUE(stepUntil([] {
            BaseScene* running = BaseScene::getRunningBaseScene();
            return running && std::string(running->getSceneName()) == "TitleScene";
        }));
        engine::Director::getInstance()->replaceScene(scene.get());
        ASSERT_TRUE(stepUntil([this] { return engine::Director::getInstance()->getRunningScene() == scene.get(); }));
    }
    template <typename T> T* waitFor()
    {
        T* found = nullptr;
        // The condition stores the dialog as it looks for it. After a timeout the result is null
        // if none opened, but a dialog that opened and never took taps is still returned, with the
        // failure already recorded.
        EXPECT_TRUE(stepUntil([&] { return (found = pomutest::openDialogIn<T>(dialogLayer)) && found->isTapable(); }))
            << typeid(T).name();
        return found;
    }
};

// All rows run inside one test, so SetUp and its fresh directory serve them together. Each row
// therefore sets the stored key, token, sign-in state and server answers again before it opens the
// screen.
TEST_F(ProfileConnectJvmTest, EachRoadOfTheLinkGivesItsRequestsMarkersAndLastMessage)
{
    // What is tapped when the server reports another save: OLD takes the provider's save, CURRENT
    // this device's, CLOSE leaves the choice. NONE means that no choice dialog is expected.
    enum class Choice { NONE, OLD, CURRENT, CLOSE };
    constexpr int NONE = 0;
    constexpr int GOOGLE = 2;
    constexpr int APPLE = 3;
    struct Case
    {
        const char* name;
        /// The user key stored before (empty: none).
        std::string storedKey;
        /// The link held before: none, Google signed in, or the Apple marker.
        int linkedKind;
        /// A login token held (else the screen logs in first).
        bool session;
        /// Connect Google (else disconnect).
        bool connect;
        /// The warning's answer while a link is held (0 OK, 1 cancel).
        int warning;
        /// The sign-in's token (empty: cancelled); nullopt: no sign-in comes.
        std::optional<std::string> token;
        // The linkResult the server answers to linkProvider. In the rows, 1 completes the link and
        // 2 brings up the choice between two saves, so 2 always goes with a choice other than
        // NONE.
        int linkResult;
        Choice choice;
        /// The key the forced link answers.
        std::string forcedKey;

        // The exact paths in order, from before the screen opens until the road settles, taken
        // before the last message is answered. Requests sent after that answer are not compared.
        std::vector<std::string> requests;
        // Read after the last message is answered and the road has settled again, unlike the
        // requests.
        std::vector<std::string> markersAfter;
        /// The last message's key, empty for none.
        std::string lastMessage;
        bool toTitle;
        std::string storedKeyAfter;
        /// Whether Google was signed out on the way.
        bool signedOut;
        /// Whether the screen shows the Google link at the end.
        bool googleAfter;
    };
    // The three request lists that several rows share; roads with a login or an unlink in between
    // spell out their own.
    const std::vector<std::string> handshake = {"/handshake/handshake"};
    const std::vector<std::string> link = {"/handshake/handshake", "/login/linkProvider"};
    const std::vector<std::string> forced = {"/handshake/handshake", "/login/linkProvider", "/login/linkProviderForce"};
    const Case cases[] = {
        {"no stored key: the sign-in is kept for the next login", "", NONE, true, true, 0, "tok", 1, Choice::NONE, "",
         handshake, {}, "", false, "", false, true},
        {"sign-in cancelled", "UK-1", NONE, true, true, 0, "", 1, Choice::NONE, "", handshake, {}, "", false, "UK-1",
         false, false},
        {"linked", "UK-1", NONE, true, true, 0, "tok", 1, Choice::NONE, "", link, {}, "", false, "UK-1", false, true},
        {"no session: the login comes first", "UK-1", NONE, false, true, 0, "tok", 1, Choice::NONE, "",
         {"/handshake/handshake", "/master/getMasterVersion", "/login/login", "/login/linkProvider"}, {}, "", false,
         "UK-1", false, true},
        {"other save: this device's, the same key", "UK-1", NONE, true, true, 0, "tok", 2, Choice::CURRENT, "UK-1",
         forced, {}, "LS_MSG_COMPLETE_DATA_LINK", false, "UK-1", false, true},
        {"other save: the choice closed", "UK-1", NONE, true, true, 0, "tok", 2, Choice::CLOSE, "", link, {}, "", false,
         "UK-1", true, false},
        {"another link held: the old link ends first", "UK-1", APPLE, true, true, 0, "tok", 1, Choice::NONE, "",
         {"/handshake/handshake", "/login/unlinkProvider", "/login/linkProvider"}, {}, "", false, "UK-1", false, true},
        {"another link held: the warning cancelled", "UK-1", APPLE, true, true, 1, std::nullopt, 1, Choice::NONE, "",
         handshake, {"applelinking"}, "", false, "UK-1", false, false},
        {"no stored key, another link held: it ends without a request", "", APPLE, true, true, 0, "tok", 1,
         Choice::NONE, "", handshake, {}, "", false, "", false, true},
        {"disconnect", "UK-1", GOOGLE, true, false, 0, std::nullopt, 1, Choice::NONE, "",
         {"/handshake/handshake", "/login/unlinkProvider"}, {}, "LS_MSG_DISCONNECT_DATA", false, "UK-1", true, false},
        {"disconnect without a stored key", "", GOOGLE, true, false, 0, std::nullopt, 1, Choice::NONE, "", {}, {},
         "LS_MSG_DISCONNECT_DATA", false, "", true, false},
        {"other save: the provider's, a new key", "UK-1", NONE, true, true, 0, "tok", 2, Choice::OLD, "UK-old", forced,
         {}, "LS_MSG_OVERWRITE_DATA_LINK", true, "UK-old", false, true},
        {"other save: this device's, yet a new key", "UK-1", NONE, true, true, 0, "tok", 2, Choice::CURRENT, "UK-9",
         forced, {}, "LS_MSG_OVERWRITE_DATA_LINK", true, "UK-9", false, true},
        {"other save: a forced link answered without a key keeps the stored one", "UK-1", NONE, true, true, 0, "tok", 2,
         Choice::OLD, "", forced, {"linking"}, "LS_MSG_SERVER_ERROR", true, "UK-1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager* manager = GameManager::getInstance();
        // The stored key outlives a row, so it is dropped first. A row with an empty key would
        // otherwise start with UK-1 from the row before and send a link request it should not.
        GameManager::deletePlayer();
        if (!c.storedKey.empty())
            GameManager::saveUserKey(c.storedKey);
        manager->setUserKey(c.storedKey);
        // Without a valid token the screen has to log in before it can link, which is where the
        // extra getMasterVersion and login requests of that row come from.
        manager->setToken(c.session ? "T-1" : GameManager::TOKEN_INVALID);
        manager->setLoginResultCode(0);
        setFlag("isLoggedIn_OAuth", c.linkedKind == GOOGLE);
        setText("getAccessToken_OAuth", c.linkedKind == GOOGLE ? "tok-old" : "");
        // Removed before the flag is set again below, because the row with the cancelled warning
        // leaves this marker behind on purpose.
        std::filesystem::remove(engine::FileUtils::getInstance()->getWritablePath() + "applelinking");
        if (c.linkedKind == APPLE)
            PlayerData::setApplelinkingFlag();
        // Set per row, since linkResult differs. The numbers of the two saves are chosen to be
        // distinct, coin 7 against 500, so the checks below can tell which save a dialog draws.
        server.on("/login/linkProvider",
                  pomuserver::Reply(R"({"token":"T-2","linkResult":)" + std::to_string(c.linkResult) +
                                    R"(,"oldPlayerInfo":{"userKey":"UK-old","userName":"old","coin":7,"ruby":8,)"
                                    R"("totalLoginDays":30,"stageId":1,"stageFlagCount":2,"stageGreatFlagCount":1,)"
                                    R"("stageRainbowFlagCount":1},"playerInfo":{"userName":"me","coin":500}})"));
        server.on("/login/linkProviderForce",
                  pomuserver::Reply(R"({"token":"T-3","playerId":"P-1","userKey":")" + c.forcedKey + R"("})"));
        // Clears what the previous row left on the server and in the Java record, so the
        // comparisons at the end cover this row alone.
        server.clearRecords();
        calls();
        seenCalls.clear();
        // The count keeps growing from row to row, so the check at the end uses the difference.
        const int titles = manager->getGoToTitleCount();

        ProfileConnectDialog* screen = show(ProfileConnectDialog::create());
        ASSERT_NE(screen, nullptr);
        AnimationPlayer* buttons = layoutOf(screen, ProfileConnectDialog::LAYOUT);
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(pomutest::partVisible(buttons, ProfileConnectDialog::UNCONNECT_GOOGLE), c.linkedKind == GOOGLE);
        EXPECT_EQ(buttons->spriteOfPart(ProfileConnectDialog::CONNECT_GOOGLE)->isEnabledButton(),
                  c.linkedKind != GOOGLE)
            << "a held Google link takes no second one";
        EXPECT_FALSE(pomutest::partVisible(buttons, ProfileConnectDialog::CONNECT_APPLE)) << "no Apple on Android";
        EXPECT_FALSE(pomutest::partVisible(buttons, ProfileConnectDialog::UNCONNECT_APPLE));
        // Opening the screen makes Java calls of its own. Dropping them here means that a login or
        // logout found later was caused by the taps.
        calls();
        seenCalls.clear();

        if (c.connect) {
            pomutest::tapPart(buttons, ProfileConnectDialog::CONNECT_GOOGLE);
            // Only a held link brings the warning. In the connecting rows this is the Apple
            // marker, as the Google button is disabled while Google is linked.
            if (c.linkedKind != NONE) {
                auto* warning = waitFor<ProfileConnectAttentionDialog>();
                ASSERT_NE(warning, nullptr);
                pomutest::tapPart(layoutOf(warning, "dlg_connect_attention"),
                                  c.warning == 0 ? "button_common_ok_1" : "button_common_cancel_1");
            }
            // An empty token still enters here, because the sign-in starts and is then cancelled.
            // Only nullopt skips it, as in the row whose warning is cancelled.
            if (c.token) {
                ASSERT_TRUE(stepUntil([this] { return javaCalls().find("login_OAuth()") != std::string::npos; }))
                    << "the sign-in starts";
                // The marker is written before the sign-in is answered. In the Apple rows the
                // comparison also proves that the old link's marker is already gone by now.
                EXPECT_EQ(markers(), std::vector<std::string>{"linking"}) << "during the sign-in";
                answerSignIn(*c.token);
            }
            if (c.choice != Choice::NONE) {
                auto* choice = waitFor<ProfileSelectDialog>();
                ASSERT_NE(choice, nullptr);
                AnimationPlayer* saves = layoutOf(choice, "dlg_data_google");
                // Both saves drawn: the provider's beside its button, this device's as the first.
                AnimationPlayer* old = pomutest::nestedPlayer(saves, "set_connect_data_2");
                EXPECT_EQ(pomutest::partLabels(old, "systemfont_coin"), std::vector<std::string>{"7"});
                EXPECT_EQ(pomutest::partLabels(old, "systemfont_ruby"), std::vector<std::string>{"8"});
                EXPECT_EQ(pomutest::partLabels(old, "systemfont_login"), std::vector<std::string>{"30"});
                EXPECT_EQ(pomutest::partLabels(old, "systemfont_stage"), std::vector<std::string>{"0"})
                    << "a stage without its row";
                // The flag label adds up the three counts of the answer: 2 plain, 1 great and 1
                // rainbow make 4.
                EXPECT_EQ(pomutest::partLabels(old, "systemfont_flag"), std::vector<std::string>{"4"});
                EXPECT_EQ(pomutest::partLabels(pomutest::nestedPlayer(saves, "set_connect_data_1"), "systemfont_coin"),
                          std::vector<std::string>{"500"});
                if (c.choice == Choice::CLOSE) {
                    pomutest::tapPart(choice->getMainPlayer(), "button_common_close2_1");
                } else {
                    pomutest::tapPart(saves, c.choice == Choice::OLD ? "button_connect_data_google_1"
                                                                     : "button_connect_data_current_1");
                    auto* confirm = waitFor<ProfileSelectConfirmDialog>();
                    ASSERT_NE(confirm, nullptr);
                    AnimationPlayer* shown = layoutOf(confirm, "dlg_confirm_google");
                    // The confirmation shows just the chosen save: for CURRENT the first set with
                    // 500 coins, for OLD the second set with 7 and the Google base.
                    const bool mine = c.choice == Choice::CURRENT;
                    EXPECT_EQ(pomutest::partVisible(shown, "ui_connect_base_google"), !mine);
                    EXPECT_EQ(pomutest::partVisible(shown, "set_connect_data_2"), !mine);
                    EXPECT_EQ(pomutest::partLabels(pomutest::nestedPlayer(shown, mine ? "set_connect_data_1"
                                                                                      : "set_connect_data_2"),
                                                   "systemfont_coin"),
                              std::vector<std::string>{mine ? "500" : "7"});
                    pomutest::tapPart(layoutOf(confirm, "dlg_confirm_google"), "button_common_ok_1");
                }
            }
        } else {
            pomutest::tapPart(buttons, ProfileConnectDialog::UNCONNECT_GOOGLE);
            // Disconnecting asks first, and the unlink goes ahead only after the OK.
            ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
            EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_CAUTION_DISCONNECT_DATA"));
            pomutest::answerDialog(message(), E_RESULT_OK);
        }
        settle();
        // Copied before the last message is answered, so that whatever follows the answer, such as
        // the way to the title, stays out of the comparison.
        const std::vector<std::string> sent = paths();
        EXPECT_EQ(sent, c.requests);
        if (c.choice == Choice::OLD) {
            EXPECT_EQ(lastText("/login/linkProviderForce", "userKey"), "UK-old");
        }
        // The request carries the key held before the link, even where the answer brings another:
        // the row answered with UK-9 still sends UK-1 and stores UK-9 afterwards.
        if (c.choice == Choice::CURRENT) {
            EXPECT_EQ(lastText("/login/linkProviderForce", "userKey"), c.storedKey) << "the key stored at the tap";
        }
        if (!c.token || !c.token->empty()) {
            // Roads that end before the link request have no body to read, and lastText would give
            // an empty string for them.
            if (std::find(sent.begin(), sent.end(), "/login/linkProvider") != sent.end()) {
                EXPECT_EQ(lastText("/login/linkProvider", "providerId"), "GOOGLE");
                EXPECT_EQ(lastText("/login/linkProvider", "providerToken"), "tok");
            }
        }
        EXPECT_EQ(javaCalls().find("logout_OAuth()") != std::string::npos, c.signedOut) << javaCalls();
        if (c.lastMessage.empty()) {
            EXPECT_EQ(message(), nullptr);
        } else {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.lastMessage.c_str()));
            // The road waits for this answer, so the title count, the markers and the stored key
            // are checked only after it and another settle.
            pomutest::answerDialog(message(), E_RESULT_OK);
        }
        settle();
        EXPECT_EQ(markers(), c.markersAfter);
        EXPECT_EQ(GameManager::loadUserKey(), c.storedKeyAfter);
        EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount() - titles, c.toTitle ? 1 : 0);
        // These roads leave the test's scene, so the screen's buttons are no longer checked. The
        // dialogs are removed and the test scene is put back before the next row needs its dialog
        // layer.
        if (c.toTitle) {
            dialogLayer->removeAllChildren();
            backToTheTestScene();
            continue;
        }
        EXPECT_TRUE(screen->isTapable()) << "the screen takes taps again";
        EXPECT_EQ(pomutest::partVisible(buttons, ProfileConnectDialog::UNCONNECT_GOOGLE), c.googleAfter)
            << "the buttons follow the link";
        // The next row opens a new screen on the same layer, so this one has to go first, or the
        // search for open dialogs could find an old one.
        dialogLayer->removeAllChildren();
        et::stepFrames(1);
    }
}

// The counterpart of the completed roads, which end without these markers: when the server
// refuses, the marker of the interrupted step stays and the stored key is unchanged.
TEST_F(ProfileConnectJvmTest, ARefusedLinkOrUnlinkLeavesItsMarkerForTheTitle)
{
    GameManager::saveUserKey("UK-1");
    GameManager::getInstance()->setUserKey("UK-1");
    // A token is held, so no login request comes before the refused one.
    GameManager::getInstance()->setToken("T-1");
    struct Case
    {
        const char* name;
        bool linked;
        const char* path;
        const char* marker;
    };
    for (const Case& c : {Case{"link", false, "/login/linkProvider", "linking"},
                          Case{"unlink", true, "/login/unlinkProvider", "unlinking"}}) {
        SCOPED_TRACE(c.name);
        setFlag("isLoggedIn_OAuth", c.linked);
        // The second argument makes the reply an error, which stops the client; the wait for
        // isStopped below relies on that.
        server.on(c.path, pomuserver::Reply("{}", 90001));
        ProfileConnectDialog* screen = show(ProfileConnectDialog::create());
        ASSERT_NE(screen, nullptr);
        AnimationPlayer* buttons = layoutOf(screen, ProfileConnectDialog::LAYOUT);
        // Each direction needs its own steps before the request is sent: unlinking needs the OK to
        // the caution message, linking needs an answered Google sign-in.
        if (c.linked) {
            pomutest::tapPart(buttons, ProfileConnectDialog::UNCONNECT_GOOGLE);
            ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
            pomutest::answerDialog(message(), E_RESULT_OK);
        } else {
            pomutest::tapPart(buttons, ProfileConnectDialog::CONNECT_GOOGLE);
            ASSERT_TRUE(stepUntil([this] { return javaCalls().find("login_OAuth()") != std::string::npos; }));
            answerSignIn("tok");
        }
        ASSERT_TRUE(stepUntil([] { return HttpInfo::getInstance()->isStopped(); })) << "the client's error";
        // The whole list is compared, so the marker of the other direction must not be there
        // either.
        EXPECT_EQ(markers(), std::vector<std::string>{c.marker});
        EXPECT_FALSE(screen->isTapable()) << "under the error, until the title";
        EXPECT_EQ(GameManager::loadUserKey(), "UK-1");
        // The client runs again, as the title would let it.
        HttpInfo::getInstance()->clearRequestQueue();
        dialogLayer->removeAllChildren();
        // Both cases share the writable directory, so the marker left by the link case would
        // otherwise show up beside "unlinking" in the next one.
        for (const char* marker : {"linking", "unlinking"})
            std::filesystem::remove(engine::FileUtils::getInstance()->getWritablePath() + marker);
        et::stepFrames(1);
    }
}

// Calls deleteAccount directly instead of tapping through the dialogs before it, with Google
// reported as signed in at that moment.
TEST_F(ProfileConnectJvmTest, ADeletionSignsOutTheProviderSignedInAtThatTime)
{
    GameManager::saveUserKey("UK-1");
    GameManager::getInstance()->setUserKey("UK-1");
    setFlag("isLoggedIn_OAuth", true);
    // The answer brings another player id and token but no user key, so the stored key has to be
    // empty at the end.
    server.on("/login/deleteAccount", pomuserver::Reply(R"({"playerId":"P-2","token":"T-2"})"));
    ProfileDialog* profile = show(ProfileDialog::create());
    ASSERT_NE(profile, nullptr);
    // Drops the calls made while the profile opened, so that the logout found below belongs to the
    // deletion.
    seenCalls.clear();
    calls();
    profile->deleteAccount();
    // The closing dialog opens on the profile itself, not on the dialog layer, so waitFor would
    // not look in the right place. Its appearance marks the point where the logout and the cleared
    // key can be checked.
    ASSERT_TRUE(stepUntil([profile] { return pomutest::openDialogIn<DeleteAccountDialog4>(profile) != nullptr; }));
    EXPECT_NE(javaCalls().find("logout_OAuth()"), std::string::npos) << javaCalls();
    EXPECT_EQ(GameManager::loadUserKey(), "");
}

} // namespace

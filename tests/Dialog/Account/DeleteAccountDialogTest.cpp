// The account deletion: the warnings opened directly (no screen opens them), their buttons and the third's
// check box; the deletion from my profile against the local game server, what it removes and in which
// order, a refused request that changes nothing, the next game start after it, which makes a new player, and
// a deletion killed at any instant, after which the next start finds the old player whole or nothing of it.

#include "Dialog/FriendDataFixture.h"

#include "../../App/ShellServerTest.h"
#include "App/ConfigData.h"
#include "App/GameApplication.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/ResourcesManager.h"
#include "Data/GameInfo.h"
#include "Dialog/Account/DeleteAccountDialog.h"
#include "Dialog/Craft/CraftPhotoDialog.h"
#include "Dialog/Dojo/DojoRecordDialog.h"
#include "Dialog/Friend/FriendTabInvite.h"
#include "Dialog/Map/OvertakeWorldRecordDialog.h"
#include "Dialog/Map/PomuShareDialog.h"
#include "Dialog/Profile/ProfileCardDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "support/KillPoint.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace dialogtest {
namespace {

class DeleteAccountDialogTest : public FriendDataTest
{
  protected:
    template <typename T> AnimationPlayer* layoutOf(T* dialog)
    {
        return dialog ? dialog->getMainPlayer()->playerOfPart(dialog->getLayoutName()) : nullptr;
    }
};

TEST_F(DeleteAccountDialogTest, EachWarningClosesWithZeroFromDeleteAndOneFromCancel)
{
    struct Case
    {
        const char* name;
        std::function<DeleteAccountDialog*()> make;
        const char* button;
        int code;
    };
    const Case cases[] = {
        {"first, delete", [] { return DeleteAccountDialog1::create(); }, "button_Account_deletion_delete_1", 0},
        {"first, cancel", [] { return DeleteAccountDialog1::create(); }, "button_common_cancel_1", 1},
        {"second, delete", [] { return DeleteAccountDialog2::create(); }, "button_Account_deletion_delete_1", 0},
        {"second, cancel", [] { return DeleteAccountDialog2::create(); }, "button_common_cancel_1", 1},
        {"third, cancel", [] { return DeleteAccountDialog3::create(); }, "button_common_cancel_1", 1},
        {"notice", [] { return DeleteAccountDialog4::create(); }, "button_Account_deletion_title_1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> codes;
        DeleteAccountDialog* dialog = open(c.make(), &codes);
        ASSERT_NE(dialog, nullptr);
        tap(layoutOf(dialog), c.button);
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes, std::vector<int>{c.code});
    }
    EXPECT_EQ(sent("/login/deleteAccount"), 0u) << "the warnings send nothing";
}

TEST_F(DeleteAccountDialogTest, TheThirdWarningsDeleteButtonFollowsItsCheckBox)
{
    std::vector<int> codes;
    DeleteAccountDialog3* dialog = open(DeleteAccountDialog3::create(), &codes);
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* layout = layoutOf(dialog);
    ASSERT_NE(layout, nullptr);
    const char* const remove = "button_Account_deletion_delete_1";
    EXPECT_FALSE(enabled(layout, remove)) << "disarmed at first";
    EXPECT_TRUE(visible(layout, "button_common_check_empty_1"));
    EXPECT_FALSE(visible(layout, "button_common_check_1"));
    tap(layout, remove);
    et::stepFrames(20);
    EXPECT_TRUE(codes.empty()) << "a disabled delete button closes nothing";

    tap(layout, "button_common_check_empty_1");
    EXPECT_TRUE(enabled(layout, remove));
    tap(layout, "button_common_check_1");
    EXPECT_FALSE(enabled(layout, remove)) << "unticked: disarmed again";
    tap(layout, remove);
    et::stepFrames(20);
    EXPECT_TRUE(codes.empty());

    tap(layout, "button_common_check_empty_1");
    dialog->setTapable(false);
    tap(layout, remove);
    et::stepFrames(20);
    EXPECT_TRUE(codes.empty()) << "nor while the dialog takes no taps";
    dialog->setTapable(true);
    tap(layout, remove);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(DeleteAccountDialogTest, ARefusedDeletionChangesNothing)
{
    GameManager::saveUserKey("UK-1");
    GameManager::getInstance()->setUserKey("UK-1");
    engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", true);
    server.on("/login/deleteAccount", pomuserver::Reply("{}", 10001));
    ProfileDialog* profile = open(ProfileDialog::create());
    ASSERT_NE(profile, nullptr);
    profile->deleteAccount();
    ASSERT_TRUE(stepUntil([this] { return errorDialog() != nullptr; }));
    EXPECT_EQ(sent("/login/deleteAccount"), 1u);
    EXPECT_EQ(pomutest::openDialogIn<DeleteAccountDialog4>(profile), nullptr);
    EXPECT_EQ(GameManager::loadUserKey(), "UK-1");
    EXPECT_NE(GameManager::getInstance()->getMyPlayerData(), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TutorialSkipAll", false));
}

} // namespace
} // namespace dialogtest

namespace apptest {
namespace {

// Replaces everything under `to` with a copy of the tree under `from`.
void restoreTree(const std::string& from, const std::string& to)
{
    for (const auto& entry : std::filesystem::directory_iterator(to))
        std::filesystem::remove_all(entry.path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// The old player's session as the server sets it, and the new player's.
constexpr const char* OLD_SESSION = "session=old-player";
constexpr const char* NEW_SESSION = "session=new-player";
// What a save of the cookie file leaves when a kill comes before its rename.
constexpr const char* COOKIE_SAVE_LEFTOVER = "5f3a0c9e1b7d24681357924680aceb13579bdf02.tmp";
constexpr const char* COOKIE_LINE = "127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\told-player\n";

class AccountDeletionStartTest : public ShellServerTest
{
  protected:
    // The stored settings are read from and written to this test's directory only.
    void SetUp() override
    {
        ShellServerTest::SetUp();
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override
    {
        // A picture held on the server's thread answers before the transfers are waited for.
        releasePicture();
        engine::UserDefault::destroyInstance();
        ShellServerTest::TearDown();
    }

    // A player on the map with what a deletion removes besides the key: a downloaded resource, a stored
    // setting, the unlink marker, the pictures the game made of the player; and what the device keeps: the
    // configuration, the request number mark, a purchase the store still holds.
    void startOldPlayer()
    {
        server.setCookie("/login/newPlayer", std::string(OLD_SESSION) + "; Path=/");
        startLoading();
        ASSERT_TRUE(waitForScene("MapScene"));
        ASSERT_EQ(GameManager::loadUserKey(), "UK-new");
        ASSERT_NE(fileText("cookies.txt").find("old-player"), std::string::npos) << "kept by the client";
        engine::FileUtils::getInstance()->createDirectory(GameInfo::getResourceDirectory());
        std::ofstream(resourcePath()) << "downloaded";
        engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", true);
        engine::UserDefault::getInstance()->flush();
        PlayerData::setUnlinkingFlag();
        for (const char* picture : playerPictures())
            std::ofstream(dir.file(picture)) << "picture of the player";
        GameManager::saveReceipt("pack_1", "receipt-1", "signature-1");
        GameManager::saveTransactionId("TX-1");
        ConfigData* config = ConfigData::getInstance();
        config->setLangId(1);
        config->setAppVersion(GameApplication::APP_VERSION);
        ASSERT_TRUE(config->save());
        ASSERT_TRUE(std::filesystem::exists(dir.file("commseq.dat")));
        deviceFiles = {fileText("config.dat"), fileText("commseq.dat")};
        server.on("/login/deleteAccount", pomuserver::Reply(R"({"playerId":"P-gone","token":"T-gone"})"));
        server.clearRecords();
    }
    static std::string resourcePath() { return GameInfo::getResourceDirectory() + "sample.txt"; }
    /// The file of every picture the game writes of the player (some share one).
    static std::vector<const char*> playerPictures()
    {
        return {ProfileCardDialog::IMAGE_FILE, PomuShareDialog::IMAGE_FILE, CraftPhotoDialog::IMAGE_FILE,
                FriendTabInvite::IMAGE_FILE,   DojoRecordDialog::IMAGE_FILE, OvertakeWorldRecordDialog::IMAGE_FILE};
    }
    [[nodiscard]] size_t picturesLeft() const
    {
        const std::vector<const char*> pictures = playerPictures();
        return std::count_if(pictures.begin(), pictures.end(),
                             [this](const char* picture) { return std::filesystem::exists(dir.file(picture)); });
    }
    [[nodiscard]] std::string fileText(const char* name) const
    {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// What the device keeps through a wipe is as it was.
    void expectTheDevicesFilesKept() const
    {
        EXPECT_EQ(fileText("config.dat"), deviceFiles[0]) << "the configuration, its language among it";
        EXPECT_EQ(fileText("commseq.dat"), deviceFiles[1]) << "the request number mark";
        EXPECT_TRUE(GameManager::isExistReceipt()) << "the purchase the store holds for restore";
        EXPECT_EQ(GameManager::loadTransactionId(), "TX-1");
    }
    /// The deletion's notice once it has opened on my profile; null past the wait's limit.
    static DeleteAccountDialog4* awaitNotice(ProfileDialog* profile)
    {
        DeleteAccountDialog4* notice = nullptr;
        const bool opened = pomutest::stepUntil(
            [&] { return (notice = pomutest::openDialogIn<DeleteAccountDialog4>(profile)) != nullptr; });
        return opened ? notice : nullptr;
    }
    /// My profile opened on the map and tappable, or null.
    static ProfileDialog* openMyProfile()
    {
        BaseWnd* map = BaseScene::getRunningBaseScene()->getWnd();
        ProfileDialog* profile = map ? ProfileDialog::create() : nullptr;
        if (!profile)
            return nullptr;
        map->openDialogToFront(profile, nullptr);
        return pomutest::stepUntil([profile] { return profile->isTapable(); }) ? profile : nullptr;
    }
    /// The old player's tutorial skip as the stored settings file holds it.
    [[nodiscard]] bool storedSkipAll() const
    {
        engine::ValueMap values;
        std::string error;
        return engine::FileUtils::getInstance()->readValueMapFile(dir.file(engine::UserDefault::FILE_NAME), values,
                                                                  error) &&
               values.count("TutorialSkipAll") != 0;
    }

    /// Deletes the account from my profile while a friend's picture is on its way, whose answer sets the old
    /// session again once the wipe is over, and goes to the title through the notice.
    void deleteWhileAPictureIsOnItsWay()
    {
        ASSERT_NO_FATAL_FAILURE(startOldPlayer());
        const std::string picture = "/picture/friend.png";
        server.setCookie(picture, std::string(OLD_SESSION) + "; Path=/");
        server.on(picture, [answered = pictureAnswered](const pomuserver::ReceivedRequest&) {
            answered.wait();
            return pomuserver::Reply();
        });
        ProfileDialog* profile = openMyProfile();
        ASSERT_NE(profile, nullptr);
        ASSERT_FALSE(ResourcesManager::getInstance()->getExternalImage(server.baseUrl() + picture, true));
        ASSERT_TRUE(pomutest::stepUntil([&] { return server.requestCount(picture) == 1; }));
        profile->deleteAccount();
        DeleteAccountDialog4* notice = awaitNotice(profile);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(fileText("cookies.txt").find("old-player"), std::string::npos) << "gone before the notice";
        releasePicture();
        ASSERT_TRUE(pomutest::stepUntil(
            [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        EXPECT_EQ(fileText("cookies.txt").find("old-player"), std::string::npos)
            << "not saved again by the picture";
        pomutest::answerDialog(notice, E_RESULT_OK);
        ASSERT_TRUE(waitForScene("TitleScene"));
        server.setCookie("/login/newPlayer", std::string(NEW_SESSION) + "; Path=/");
        server.setCookie(picture, "");
        server.clearRecords();
    }
    void releasePicture()
    {
        if (!pictureReleased) {
            pictureReleased = true;
            pictureGate.set_value();
        }
    }
    /// The new player's start: the requests up to its creation carry no cookie, and none carries the old
    /// session; every one of them was sent.
    void expectTheNewPlayersStartCarriesNoOldCookie() const
    {
        size_t bootstrap = 0, master = 0, newPlayer = 0;
        for (const auto& request : server.requests()) {
            SCOPED_TRACE(request.path);
            const std::string cookie = request.header("Cookie");
            EXPECT_EQ(cookie.find("old-player"), std::string::npos) << cookie;
            const bool beforeTheNewSession = request.path == "/login/getServerUrl" ||
                                             request.path.rfind("/master/", 0) == 0 ||
                                             request.path == "/login/newPlayer";
            if (beforeTheNewSession) {
                EXPECT_EQ(cookie, "");
            }
            bootstrap += request.path == "/login/getServerUrl";
            master += request.path.rfind("/master/", 0) == 0;
            newPlayer += request.path == "/login/newPlayer";
        }
        EXPECT_EQ(bootstrap, 1u);
        EXPECT_GE(master, 1u);
        EXPECT_EQ(newPlayer, 1u);
    }

    std::array<std::string, 2> deviceFiles;
    std::promise<void> pictureGate;
    std::shared_future<void> pictureAnswered = pictureGate.get_future().share();
    bool pictureReleased = false;
};

TEST_F(AccountDeletionStartTest, ADeletionWipesTheDeviceBeforeItsNoticeAndTheNextStartMakesANewPlayer)
{
    ASSERT_NO_FATAL_FAILURE(startOldPlayer());
    ProfileDialog* profile = openMyProfile();
    ASSERT_NE(profile, nullptr);
    profile->deleteAccount();
    DeleteAccountDialog4* notice = awaitNotice(profile);
    ASSERT_NE(notice, nullptr);
    rapidjson::Document body;
    for (const auto& request : server.requests())
        if (request.path == "/login/deleteAccount")
            body.Parse(request.body.c_str());
    ASSERT_TRUE(body.IsObject() && body.HasMember("userKey"));
    EXPECT_EQ(std::string(body["userKey"].GetString()), "UK-new") << "the stored key";
    // All of the old player is gone before the notice shows.
    EXPECT_FALSE(std::filesystem::exists(dir.file("userKey.dat")));
    EXPECT_EQ(GameManager::loadUserKey(), "");
    EXPECT_FALSE(PlayerData::isUnlinkingFlag());
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(resourcePath())) << "downloaded resources are removed";
    EXPECT_FALSE(storedSkipAll()) << "stored settings are removed";
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("TutorialSkipAll", false));
    EXPECT_EQ(picturesLeft(), 0u) << "the pictures made of the player are removed";
    EXPECT_FALSE(std::filesystem::exists(dir.file("playerWipe")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("playerWipe.tmp")));
    EXPECT_EQ(fileText("cookies.txt").find("old-player"), std::string::npos)
        << "the session cookie is removed";
    expectTheDevicesFilesKept();
    // A mark only the old game manager carries: a new one may be made at its address.
    GameManager::getInstance()->setPomuListCurrentPage(3);

    pomutest::answerDialog(notice, E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    EXPECT_EQ(GameManager::getInstance()->getPomuListCurrentPage(), 0) << "a fresh game manager";
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), 1);

    server.clearRecords();
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    const std::vector<std::string> ops = operations();
    EXPECT_NE(std::find(ops.begin(), ops.end(), "/login/newPlayer"), ops.end()) << ::testing::PrintToString(ops);
    EXPECT_EQ(std::find(ops.begin(), ops.end(), "/login/login"), ops.end());
    EXPECT_EQ(GameManager::loadUserKey(), "UK-new");
}

TEST_F(AccountDeletionStartTest, ADeletionKilledAtAnyInstantLeavesTheNextStartTheOldPlayerWholeOrNothingOfIt)
{
    ASSERT_NO_FATAL_FAILURE(startOldPlayer());
    ProfileDialog* profile = openMyProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(pomutest::stepUntil([] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
    // Every child below goes on from the instant the server's acceptance has reached the main thread.
    engine::Scheduler* mainThread = engine::Director::getInstance()->getScheduler();
    server.holdReplies();
    profile->deleteAccount();
    ASSERT_TRUE(pomutest::stepUntil([this] { return server.requestCount("/login/deleteAccount") == 1; }));
    ASSERT_EQ(mainThread->pendingFunctionCount(), 0u);
    server.releaseReplies();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (mainThread->pendingFunctionCount() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    ASSERT_GT(mainThread->pendingFunctionCount(), 0u);
    std::ofstream(dir.file(COOKIE_SAVE_LEFTOVER)) << COOKIE_LINE;
    pomutest::TempDir before;
    restoreTree(dir.path(), before.path());

    // The kill lands on any file step of the wipe or on a frame while its notice shows.
    constexpr int NOTICE_FRAMES = 3;
    const auto deleteAndGoToTheTitle = [profile] {
        DeleteAccountDialog4* notice = awaitNotice(profile);
        if (!notice)
            throw std::runtime_error("no notice");
        for (int frame = 0; frame < NOTICE_FRAMES; ++frame) {
            engine::testing::stepFrames(1);
            pomutest::markStep();
        }
        pomutest::answerDialog(notice, E_RESULT_OK);
        if (!waitForScene("TitleScene"))
            throw std::runtime_error("no title");
    };
    const auto nextStart = [] {
        // A new process holds nothing of the old one's.
        engine::UserDefault::destroyInstance();
        GameManager::deleteGameManager();
        GameApplication app;
        app.applicationDidFinishLaunching();
    };
    int whole = 0;
    int wiped = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        restoreTree(before.path(), dir.path());
        const bool killed = pomutest::runKilledAfterAnyStep(n, deleteAndGoToTheTitle);
        ASSERT_NO_THROW(pomutest::runInChild(nextStart));
        const std::string key = GameManager::loadUserKeyForce();
        const bool skipAll = storedSkipAll();
        const bool resource = std::filesystem::exists(resourcePath());
        if (key == "UK-new" && skipAll && resource) {
            EXPECT_EQ(wiped, 0) << "a later kill never brings the old player back";
            EXPECT_EQ(picturesLeft(), playerPictures().size());
            ++whole;
        } else {
            EXPECT_EQ(key, "");
            EXPECT_FALSE(skipAll);
            EXPECT_FALSE(resource);
            EXPECT_FALSE(PlayerData::isUnlinkingFlag());
            EXPECT_EQ(picturesLeft(), 0u);
            EXPECT_FALSE(std::filesystem::exists(dir.file("cookies.txt")));
            EXPECT_FALSE(std::filesystem::exists(dir.file(COOKIE_SAVE_LEFTOVER)));
            ++wiped;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.file("playerWipe"))) << "the start finished the wipe";
        EXPECT_FALSE(std::filesystem::exists(dir.file("playerWipe.tmp"))) << "nor is a mark's half-write left";
        expectTheDevicesFilesKept();
        if (!killed)
            break;
    }
    EXPECT_GE(whole, 1);
    EXPECT_GE(wiped, NOTICE_FRAMES + 1);

    // This process still holds the acceptance: it runs here once, so nothing of it is left for later tests.
    restoreTree(before.path(), dir.path());
    DeleteAccountDialog4* notice = awaitNotice(profile);
    ASSERT_NE(notice, nullptr);
    pomutest::answerDialog(notice, E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
}

TEST_F(AccountDeletionStartTest, TheNewPlayerInTheSameRunIsSentNoCookieOfTheOld)
{
    ASSERT_NO_FATAL_FAILURE(deleteWhileAPictureIsOnItsWay());
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    expectTheNewPlayersStartCarriesNoOldCookie();
    EXPECT_EQ(GameManager::loadUserKey(), "UK-new");
}

TEST_F(AccountDeletionStartTest, TheNewPlayerAfterARestartIsSentNoCookieOfTheOldAndNoSaveLeftoverStays)
{
    ASSERT_NO_FATAL_FAILURE(deleteWhileAPictureIsOnItsWay());
    // A kill cut a save of the cookie file short.
    std::ofstream(dir.file(COOKIE_SAVE_LEFTOVER)) << COOKIE_LINE;
    // The next process: settings and game manager read afresh, and a client whose cookies come from the
    // file alone (the same file under another name is another store to it, read at its first request).
    engine::UserDefault::destroyInstance();
    GameManager::deleteGameManager();
    engine::network::HttpClient::getInstance()->setCookieFilename(dir.path() + "./cookies.txt");
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    expectTheNewPlayersStartCarriesNoOldCookie();
    EXPECT_FALSE(std::filesystem::exists(dir.file(COOKIE_SAVE_LEFTOVER)));
    EXPECT_EQ(fileText("cookies.txt").find("old-player"), std::string::npos);
    EXPECT_NE(fileText("cookies.txt").find("new-player"), std::string::npos);
}

TEST_F(AccountDeletionStartTest, ASignInUnansweredAtTheDeletionLeavesTheFreshTitleNoLinkMessage)
{
    ASSERT_NO_FATAL_FAILURE(startOldPlayer());
    // The sign-in of a link began; its answer never came.
    PlayerData::setLinkingFlag();
    ProfileDialog* profile = openMyProfile();
    ASSERT_NE(profile, nullptr);
    profile->deleteAccount();
    DeleteAccountDialog4* notice = awaitNotice(profile);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(PlayerData::isLinkingFlag());
    pomutest::answerDialog(notice, E_RESULT_OK);
    BaseWnd* title = nullptr;
    ASSERT_TRUE(pomutest::stepUntil([&] {
        BaseScene* running = BaseScene::getRunningBaseScene();
        title = running && std::string(running->getSceneName()) == "TitleScene" ? running->getWnd() : nullptr;
        return title && title->isTapable();
    }));
    engine::testing::stepFrames(10);
    CommonDialog* message = pomutest::openDialogIn<CommonDialog>(BaseDialog::getDialogLayer());
    EXPECT_EQ(message, nullptr) << (message ? message->getMessage() : std::string());
}

} // namespace
} // namespace apptest

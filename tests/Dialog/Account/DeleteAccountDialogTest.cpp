// The account deletion: the warnings opened directly (no screen opens them), their buttons and the third's
// check box; the deletion from my profile against the local game server, what it removes and in which
// order, a refused request that changes nothing, and the next game start after it, which makes a new player.

#include "Dialog/FriendDataFixture.h"

#include "../../App/ShellServerTest.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/GameInfo.h"
#include "Dialog/Account/DeleteAccountDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "UI/BaseWnd.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/UserDefault.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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

class AccountDeletionStartTest : public ShellServerTest
{
};

TEST_F(AccountDeletionStartTest, AfterADeletionTheKeyGoesFirstThenTheLocalDataAndTheNextStartMakesANewPlayer)
{
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    ASSERT_EQ(GameManager::loadUserKey(), "UK-new");
    // What a deletion removes besides the key: a downloaded resource, a stored setting, the unlink marker.
    const std::string resource = GameInfo::getResourceDirectory() + "sample.txt";
    engine::FileUtils::getInstance()->createDirectory(GameInfo::getResourceDirectory());
    std::ofstream(resource) << "downloaded";
    engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", true);
    engine::UserDefault::getInstance()->flush();
    PlayerData::setUnlinkingFlag();
    server.on("/login/deleteAccount", pomuserver::Reply(R"({"playerId":"P-gone","token":"T-gone"})"));
    server.clearRecords();

    BaseWnd* map = BaseScene::getRunningBaseScene()->getWnd();
    ASSERT_NE(map, nullptr);
    ProfileDialog* profile = ProfileDialog::create();
    ASSERT_NE(profile, nullptr);
    map->openDialogToFront(profile, nullptr);
    ASSERT_TRUE(pomutest::stepUntil([profile] { return profile->isTapable(); }));
    profile->deleteAccount();
    DeleteAccountDialog4* notice = nullptr;
    ASSERT_TRUE(pomutest::stepUntil(
        [&] { return (notice = pomutest::openDialogIn<DeleteAccountDialog4>(profile)) != nullptr; }));
    rapidjson::Document body;
    for (const auto& request : server.requests())
        if (request.path == "/login/deleteAccount")
            body.Parse(request.body.c_str());
    ASSERT_TRUE(body.IsObject() && body.HasMember("userKey"));
    EXPECT_EQ(std::string(body["userKey"].GetString()), "UK-new") << "the stored key";
    // The key is gone before the notice shows; the rest waits for the notice.
    EXPECT_FALSE(std::filesystem::exists(dir.file("userKey.dat")));
    EXPECT_EQ(GameManager::loadUserKey(), "");
    EXPECT_FALSE(PlayerData::isUnlinkingFlag());
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(resource));
    const GameManager* before = GameManager::getInstance();

    pomutest::answerDialog(notice, E_RESULT_OK);
    ASSERT_TRUE(waitForScene("TitleScene"));
    EXPECT_NE(GameManager::getInstance(), before) << "a fresh game manager";
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(resource)) << "downloaded resources are removed";
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("TutorialSkipAll", false))
        << "stored settings are removed";

    server.clearRecords();
    startLoading();
    ASSERT_TRUE(waitForScene("MapScene"));
    const std::vector<std::string> ops = operations();
    EXPECT_NE(std::find(ops.begin(), ops.end(), "/login/newPlayer"), ops.end()) << ::testing::PrintToString(ops);
    EXPECT_EQ(std::find(ops.begin(), ops.end(), "/login/login"), ops.end());
    EXPECT_EQ(GameManager::loadUserKey(), "UK-new");
}

} // namespace
} // namespace apptest

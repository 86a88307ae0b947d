/*
 * Checks GameManager from two sides: what it keeps in files under a writable directory made for
 * the test, and what its single instance holds in memory. The storage tests save through
 * GameManager, then damage, rename or copy the files directly on disk and read them back through
 * it, so that a loader has to cope with the state a broken write leaves. The resource list tests
 * add master rows and player data, which together decide whether a download is needed.
 * deleteGameManager stands for a restart wherever a test must not lean on the old instance.
 */
#include "App/GameManager.h"

#include "App/GameData.h"
#include "App/LocalFile.h"
#include "App/PlayerData.h"
#include "AppTestBase.h"
#include "support/KillPoint.h"
#include "support/TempDir.h"
#include "Core/CommonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GameInfo.h"
#include "Master/ResourceMast.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened reads as an empty string, so callers that touch the first or last
// byte need the file to exist.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are on disk
// before the next read. The parent directory has to exist already; a failed open is not reported.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The resource version list's scramble as the game writes the file: a position-dependent XOR, its own inverse.
std::string scrambledList(std::string bytes)
{
    constexpr unsigned char KEY[] = {0x5a, 0xc3, 0x17, 0x8e, 0x29, 0xf4, 0x61, 0xb0, 0x3d, 0x96, 0x4b, 0xe2};
    // The key repeats after 12 bytes, while i * 31 is cut to its low eight bits. At i = 12 the key
    // index is 0 again and the second term is 372 - 256 = 116. Both terms depend on the position
    // alone, so a second pass restores the input.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ KEY[i % sizeof(KEY)] ^
                                     static_cast<unsigned char>(i * 31));
    return bytes;
}

class GameManagerFilesTest : public apptest::AppTestBase
{
  protected:
    void TearDown() override
    {
        // The hook is static and outlives a test, and a test may install a lambda that captures
        // its own locals. It has to go before the next save runs, including the case where the
        // test stopped early on an ASSERT.
        LocalFile::setInterruptHook(nullptr);
        AppTestBase::TearDown();
    }

    // The state a save of `value` leaves when it stops between its two renames: the new value in place,
    // its verify file still under the temporary name, the old verify file beside it.
    void leaveHalfRenamedSave(const std::string& value, const std::string& file, const std::string& verify)
    {
        // Saving under scratch names gives a value file and a verify file that agree with each
        // other, and the renames then put them where a stopped save would. The caller must have
        // saved an older value first, or there is no old verify file to disagree with. This holds
        // because the stored bytes do not depend on the file name.
        CommonUtil::saveXorString("scratch.dat", "scratchVerify.dat", value);
        std::filesystem::rename(dir.file("scratch.dat"), dir.file(file));
        std::filesystem::rename(dir.file("scratchVerify.dat"), dir.file(verify + ".tmp"));
    }
};

TEST_F(GameManagerFilesTest, TheUserKeyRoundTripsAndIsWrittenOnlyWhenChanged)
{
    EXPECT_EQ(GameManager::loadUserKey(), "") << "a first launch has no key";
    EXPECT_EQ(GameManager::loadUserKeyForce(), "");
    GameManager::saveUserKey("key-1");
    EXPECT_EQ(GameManager::loadUserKey(), "key-1");
    EXPECT_EQ(GameManager::loadUserKeyForce(), "key-1");
    EXPECT_EQ(readBytes(dir.file("userKey.dat")).find("key-1"), std::string::npos)
        << "never stored in the clear";

    // Two saves in quick succession could carry the same file time, so the time is first moved
    // back an hour. A rewrite would then bring it forward to about now and show clearly.
    const auto written = std::filesystem::last_write_time(dir.file("userKey.dat"));
    std::filesystem::last_write_time(dir.file("userKey.dat"), written - std::chrono::hours(1));
    GameManager::saveUserKey("key-1");
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("userKey.dat")), written - std::chrono::hours(1))
        << "an unchanged key is not rewritten";

    GameManager::deletePlayer();
    // Empty again and no exception: deletion has to take the key and its verify file together,
    // because a key file left alone counts as damaged.
    EXPECT_EQ(GameManager::loadUserKey(), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("userKeyVerify.dat")));
}

TEST_F(GameManagerFilesTest, ADamagedUserKeyIsReportedAndLeftAsItIs)
{
    GameManager::saveUserKey("key-1");
    std::string bytes = readBytes(dir.file("userKeyVerify.dat"));
    // One flipped bit leaves the length unchanged, so the check has to notice the content and not
    // just the size. The index needs a non-empty file, which the save above provides.
    bytes[0] = static_cast<char>(bytes[0] ^ 0x40);
    writeBytes(dir.file("userKeyVerify.dat"), bytes);
    EXPECT_THROW((void)GameManager::loadUserKey(), LoadUserKeyError);
    EXPECT_EQ(GameManager::loadUserKeyForce(), "key-1") << "the unchecked read still finds it";
    // Compared after both the checked and the unchecked read, so neither of them may repair the
    // file.
    EXPECT_EQ(readBytes(dir.file("userKeyVerify.dat")), bytes) << "nothing deleted or rewritten";

    std::filesystem::remove(dir.file("userKeyVerify.dat"));
    // A key without its verify file is an error, whereas neither file at all is a first launch and
    // gives an empty key.
    EXPECT_THROW((void)GameManager::loadUserKey(), LoadUserKeyError);
}

TEST_F(GameManagerFilesTest, AUserKeySaveStoppedBetweenItsRenamesIsFinishedOnTheNextRead)
{
    GameManager::saveUserKey("old-key");
    // Now userKey.dat holds new-key, userKeyVerify.dat still belongs to old-key, and the matching
    // verify file waits under its .tmp name. The next read has to find that match and finish the
    // rename, not report damage.
    leaveHalfRenamedSave("new-key", "userKey.dat", "userKeyVerify.dat");
    EXPECT_EQ(GameManager::loadUserKey(), "new-key");
    EXPECT_FALSE(std::filesystem::exists(dir.file("userKeyVerify.dat.tmp")));

    // Stopped before the first rename: both temporaries lie there, and the old pair stands.
    GameManager::saveUserKey("old-key");
    CommonUtil::saveXorString("scratch.dat", "scratchVerify.dat", "newer-key");
    std::filesystem::rename(dir.file("scratch.dat"), dir.file("userKey.dat.tmp"));
    std::filesystem::rename(dir.file("scratchVerify.dat"), dir.file("userKeyVerify.dat.tmp"));
    // The old pair still agrees with itself, so it wins and the staged newer-key is dropped. The
    // new value counts as saved from the first rename on.
    EXPECT_EQ(GameManager::loadUserKey(), "old-key");
    EXPECT_FALSE(std::filesystem::exists(dir.file("userKey.dat.tmp")));
}

TEST_F(GameManagerFilesTest, APendingPurchaseSurvivesUntilItIsDeleted)
{
    EXPECT_FALSE(GameManager::isExistReceipt());
    GameManager::saveReceipt("ruby_100", "{\"orderId\":\"GPA.1\"}", "c2lnbmF0dXJl");
    EXPECT_FALSE(GameManager::isExistReceipt()) << "the transaction id is still missing";
    GameManager::saveTransactionId("tx-9");
    EXPECT_TRUE(GameManager::isExistReceipt());

    // Values that lived merely in the instance could not satisfy the four reads below.
    GameManager::deleteGameManager(); // a restart
    EXPECT_EQ(GameManager::loadProductId(), "ruby_100");
    EXPECT_EQ(GameManager::loadReceipt(), "{\"orderId\":\"GPA.1\"}");
    EXPECT_EQ(GameManager::loadReceiptCipheredPayload(), "c2lnbmF0dXJl");
    EXPECT_EQ(GameManager::loadTransactionId(), "tx-9");

    std::string bytes = readBytes(dir.file("receiptVerify.dat"));
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    writeBytes(dir.file("receiptVerify.dat"), bytes);
    EXPECT_THROW((void)GameManager::loadReceipt(), LoadUserKeyError);
    // The query answers false for a damaged part and lets no exception out, unlike the loader just
    // above it.
    EXPECT_FALSE(GameManager::isExistReceipt());

    // Runs while receiptVerify.dat is still damaged, so deletion must not depend on a successful
    // read. Afterwards the loader gives an empty string again and does not throw.
    GameManager::deleteReceipt();
    EXPECT_FALSE(GameManager::isExistReceipt());
    EXPECT_EQ(GameManager::loadProductId(), "");
    for (const char* name : {"productId.dat", "receipt.dat", "receiptCipheredPayload.dat",
                             "transactionId.dat", "transactionIdVerify.dat"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
}

// Stores a second purchase over the first and stops it after step 1, 2, 3 and so on, each time on
// a fresh copy of the files, until one run gets through uncut. After every cut the four values
// read back have to form one entry of `allowed`.
TEST_F(GameManagerFilesTest, APurchaseCutAnywhereLeavesOneWholePurchaseNeverAMixOfTwo)
{
    using Set = std::vector<std::string>;
    // A purchase is stored as the game stores one: the transaction when it begins, the store's receipt after.
    const auto store = [](const Set& purchase) {
        // The order matters for `allowed`: saving tx-2 over the complete first purchase empties
        // its three receipt values, which gives the middle state. The receipt then fills that
        // state up to the second purchase.
        GameManager::saveTransactionId(purchase[3]);
        GameManager::saveReceipt(purchase[0], purchase[1], purchase[2]);
    };
    const Set first = {"ruby_100", R"({"orderId":"GPA.1"})", "sig-1", "tx-1"};
    const Set second = {"ruby_500", R"({"orderId":"GPA.2"})", "sig-2", "tx-2"};
    // What may be read after a cut: the first purchase, the second begun (no receipt yet), the second whole.
    const std::vector<Set> allowed = {first, {"", "", "", "tx-2"}, second};
    // Written uncut into the test's own directory, which serves as the template for the rounds and
    // is not changed by them.
    store(first);
    size_t reached = 0;
    int steps = 0;
    // There is no end condition because the number of steps is not known beforehand. The loop
    // leaves through the first run that was not killed.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        pomutest::TempDir round;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.is_regular_file())
                std::filesystem::copy(entry.path(), round.file(entry.path().filename().string()));
        // From here GameManager reads and writes the copy. Without this the first cut would
        // already spoil the template for the next round.
        engine::FileUtils::getInstance()->setWritablePath(round.path());
        const bool killed = pomutest::runKilledAfterStep(n, [&] { store(second); });
        Set read;
        const auto readAll = [&read] {
            // Same order as the entries of `allowed`: product, receipt, payload, transaction. The
            // lambda is needed because the commas inside the braces would split the argument of
            // the macro below.
            read = {GameManager::loadProductId(), GameManager::loadReceipt(),
                    GameManager::loadReceiptCipheredPayload(), GameManager::loadTransactionId()};
        };
        // A cut write must not look like damage, so a LoadUserKeyError from one of the four
        // loaders fails the test here.
        ASSERT_NO_THROW(readAll());
        const auto at = std::find(allowed.begin(), allowed.end(), read);
        ASSERT_NE(at, allowed.end()) << ::testing::PrintToString(read);
        const size_t index = static_cast<size_t>(at - allowed.begin());
        // The index can go 0, 0, 1, 1, 2 as n grows, but a 0 after a 1 would mean that more
        // finished steps gave back the older purchase.
        EXPECT_GE(index, reached) << "a later cut never brings an earlier state back";
        reached = index;
        // Entry 1 is the transaction without a receipt, the one allowed state that is not a
        // complete purchase.
        EXPECT_EQ(GameManager::isExistReceipt(), index != 1);
        // The read settles the cut write: no staged file is left (the engine's own write temporaries go at
        // its next write).
        for (const auto& entry : std::filesystem::directory_iterator(round.path())) {
            // A name such as "x.set" or "x.set.tmp" fails the check, while "x.set.tmp.tmp-1"
            // passes as a temporary of the engine, and names without ".set" are ordinary files.
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".set") == std::string::npos || name.find(".set.tmp.tmp-") != std::string::npos)
                << name;
        }
        // Tested after the checks, so the uncut run is verified like the others. If run 26 were
        // the first to get through, `steps` would stay at 25.
        if (!killed)
            break;
        steps = n;
    }
    // The last round's directory was removed when the loop was left, so the writable path has to
    // return to one that exists.
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    // Guards against a loop that proves nothing: if the steps were not counted, the first run
    // would end uncut and `steps` would be 0.
    EXPECT_GE(steps, 20) << "every file of both writes was cut after";
    // The last index is 2, the whole second purchase, so the uncut run has to arrive there.
    EXPECT_EQ(reached, allowed.size() - 1);
}

TEST_F(GameManagerFilesTest, AReceiptStoredBeforeItsTransactionJoinsItAndAnotherPurchaseStartsAfresh)
{
    // The reverse of the usual order: the receipt waits without a transaction, and the id saved
    // next completes it.
    GameManager::saveReceipt("ruby_100", "r-1", "s-1");
    GameManager::saveTransactionId("tx-1");
    ASSERT_TRUE(GameManager::isExistReceipt());
    // Another receipt over the whole purchase belongs to another purchase: tx-1 is not its transaction.
    GameManager::saveReceipt("ruby_500", "r-2", "s-2");
    EXPECT_FALSE(GameManager::isExistReceipt());
    EXPECT_EQ(GameManager::loadTransactionId(), "");
    // An id saved over a receipt that lacks one joins it. Saved over a complete purchase, as in
    // the cut test, it starts a new one and clears the receipt.
    GameManager::saveTransactionId("tx-2");
    EXPECT_TRUE(GameManager::isExistReceipt());
    EXPECT_EQ(GameManager::loadReceipt(), "r-2");
    // The same receipt stored again keeps its transaction.
    GameManager::saveReceipt("ruby_500", "r-2", "s-2");
    EXPECT_EQ(GameManager::loadTransactionId(), "tx-2");
}

class ResourceListTest : public GameManagerFilesTest
{
  protected:
    void SetUp() override
    {
        GameManagerFilesTest::SetUp();
        // The three rows differ in langId and osCode so that a language choice has something to
        // leave out. common.zip carries clientRev 3 to show whether the stored list keeps that
        // field.
        loadMaster(R"({"MastResource": [
            {"version": 1, "langId": 0, "osCode": 0, "filePath": "common.zip", "fileSize": 20, "clientRev": 3},
            {"version": 1, "langId": 2, "osCode": 2, "filePath": "en.zip", "fileSize": 10, "clientRev": 0},
            {"version": 1, "langId": 1, "osCode": 0, "filePath": "ja.zip", "fileSize": 30, "clientRev": 0}],
            "MastStage": [{"stageId": 7, "mapId": 1}, {"stageId": 8, "mapId": 1}]})");
    }

    // The pointers are borrowed from GameInfo's list and hold until that list is replaced.
    [[nodiscard]] std::vector<const ResourceMast*> listed() const
    {
        std::vector<const ResourceMast*> rows;
        for (const auto& row : GameInfo::getInstance()->getResouceMastList())
            rows.push_back(row.get());
        return rows;
    }
    // Gives null for an unknown name, and the tests pass the result straight on, so a name used
    // here must be among the rows loaded in SetUp.
    [[nodiscard]] const ResourceMast* listed(const std::string& file) const
    {
        for (const ResourceMast* row : listed()) {
            if (row->filePath == file)
                return row;
        }
        return nullptr;
    }
    [[nodiscard]] std::string listPath() const
    {
        return GameInfo::getResourceDirectory() + GameInfo::RESOURCE_VERSION_LIST_FILE;
    }
};

TEST_F(ResourceListTest, TheListIsScrambledWrittenThroughTmpAndReadBackWithoutTheRevision)
{
    std::vector<std::string> seenTemps;
    // The hook receives the temporary path during a save. Returning true lets the save go on to
    // its rename, and returning false stops it there.
    LocalFile::setInterruptHook([&](const std::string& temp) {
        seenTemps.push_back(temp);
        return true;
    });
    // A row that GameInfo does not list. Four rows go into the save and three have to come back.
    ResourceMast stale;
    stale.set(9, 0, 0, "gone.zip", 1, 0);
    std::vector<const ResourceMast*> rows = listed();
    rows.push_back(&stale);
    ASSERT_TRUE(GameManager::saveResourceVersionList(rows));
    ASSERT_EQ(seenTemps.size(), 1u);
    EXPECT_EQ(seenTemps[0], listPath() + ".tmp");
    EXPECT_FALSE(std::filesystem::exists(listPath() + ".tmp"));
    const std::string bytes = readBytes(listPath());
    EXPECT_EQ(bytes.find("versionList"), std::string::npos) << "scrambled";

    std::vector<std::unique_ptr<ResourceMast>> back;
    ASSERT_TRUE(GameManager::loadResourceVersionList(back));
    ASSERT_EQ(back.size(), 3u) << "a row the holder no longer lists is not written";
    for (const auto& row : back) {
        EXPECT_NE(row->filePath, "gone.zip");
        // common.zip went in with 3, so the 0 shows that the field was left out. The check below
        // still finds the row, so the comparison must disregard the revision.
        EXPECT_EQ(row->clientRev, 0) << "the revision is not kept";
        EXPECT_TRUE(GameInfo::getInstance()->isResourceMastExist(*row));
    }
}

TEST_F(ResourceListTest, DownloadsAreNeededOnlyAfterStageSevenForMissingArchivesOfMyLanguage)
{
    GameManager* manager = GameManager::getInstance();
    EXPECT_TRUE(manager->isValidSplitDownload()) << "no player data yet";
    loadPlayer(R"({"stageList": [{"stageId": 7, "star": 0}]})");
    EXPECT_FALSE(manager->isValidSplitDownload());
    // There is no local list at this point either, so the uncleared stage outweighs the missing
    // archives.
    EXPECT_FALSE(manager->needsResourceDownload()) << "stage 7 not cleared: never";

    loadPlayer(R"({"stageList": [{"stageId": 7, "star": 1}]})");
    EXPECT_TRUE(manager->isValidSplitDownload());
    EXPECT_TRUE(manager->needsResourceDownload()) << "no local list";

    writeBytes(listPath(), "not a scrambled list");
    EXPECT_TRUE(manager->needsResourceDownload()) << "an unreadable list counts as none";

    // The current language (English in tests) needs common.zip and en.zip; ja.zip is another language's.
    ASSERT_TRUE(GameManager::saveAddResourceVersionList(listed("common.zip")));
    EXPECT_TRUE(manager->needsResourceDownload());
    // The save has to add to the stored list. If it replaced the list, common.zip would be missing
    // again and a download would still be needed.
    ASSERT_TRUE(GameManager::saveAddResourceVersionList(listed("en.zip")));
    EXPECT_FALSE(manager->needsResourceDownload());
}

TEST_F(ResourceListTest, AListNestedFarTooDeepIsReadAsDamagedAndTheNextArchiveStartsItAgain)
{
    loadPlayer(R"({"stageList": [{"stageId": 7, "star": 1}]})");
    // Nothing has been saved through GameManager yet, and a plain file stream does not create
    // directories.
    std::filesystem::create_directories(GameInfo::getResourceDirectory());
    writeBytes(listPath(), scrambledList(R"({"versionList":[{"version":1,"langId":0,"osCode":0,)"
                                         R"("filePath":"common.zip","fileSize":20}]})"));
    std::vector<std::unique_ptr<ResourceMast>> back;
    // A readable list comes first on purpose. If the scramble here were wrong, the deep list below
    // would fail for that reason and prove nothing about its depth.
    ASSERT_TRUE(GameManager::loadResourceVersionList(back)) << "the test writes the list as the game does";
    ASSERT_EQ(back.size(), 1u);

    // The brackets are balanced, so the text is well-formed JSON and just its depth is extreme. A
    // parser that calls itself for each bracket would need 200,000 nested calls.
    const size_t depth = 200'000;
    writeBytes(listPath(), scrambledList(R"({"versionList":[{"version":1,"filePath":)" + std::string(depth, '[') +
                                         std::string(depth, ']') + "}]}"));
    EXPECT_FALSE(GameManager::loadResourceVersionList(back));
    // `back` still held the row of the first load, so a failed load has to clear its output.
    EXPECT_TRUE(back.empty());
    EXPECT_TRUE(GameManager::getInstance()->needsResourceDownload()) << "a damaged list counts as none";
    ASSERT_TRUE(GameManager::saveAddResourceVersionList(listed("common.zip")));
    ASSERT_TRUE(GameManager::loadResourceVersionList(back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->filePath, "common.zip");
}

TEST_F(ResourceListTest, AListRewriteStoppedBeforeItsRenameKeepsTheOldList)
{
    ASSERT_TRUE(GameManager::saveAddResourceVersionList(listed("common.zip")));
    LocalFile::setInterruptHook([](const std::string&) { return false; });
    EXPECT_FALSE(GameManager::saveAddResourceVersionList(listed("en.zip")));
    // The hook is lifted before the list is read, so the result depends on the files alone.
    LocalFile::setInterruptHook(nullptr);
    std::vector<std::unique_ptr<ResourceMast>> back;
    ASSERT_TRUE(GameManager::loadResourceVersionList(back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->filePath, "common.zip");
}

TEST_F(ResourceListTest, RefreshingLocalFilesDropsResourcesSettingsOrBoth)
{
    struct Case
    {
        int mode;
        bool resourcesGone;
        bool settingsGone;
    };
    // Mode 0 drops resources and settings, mode 1 the resources, mode 2 the settings. The
    // temporary directory goes in all three modes.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        // Set up anew in each round, because the round before may have removed the list, the
        // setting and the directory.
        ASSERT_TRUE(GameManager::saveAddResourceVersionList(listed("common.zip")));
        engine::UserDefault::getInstance()->setIntegerForKey("TutorialSkipAll", 1);
        engine::FileUtils::getInstance()->createDirectory(CommonPlatform::getTmpDirectoryPath());
        GameManager::refreshLocalFile(c.mode);
        EXPECT_EQ(!std::filesystem::exists(listPath()), c.resourcesGone) << c.mode;
        // The stored value is 1 and the default asked for is 0, so reading 0 means that the key is
        // gone.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("TutorialSkipAll", 0) == 0,
                  c.settingsGone)
            << c.mode;
        EXPECT_FALSE(std::filesystem::exists(CommonPlatform::getTmpDirectoryPath())) << c.mode;
    }
}

class GameManagerStateTest : public apptest::AppTestBase
{
};

TEST_F(GameManagerStateTest, TheAppSchemeSelectsASpecialEvent)
{
    struct Case
    {
        const char* url;
        bool handled;
        const char* code;
    };
    // The parameter may follow the scheme directly or stand among others, and its value ends at &
    // or #: "a=1&af_event_code=y2#frag" gives y2. The name has to match from its beginning, so
    // "notaf_event_code" does not count, and an empty value counts as not handled.
    const Case cases[] = {
        {"zentra.pomupomu://open?af_event_code=spring24", true, "spring24"},
        {"zentra.pomupomu://af_event_code=x1&other=2", true, "x1"},
        {"zentra.pomupomu://open?a=1&af_event_code=y2#frag", true, "y2"},
        {"zentra.pomupomu://open?notaf_event_code=z", false, ""},
        {"zentra.pomupomu://open?af_event_code=", false, ""},
        {"https://example.invalid/?af_event_code=evil", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // A fresh instance for each case, or a refused address would still show the code of the
        // one before it.
        GameManager::deleteGameManager();
        GameManager* manager = GameManager::getInstance();
        EXPECT_EQ(manager->handleOpenUrl(c.url), c.handled) << c.url;
        EXPECT_EQ(manager->getSpecialEventCode(), c.code) << c.url;
    }
}

TEST_F(GameManagerStateTest, ScreenStateIsKeptPerMapKindAndReadOnce)
{
    GameManager* manager = GameManager::getInstance();
    GameData* play = manager->getGameData();
    for (auto [kind, offset] : {std::pair{MapInfo::NORMAL, 10.0f}, std::pair{MapInfo::EVENT, 20.0f},
                                std::pair{MapInfo::DINNER, 30.0f}, std::pair{MapInfo::FEST, 40.0f}}) {
        // The offset is stored under the last map type, so the type has to be set first. NORMAL
        // stores 10 and FEST later overwrites the same slot with 40.
        play->setLastMapType(kind);
        manager->setMapScrollOffset(offset);
    }
    EXPECT_EQ(manager->getNormalMapScrollOffset(), 40.0f) << "the festival keeps the normal map's offset";
    EXPECT_EQ(manager->getEventMapScrollOffset(), 20.0f);
    EXPECT_EQ(manager->getDinnerMapScrollOffset(), 30.0f);
    play->setLastMapType(MapInfo::EVENT);
    EXPECT_EQ(manager->getMapScrollOffset(), 20.0f);

    manager->setBeginnerMissionType(1202);
    EXPECT_EQ(manager->takeBeginnerMissionType(), 1202);
    EXPECT_EQ(manager->takeBeginnerMissionType(), 0) << "read and reset by its reader";
    manager->setMapVideoReward(101, 2);
    manager->clearMapMovieBonusData();
    EXPECT_EQ(manager->getMapVideoCommodityId(), 0);
    EXPECT_EQ(manager->getPomuListSortId(), 0);
}

TEST_F(GameManagerStateTest, LoginLinkErrorsAndTokens)
{
    GameManager* manager = GameManager::getInstance();
    EXPECT_FALSE(manager->hasToken());
    manager->setToken("t");
    EXPECT_TRUE(manager->hasToken());
    // These codes and the ones below mark the borders: 80004 and 80011 count as connection errors
    // while 80005 and 80010 between them do not, and 80020 counts while 80021 does not.
    for (int code : {80001, 80002, 80003, 80004, 80011, 80020}) {
        manager->setLoginResultCode(code);
        EXPECT_TRUE(manager->isLoginResultErrConnect()) << code;
    }
    manager->setForceLinking(true);
    // The code is still 80020, which gave true a moment ago, so the forced link alone turns the
    // answer.
    EXPECT_FALSE(manager->isLoginResultErrConnect()) << "not while a forced link runs";
    manager->setForceLinking(false);
    for (int code : {0, 80005, 80010, 80021}) {
        manager->setLoginResultCode(code);
        EXPECT_FALSE(manager->isLoginResultErrConnect()) << code;
    }
}

TEST_F(GameManagerStateTest, TheVersionLabelShowsAppVersionAndRevision)
{
    engine::Label* label = GameManager::getVersionLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Ver.6.33.0.59550");
}

TEST_F(GameManagerStateTest, MyPlayerDataIsCreatedByTheFirstReplyAndCleared)
{
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getMyPlayerData(), nullptr);
    PlayerData* me = loadPlayer(R"({"playerId": "p-9"})");
    EXPECT_EQ(manager->getMyPlayerData(), me);
    loadPlayer(R"({"playerId": "p-10"})");
    // The second reply has to refill the same object, because a holder of the pointer would
    // otherwise keep the old player.
    EXPECT_EQ(manager->getMyPlayerData(), me) << "rebuilt in place";
    EXPECT_EQ(me->getPlayerId(), "p-10");
    manager->clearMyPlayerData();
    EXPECT_EQ(manager->getMyPlayerData(), nullptr);
}

} // namespace

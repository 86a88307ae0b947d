/*
 * Runs the resource download against a local test server: the loading scene leads to
 * DownloadScene, whose window sizes the archives by HEAD requests, asks the player to confirm,
 * fetches and unpacks them, and goes on to MapScene. Tests steer it by what the server serves or
 * fails and by closing the dialogs, then read the outcome back from the resource directory and the
 * stored version list. The later tests skip the window and hand crafted archives straight to
 * installArchive. Archives built with scrambledZip have a scrambled header, which the installer
 * expects.
 */
#include "App/DownloadWnd.h"
#include "Dialog/Stage/DownloadConfirmDialog.h"
#include "engine/Label.h"

#include "App/PlayerData.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/ConfigInfo.h"
#include "Master/ResourceMast.h"
#include "ShellServerTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A player past stage 7: split downloads are due.
const char* const VETERAN = R"({"playerId":"P-1","stageList":[{"stageId":7,"star":2}]})";

// Serves one archive for every language and one English one, plus a list that also names a
// Japanese archive. The two strings keep the exact bytes served, so that tests can compute sizes
// from them, cut them short or serve them again.
class DownloadWndTest : public apptest::ShellServerTest
{
  protected:
    void SetUp() override
    {
        ShellServerTest::SetUp();
        playerJson = VETERAN;
        // The entry "img/" with no data is a folder entry, so the installer also meets an archive
        // member that is no file.
        common = scrambledZip({{"img/a.png", std::string(700'000, 'a')}, {"img/", ""}});
        english = scrambledZip({{"localized/en/b.txt", std::string(600'000, 'b')}});
        serveArchive("common.zip", common);
        serveArchive("en.zip", english);
        // The language field is 0 for the common archive, 2 for English and 1 for Japanese. No
        // archive is served for ja.zip, so the list alone mentions it.
        serveResourceList(
            {listLine("common.zip", common), listLine("en.zip", english, 2), listLine("ja.zip", "x", 1)});
    }

    // Builds one comma separated row of the resource list. The length is taken from the bytes
    // passed in, so a 10 byte en.zip with language 2 gives "1,2,0,en.zip,10,0". A test that
    // changes an archive's size has to serve the list again if the two are to agree.
    static std::string listLine(const std::string& file, const std::string& bytes, int langId = 0)
    {
        return "1," + std::to_string(langId) + ",0," + file + "," + std::to_string(bytes.size()) + ",0";
    }
    // Gives the whole content of an installed file. A file that cannot be opened reads as an empty
    // string, which is how tests check that an entry was not written; an empty file would look the
    // same.
    [[nodiscard]] static std::string installed(const std::string& relative)
    {
        std::ifstream in(GameInfo::getResourceDirectory() + relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Reads the version list through GameManager instead of asking the window, so it shows what a
    // later start would find. The names are sorted because the order of the rows is not under
    // test.
    static std::vector<std::string> listedAsInstalled()
    {
        std::vector<std::unique_ptr<ResourceMast>> rows;
        (void)GameManager::loadResourceVersionList(rows);
        std::vector<std::string> files;
        for (const auto& row : rows)
            files.push_back(row->filePath);
        std::sort(files.begin(), files.end());
        return files;
    }
    // Null when no scene runs or the scene's window is of another kind, for example once the map
    // has replaced the download. Conditions that are polled across a scene change therefore check
    // it before use.
    static DownloadWnd* downloadWnd()
    {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene ? dynamic_cast<DownloadWnd*>(scene->getWnd()) : nullptr;
    }
    // Searches the node and its children depth first for a label whose string equals the text
    // exactly; a label that merely contains it does not match.
    static bool hasText(const engine::Node* node, const std::string& text)
    {
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text)
            return true;
        for (const engine::Node* child : node->getChildren()) {
            if (hasText(child, text))
                return true;
        }
        return false;
    }
    static BaseDialog* sizeQuestion() { return downloadWnd() ? downloadWnd()->getConfirmDialog() : nullptr; }
    static bool waitForSizeQuestion()
    {
        return pomutest::stepUntil([] { return sizeQuestion() != nullptr; });
    }
    /// Runs the loading until the download asks to confirm.
    void loadUntilConfirm()
    {
        // A fatal assertion in this helper returns from the helper alone, so the calling test runs
        // on. That is why a test checks its pointers again where it matters.
        startLoading();
        ASSERT_TRUE(waitForScene("DownloadScene"));
        ASSERT_TRUE(waitForSizeQuestion());
    }

    std::string common;
    std::string english;
};

TEST_F(DownloadWndTest, TheMissingArchivesAreSizedConfirmedInMegabytesUnpackedAndRecorded)
{
    loadUntilConfirm();
    ASSERT_NE(downloadWnd(), nullptr);
    EXPECT_EQ(downloadWnd()->getState(), DownloadWnd::State::CONFIRMING);
    // Two archives of this language (the Japanese one is not): their HEAD sizes summed, rounded up.
    EXPECT_EQ(server.requestCount("/resource/ja.zip"), 0u);
    // These are the sizes of the archives as sent, not of the 1,300,000 bytes they unpack to.
    const int64_t bytes = static_cast<int64_t>(common.size() + english.size());
    EXPECT_EQ(downloadWnd()->getConfirmedMegabytes(), ResourceDownload::toMegabytes(bytes));
    // The size question is a dialog of its own kind, held by the window, so messageDialog() has
    // nothing to show at this point.
    ASSERT_NE(dynamic_cast<DownloadConfirmDialog*>(sizeQuestion()), nullptr);
    EXPECT_EQ(messageDialog(), nullptr);
    EXPECT_TRUE(hasText(sizeQuestion(), "LS_TEXT_FORMAT_DOWNLOAD"))
        << "the question in the dialog's own text";
    // Nothing may be recorded before the player agrees; up to here only sizes have been asked.
    EXPECT_TRUE(listedAsInstalled().empty());

    sizeQuestion()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(installed("img/a.png"), std::string(700'000, 'a'));
    EXPECT_EQ(installed("localized/en/b.txt").size(), 600'000u);
    EXPECT_EQ(listedAsInstalled(), (std::vector<std::string>{"common.zip", "en.zip"}));
    EXPECT_FALSE(GameManager::getInstance()->needsResourceDownload());
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 9)
        << "the loading's map code (a new player) goes on";
    // The fetched archive is a temporary file and has to be gone once its content is installed.
    EXPECT_FALSE(std::filesystem::exists(CommonPlatform::getTmpDirectoryPath() + "common.zip"));
}

TEST_F(DownloadWndTest, ATruncatedArchiveFailsIsRetriedAndIsNeverCountedHalfDone)
{
    // The served file is cut in half, while the list from SetUp still states the full size.
    serveArchive("en.zip", english.substr(0, english.size() / 2));
    loadUntilConfirm();
    sizeQuestion()->close(E_RESULT_OK);
    ASSERT_TRUE(pomutest::stepUntil(
        [] { return downloadWnd() && downloadWnd()->getState() == DownloadWnd::State::FAILED; }));
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getMessage(), "LS_MSG_FORMAT_DOWNLOAD_ERROR");
    // Each archive is recorded when it is complete, not at the end of the run. The common one
    // comes first in the list, so it survives the failure of the second.
    EXPECT_EQ(listedAsInstalled(), std::vector<std::string>{"common.zip"})
        << "the whole archive before it stays";
    EXPECT_TRUE(installed("localized/en/b.txt").empty());

    serveArchive("en.zip", english);
    messageDialog()->close(E_RESULT_OK); // the retry: sizes again, then the confirmation
    ASSERT_TRUE(pomutest::stepUntil([] {
        // The attempt count tells the second confirmation from the first one; without it the
        // condition could be met by state left over from the first attempt.
        return downloadWnd()->getAttemptCount() == 2 &&
               downloadWnd()->getState() == DownloadWnd::State::CONFIRMING && sizeQuestion();
    }));
    sizeQuestion()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_EQ(listedAsInstalled(), (std::vector<std::string>{"common.zip", "en.zip"}));
    // The first attempt makes two requests for common.zip, a HEAD and a GET, so 2 - 1 leaves 1. A
    // second attempt that sized or fetched the recorded archive again would raise the count.
    EXPECT_EQ(server.requestCount("/resource/common.zip") - 1, 1u)
        << "one HEAD and one GET: not fetched again";
}

TEST_F(DownloadWndTest, AFailedSizeProbeOffersToTryAgainOrToGoOnToTheMap)
{
    // The English archive's size request answers 503 three times, then its size.
    const std::vector<pomuserver::Fault> unavailable(3, pomuserver::Fault::SERVER_ERROR);
    server.failNext("/resource/en.zip", unavailable);
    // loadUntilConfirm does not fit here, because with a failed size no confirmation appears and
    // its wait would fail.
    startLoading();
    ASSERT_TRUE(waitForScene("DownloadScene"));
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(downloadWnd()->getState(), DownloadWnd::State::FAILED);
    EXPECT_EQ(messageDialog()->getMessage(), "LS_MSG_FORMAT_DOWNLOAD_ERROR");
    EXPECT_EQ(messageDialog()->getType(), CommonDialog::TYPE_OK_CANCEL) << "a choice, not a loop";
    EXPECT_EQ(sizeQuestion(), nullptr);

    // Trying again asks the sizes again; while they fail the choice comes back.
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(pomutest::stepUntil([] {
        // The dialog closed just above may still be around while it closes. Waiting for the second
        // attempt and for a dialog that is not closing makes sure the next close reaches the new
        // one.
        return downloadWnd()->getAttemptCount() == 2 && downloadWnd()->getState() == DownloadWnd::State::FAILED &&
               messageDialog() && !messageDialog()->isClosing();
    }));
    // Going on leads to the map with nothing installed; the download is offered again at a later start.
    messageDialog()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_TRUE(listedAsInstalled().empty());
    EXPECT_TRUE(GameManager::getInstance()->needsResourceDownload());

    startLoading();
    ASSERT_TRUE(waitForScene("DownloadScene"));
    ASSERT_TRUE(waitForMessage()) << "the third 503";
    messageDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForSizeQuestion()) << "the sizes once the server gives them";
    EXPECT_EQ(downloadWnd()->getConfirmedMegabytes(),
              ResourceDownload::toMegabytes(static_cast<int64_t>(common.size() + english.size())));
}

TEST_F(DownloadWndTest, ACutTransferOnATestServerNamesTheFailedFile)
{
    // With this server type the error message gets a second line with the file's name; in the
    // tests above, which leave the type alone, the message stands without it.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SERVER_TYPE, "1");
    server.failNext("/resource/common.zip",
                    {pomuserver::Fault::TRUNCATED_TRANSFER, pomuserver::Fault::TRUNCATED_TRANSFER});
    loadUntilConfirm(); // the HEAD met no fault: faults are taken by the GETs that follow
    sizeQuestion()->close(E_RESULT_OK);
    ASSERT_TRUE(pomutest::stepUntil(
        [] { return downloadWnd() && downloadWnd()->getState() == DownloadWnd::State::FAILED; }));
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getMessage(), "LS_MSG_FORMAT_DOWNLOAD_ERROR\ncommon.zip");
    EXPECT_TRUE(listedAsInstalled().empty());
    // ConfigInfo is a shared instance, so the type is put back for whatever runs after this test.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SERVER_TYPE, "0");
}

TEST_F(DownloadWndTest, AnArchiveWithAnEntryOutsideTheResourceDirectoryIsRefused)
{
    // Three ways out of the directory: a leading "..", an absolute path, and a path that starts
    // inside but climbs out, since "img/../../x" comes down to "../x".
    for (const pomutest::ZipEntry& evil :
         {pomutest::ZipEntry{"../x", "escaped"}, pomutest::ZipEntry{"/tmp/x", "abs"},
          pomutest::ZipEntry{"img/../../x", "escaped"}}) {
        SCOPED_TRACE(evil.first);
        // Every round starts without a resource directory, so a file found afterwards can only
        // come from this round.
        std::filesystem::remove_all(GameInfo::getResourceDirectory());
        ResourceMast row;
        row.set(1, 0, 0, "evil.zip", 10, 0);
        const std::string archive = dir.file("evil.zip");
        // The stream is a temporary that closes at the end of the statement, so the archive is
        // complete on disk before installArchive opens it. The harmless entry stands before the
        // bad one: it would be written if names were checked one by one while unpacking.
        std::ofstream(archive, std::ios::binary) << scrambledZip({{"img/ok.png", "fine"}, evil});
        std::string error;
        EXPECT_FALSE(ResourceDownload::installArchive(archive, row, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.file("Library/x")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("x")));
        EXPECT_FALSE(std::filesystem::exists(GameInfo::getResourceDirectory() + "img/ok.png"))
            << "nothing written";
        EXPECT_TRUE(listedAsInstalled().empty());
    }
}

TEST_F(DownloadWndTest, AnArchiveHoldingALinkIsRefused)
{
    ResourceMast row;
    row.set(1, 0, 0, "link.zip", 10, 0);
    const std::string archive = dir.file("link.zip");
    // The second argument adds a link entry of that name. The entry's path lies inside the
    // directory, so a check of names alone would let it pass; the error has to speak of the link.
    std::ofstream(archive, std::ios::binary) << scrambledZip({{"img/ok.png", "fine"}}, "img/passwd");
    std::string error;
    EXPECT_FALSE(ResourceDownload::installArchive(archive, row, error));
    EXPECT_NE(error.find("link"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(GameInfo::getResourceDirectory() + "img/passwd"));
    EXPECT_TRUE(listedAsInstalled().empty());
}

TEST_F(DownloadWndTest, AnArchiveEntryInThePlaceOfTheGamesOwnRecordsIsRefusedAndTheInstalledStayRecorded)
{
    // Through the window: the English archive carries a version list of its own.
    english = scrambledZip({{"localized/en/b.txt", "b"}, {GameInfo::RESOURCE_VERSION_LIST_FILE, "forged"}});
    // The archive changed its length, so the list is served again to match it.
    serveArchive("en.zip", english);
    serveResourceList({listLine("common.zip", common), listLine("en.zip", english, 2)});
    loadUntilConfirm();
    sizeQuestion()->close(E_RESULT_OK);
    ASSERT_TRUE(waitForMessage());
    EXPECT_EQ(messageDialog()->getMessage(), "LS_MSG_FORMAT_DOWNLOAD_ERROR");
    // Had the forged entry been unpacked, it would have replaced the very list read here, and the
    // record of common.zip would be lost.
    EXPECT_EQ(listedAsInstalled(), std::vector<std::string>{"common.zip"}) << "the record of the first archive";
    EXPECT_TRUE(installed("localized/en/b.txt").empty());

    // Each place of a record, also as a folder or behind "./".
    for (const std::string& name : {std::string("vv"), std::string("./vv"), std::string("vv/x.png"),
                                    std::string(ResourceDownload::RESOURCE_LIST_FILE),
                                    std::string(ResourceDownload::RESOURCE_LIST_FILE) + ".tmp"}) {
        SCOPED_TRACE(name);
        ResourceMast row;
        row.set(1, 0, 0, "forged.zip", 10, 0);
        const std::string archive = dir.file("forged.zip");
        std::ofstream(archive, std::ios::binary | std::ios::trunc)
            << scrambledZip({{"img/ok.png", "fine"}, {name, "x"}});
        std::string error;
        EXPECT_FALSE(ResourceDownload::installArchive(archive, row, error));
        // The error quotes the entry as it is spelled in the archive, so "./vv" is reported with
        // its prefix.
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(GameInfo::getResourceDirectory() + "img/ok.png")) << "nothing written";
        EXPECT_EQ(listedAsInstalled(), std::vector<std::string>{"common.zip"});
    }
    // Names that only begin like a record are the archive's own.
    ResourceMast row;
    // The 10 is not the real length of this archive, which nevertheless installs below. The
    // refusals above that use the same figure therefore come from the entries and not from a size
    // check.
    row.set(1, 0, 0, "fine.zip", 10, 0);
    const std::string archive = dir.file("fine.zip");
    // "vv.png" merely starts like the record, and "img/vv" has its name in another folder; neither
    // falls on the record itself.
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << scrambledZip({{"vv.png", "v"}, {"img/vv", "w"}});
    std::string error;
    EXPECT_TRUE(ResourceDownload::installArchive(archive, row, error)) << error;
    EXPECT_EQ(installed("img/vv"), "w");
}

TEST_F(DownloadWndTest, AnUnscrambledOrForeignFileIsNoArchive)
{
    ResourceMast row;
    row.set(1, 0, 0, "plain.zip", 10, 0);
    const std::string archive = dir.file("plain.zip");
    // The installer undoes the scramble before reading. On a plain zip that same step garbles a
    // good header, so a valid but unscrambled file is refused too.
    pomutest::writeZip(archive, {{"img/ok.png", "fine"}}); // not scrambled
    std::string error;
    EXPECT_FALSE(ResourceDownload::installArchive(archive, row, error));
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << "<html>gateway</html>";
    EXPECT_FALSE(ResourceDownload::installArchive(archive, row, error));
    EXPECT_TRUE(listedAsInstalled().empty());
}

TEST_F(DownloadWndTest, DecliningGoesToTheMapAndTheDownloadIsOfferedAgainLater)
{
    loadUntilConfirm();
    sizeQuestion()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitForScene("MapScene"));
    EXPECT_TRUE(listedAsInstalled().empty());
    EXPECT_TRUE(GameManager::getInstance()->needsResourceDownload());
    // The one request is the HEAD; a GET after the refusal would make it two.
    EXPECT_EQ(server.requestCount("/resource/common.zip"), 1u) << "only its size was asked";
}

TEST_F(DownloadWndTest, TheScrambleIsItsOwnInverseAndCoversTheFirst64Bytes)
{
    // 100 bytes leave 36 beyond the scrambled part. These must stay as they were, while the first
    // 64 must differ after one call and be back after the second.
    std::vector<unsigned char> bytes(100, 0x11);
    const std::vector<unsigned char> original = bytes;
    ResourceDownload::unscrambleHeader(bytes);
    EXPECT_NE(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 64),
              std::vector<unsigned char>(original.begin(), original.begin() + 64));
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 64, bytes.end()),
              std::vector<unsigned char>(original.begin() + 64, original.end()));
    ResourceDownload::unscrambleHeader(bytes);
    EXPECT_EQ(bytes, original);
    // Megabytes are rounded up: a single byte already counts as 1, exactly 1,048,576 bytes are
    // still 1, and one byte more makes 2. Only zero gives 0.
    EXPECT_EQ(ResourceDownload::toMegabytes(0), 0);
    EXPECT_EQ(ResourceDownload::toMegabytes(1), 1);
    EXPECT_EQ(ResourceDownload::toMegabytes(1024 * 1024), 1);
    EXPECT_EQ(ResourceDownload::toMegabytes(1024 * 1024 + 1), 2);
}

} // namespace

// The picture share dialogs over a map against the local game server, without a Java layer: the record
// and room pictures are written at open as 750 x 750 files of their fixed names in the writable directory,
// the record is dated by the server clock in UTC+9, a gallery copy that cannot start shows each dialog's
// error, and a successful social post reports the name-card share.

#include "Dialog/Map/OvertakeWorldRecordDialog.h"
#include "Dialog/Map/PomuShareDialog.h"

#include "Core/EventManager.h"
#include "UI/LoadModalWnd.h"
#include "Wnd/Map/MapWndFixture.h"
#include "support/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
namespace et = engine::testing;

constexpr const char* NAME_CARD_PATH = "/mission/beginner/shareNameCard";

/// Width and height from a PNG file's header; 0 x 0 when it is none.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path)
{
    const pomutest::PngHeader header = pomutest::readPngHeader(path);
    return {header.width, header.height};
}

class ShareDialogTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        map = openTestMap();
        ASSERT_NE(map, nullptr);
    }

    /// Opens a dialog in front of the map and waits until it takes taps.
    template <typename T> T* show(T* dialog)
    {
        if (!dialog || !map)
            return nullptr;
        map->openDialogToFront(dialog, nullptr);
        return stepUntil([dialog] { return dialog->isTapable(); }) ? dialog : nullptr;
    }

    [[nodiscard]] std::string picture(const char* name) const { return dir.file(name); }

    TestMapWnd* map = nullptr;
};

TEST_F(ShareDialogTest, TheRecordPictureIsWrittenAtEachOpenUnderItsFixedNameInTheWritableDirectory)
{
    const std::string file = picture(OvertakeWorldRecordDialog::IMAGE_FILE);
    EXPECT_EQ(std::string(OvertakeWorldRecordDialog::IMAGE_FILE), "WorldRecord.png");
    OvertakeWorldRecordDialog* record = show(OvertakeWorldRecordDialog::createWithData(false));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(pngSize(file), std::make_pair(750u, 750u));
    EXPECT_TRUE(record->isTapable()) << "the dialog takes taps again once the file is written";
    record->close(E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return front<OvertakeWorldRecordDialog>(map) == nullptr; }));

    std::filesystem::remove(file);
    ASSERT_NE(show(OvertakeWorldRecordDialog::createWithData(true)), nullptr);
    EXPECT_EQ(pngSize(file), std::make_pair(750u, 750u)) << "a monthly best writes the same file again";

    const std::string room = picture(PomuShareDialog::IMAGE_FILE);
    EXPECT_EQ(std::string(PomuShareDialog::IMAGE_FILE), "PomuShare.png");
    ASSERT_NE(show(PomuShareDialog::create()), nullptr);
    EXPECT_EQ(pngSize(room), std::make_pair(750u, 750u));
}

TEST_F(ShareDialogTest, APictureThatCannotBeWrittenClosesOnlyTheOverlayTheShareOpened)
{
    // A directory stands where the picture goes; another request holds the loading overlay meanwhile.
    std::filesystem::create_directories(picture(OvertakeWorldRecordDialog::IMAGE_FILE));
    LoadModalWnd::open();
    ASSERT_EQ(LoadModalWnd::getOpenCount(), 1);
    OvertakeWorldRecordDialog* record = show(OvertakeWorldRecordDialog::createWithData(false));
    ASSERT_NE(record, nullptr);
    et::stepFrames(5);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 1) << "the other request's overlay stays";
    EXPECT_TRUE(LoadModalWnd::isOpen());
    EXPECT_TRUE(record->isTapable());
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(ShareDialogTest, TheRecordIsDatedByTheServerClockInUtcPlusNine)
{
    // The device clock stands at 2023-11-14 22:13:20 UTC: already the 15th in UTC+9.
    EXPECT_EQ(OvertakeWorldRecordDialog::getDateText(), "2023/11/15");
    // The server says two days later; the device clock stays.
    server.setServerTime(maptest::NOW + 2 * 24 * 3600 * 1000LL);
    http()->reqBeginnerShareNameCard([](HttpData*) {});
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(OvertakeWorldRecordDialog::getDateText(), "2023/11/17");
}

TEST_F(ShareDialogTest, AGalleryCopyThatCannotStartShowsEachDialogsErrorAndTheDialogStaysTappable)
{
    struct Case
    {
        std::string name;
        std::function<BaseDialog*()> make;
        const char* message;
        const char* title;
        CommonDialog::TYPE type;
    };
    const Case cases[] = {
        {"world record", [] { return OvertakeWorldRecordDialog::createWithData(false); },
         "LS_MSG_WORLD_RECORD_SAVE_IMAGE_ERROR", "LS_TEXT_SAVE_IMAGE_ERROR", CommonDialog::TYPE_CLOSE},
        {"monthly best", [] { return OvertakeWorldRecordDialog::createWithData(true); },
         "LS_MSG_FANTASTIC_SCORE_SAVE_IMAGE_ERROR", "LS_TEXT_SAVE_IMAGE_ERROR", CommonDialog::TYPE_CLOSE},
        {"room", [] { return PomuShareDialog::create(); }, "LS_MSG_PROFILE_SAVE_IMAGE_ERROR",
         "LS_TEXT_PROFILE_SAVE_IMAGE_ERROR", CommonDialog::TYPE_SETTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseDialog* dialog = show(c.make());
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<BaseDialog> keep(dialog);
        EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_share_twitter")) << "the social post is hidden";
        tap(dialog->getMainPlayer(), "button_rendition_save_img_1");
        CommonDialog* error = message();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->getMessage(), getLocalizedString(c.message));
        EXPECT_EQ(error->getTitle(), getLocalizedString(c.title));
        EXPECT_EQ(error->getType(), c.type);
        EXPECT_TRUE(dialog->isTapable());
        error->close(E_RESULT_CANCEL);
        ASSERT_TRUE(stepUntil([this] { return message() == nullptr; }));
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    }
}

TEST_F(ShareDialogTest, ASuccessfulSocialPostReportsTheNameCardShare)
{
    ASSERT_NE(show(OvertakeWorldRecordDialog::createWithData(false)), nullptr);
    EventManager::dispatch_SNS_ResultEvent(false);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(bodies(NAME_CARD_PATH).empty());
    EventManager::dispatch_SNS_ResultEvent(true);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(bodies(NAME_CARD_PATH).size(), 1u);
}

} // namespace

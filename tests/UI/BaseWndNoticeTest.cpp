/*
 * Drives a window's notice banners with a hand-set device clock: the countdown to a maintenance,
 * and the queue of mission, sale and news announcements. The fixture writes and registers a small
 * UI project, then opens a window whose scheduled update makes the maintenance checks as game time
 * advances. checkAt moves the device clock first and game time second, and the tests read the
 * outcome from the NoticeInfo singleton or the banner's label. Announcements pass from a queue to
 * a list of those showing, and the tests move them on by calling controllShowAnnounce themselves.
 */
#include "WndFixture.h"

#include "Data/AnnounceData.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Core/LocalizedManager.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

#include <filesystem>
#include <fstream>

namespace uitest {
namespace {

constexpr int64_t START = 1700000000000; // the maintenance starts here
constexpr int64_t MINUTE = 60000;

class BaseWndNoticeTest : public WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        // Both packs share this part list; each part is an instance of "banner/main", the small
        // window that holds the two text parts.
        std::vector<UiPart> parts = {{"notice_maintenance", "instance", 0, 0, 0, 0, "banner/main"}};
        for (const char* name : {"anm_announce_mission", "anm_announce_sale", "anm_announce_news"})
            parts.emplace_back(name, "instance", 0, 0, 0, 0, "banner/main");
        pomutest::UiPack announce{"anm_announce",
                                  parts,
                                  {pomutest::UiAnime("anm_announce_mission", 300),
                                   pomutest::UiAnime("anm_announce_sale", 300),
                                   pomutest::UiAnime("anm_announce_news", 300)}};
        pomutest::UiPack maintenance{"anm_maintenance", parts, {pomutest::UiAnime("maintenance", 20)}};
        pomutest::writeUiProject(
            "ui/ui_announce.ssbp",
            {announce, maintenance,
             pomutest::windowPack("banner", "main", {{"systemfont_maintennance"}, {"systemfont_announce"}})});
        // The later parts of the fixture depend on this project being registered under its file
        // name, so a failure here ends the setup.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_announce.ssbp"), "ui_announce");
        // The lambda reads the member through this, so a new value of clock takes effect at the
        // next query without installing the function again.
        GameManager::setDeviceClock([this] { return clock; });
        wnd = openWindow();
        wnd->scheduleUpdate();
    }
    void TearDown() override
    {
        // The installed function points into this fixture, so it has to go before the fixture
        // object does.
        GameManager::setDeviceClock(nullptr);
        WndFixture::TearDown();
    }

    /// Sets the clock to that long before the start and runs a little more than one check; returns the
    /// banner's minute when one started, else -1.
    int checkAt(int64_t beforeStartMs)
    {
        // A banner is recognised by the stored minute changing, so one that repeats the last
        // minute would be reported as -1.
        const int last = NoticeInfo::getInstance()->getMaintenanceNoticeDispMin();
        clock = START - beforeStartMs;
        et::advanceTime(1.1);
        const int shown = NoticeInfo::getInstance()->getMaintenanceNoticeDispMin();
        const bool started = shown != last;
        // Let the banner end before the next check.
        et::advanceTime(1.0);
        EXPECT_EQ(wnd->getNoticePlayer(), nullptr);
        return started ? shown : -1;
    }
    // Walks the clock from firstMinutes before the start down to 20 seconds and collects the
    // minute of each banner that starts. Moments between the steps, such as 29 or 2 minutes, are
    // included to show that they start none.
    std::vector<int> countdownFrom(int firstMinutes)
    {
        NoticeInfo::getInstance()->setMaintenanceNoticeTime(START);
        // Forgets the last countdown's final minute, so one test can run several countdowns in a
        // row.
        NoticeInfo::getInstance()->setMaintenanceNoticeDispMin(-1);
        std::vector<int> banners;
        for (int64_t at :
             {int64_t(firstMinutes) * MINUTE, int64_t(firstMinutes) * MINUTE - 30000, 30 * MINUTE,
              29 * MINUTE, 5 * MINUTE, 4 * MINUTE + 30000, 3 * MINUTE, 2 * MINUTE, MINUTE, int64_t(20000)}) {
            // Drops moments earlier than the first sighting. With 20, the entries for 30 and 29
            // minutes are skipped; with 4, those for 5 and 4.5 minutes go too, so the first check
            // is at 4 minutes and the banner still says 5.
            if (at > int64_t(firstMinutes) * MINUTE)
                continue;
            const int shown = checkAt(at);
            if (shown >= 0)
                banners.push_back(shown);
        }
        return banners;
    }

    // Ninety minutes ahead, earlier than the moments the tests pass to checkAt, the largest of
    // which is 60 minutes.
    int64_t clock = START - 90 * MINUTE;
    TestWnd* wnd = nullptr;
};

TEST_F(BaseWndNoticeTest, TheCountdownShowsEachStepOnceFromTheMinutesFirstSeen)
{
    EXPECT_EQ(countdownFrom(60), (std::vector<int>{60, 30, 5, 3, 1})) << "first seen exactly an hour away";
    EXPECT_EQ(countdownFrom(45), (std::vector<int>{45, 30, 5, 3, 1}));
    EXPECT_EQ(countdownFrom(20), (std::vector<int>{20, 5, 3, 1}));
    EXPECT_EQ(countdownFrom(4), (std::vector<int>{5, 3, 1})) << "the fixed step value when first seen late";
}

TEST_F(BaseWndNoticeTest, TheBannerSaysTheMinutesInTheirOwnColour)
{
    std::filesystem::create_directories(writable.file("localized"));
    // The sentence holds a second "5 min" of its own, so colouring by text search alone would show
    // up as wrong letters further on.
    std::ofstream(writable.file("localized/Localized_en"), std::ios::binary)
        << "LS_TEXT_NOTICE_MAINTENANCE_MIN = \"%d min\";\n"
           "LS_TEXT_NOTICE_MAINTENANCE = \"Maintenance in %s. 5 min warning ends.\";\n";
    engine::FileUtils::getInstance()->setSearchPaths({writable.path()});
    // Drops remembered file lookups, so the text file just written is found through the new search
    // path.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(START);
    clock = START - 5 * MINUTE;
    et::advanceTime(1.1);
    AnimationPlayer* banner = wnd->getNoticePlayer() ? wnd->getNoticePlayer()->playerOfPart("notice_maintenance")
                                                     : nullptr;
    ASSERT_NE(banner, nullptr);
    AnimationPartSprite* holder = banner->spriteOfPart("systemfont_maintennance");
    ASSERT_NE(holder, nullptr);
    engine::Label* label = nullptr;
    for (engine::Node* child : holder->getChildren())
        if (auto* found = dynamic_cast<engine::Label*>(child))
            label = found;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Maintenance in 5 min. 5 min warning ends.");
    EXPECT_EQ(label->getSystemFontSize(), 30);
    const engine::Color3B text(124, 97, 74);
    const engine::Color3B minutes(255, 81, 142);
    const std::string shown = label->getString();
    for (int i = 0; i < label->getStringLength(); ++i) {
        // "Maintenance in " is 15 letters long, so the inserted "5 min" covers indexes 15 to 19.
        const bool inMinutes = i >= 15 && i < 20; // "5 min", its first occurrence only
        EXPECT_EQ(label->getLetterColor(i), inMinutes ? minutes : text) << "letter " << i << " '" << shown[i] << "'";
    }
    // Later tests of the process read their own texts.
    std::ofstream(writable.file("localized/Localized_en"), std::ios::binary) << "LS_NONE = \"\";\n";
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(BaseWndNoticeTest, NoBannerWhileTheWindowIsUntappableAndItShowsAfterTheDialogCloses)
{
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(START);
    TestDialog* dialog = TestDialog::create();
    engine::RefPtr<TestDialog> held(dialog);
    wnd->openDialogToFront(dialog, nullptr);
    settle(dialog);
    // The moment would suit a banner, but the dialog in front makes the window untappable, so none
    // starts.
    EXPECT_EQ(checkAt(10 * MINUTE), -1);
    dialog->close(E_RESULT_OK);
    et::stepFrames(30);
    // 598000 ms are left, which is 9 whole minutes: the value is rounded down and is not the 10 of
    // the check that was held back.
    EXPECT_EQ(checkAt(10 * MINUTE - 2000), 9) << "the minutes left when it is finally shown";
}

TEST_F(BaseWndNoticeTest, TenMinutesAfterTheStartTheMaintenanceIsForgotten)
{
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(START);
    // A negative argument puts the clock after the start, here five minutes into the maintenance.
    checkAt(-5 * MINUTE);
    EXPECT_EQ(NoticeInfo::getInstance()->getMaintenanceNoticeTime(), START)
        << "during the maintenance it is kept";
    // One millisecond past the ten minutes; the stored time is then expected to be zero or less,
    // which stands for no maintenance.
    checkAt(-10 * MINUTE - 1);
    EXPECT_LE(NoticeInfo::getInstance()->getMaintenanceNoticeTime(), 0);
}

TEST_F(BaseWndNoticeTest, AtMostFourAnnouncementsShowAndTheFifthWaitsForOneToEnd)
{
    NoticeInfo* notice = NoticeInfo::getInstance();
    for (int i = 0; i < 5; ++i)
        notice->addAnnouncData(AnnounceData::TYPE_NEWS, "news " + std::to_string(i));
    // Each banner lasts 10 s and lets the next start after 50 of its frames (about 1.7 s).
    size_t most = 0;
    // Eight seconds at 60 frames a second: long enough for four starts about 1.7 s apart, yet
    // shorter than one 10 s banner, so no place is freed and the fifth entry must still be queued
    // afterwards.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        wnd->controllShowAnnounce();
        et::stepFrames(1);
        // getAnnouncementDataList holds the banners now showing, while getAnnounceDataList, read
        // in the sale test, holds the ones still queued.
        most = std::max(most, notice->getAnnouncementDataList().size());
        ASSERT_LE(notice->getAnnouncementDataList().size(), 4u);
    }
    EXPECT_EQ(most, 4u);
    EXPECT_NE(notice->getFrontAnnouncData(), nullptr) << "the fifth waits";
    ASSERT_TRUE(et::runUntil(
        [&] {
            wnd->controllShowAnnounce();
            return notice->getFrontAnnouncData() == nullptr;
        },
        600, "the fifth started"));
}

TEST_F(BaseWndNoticeTest, SalesEndingInThreeTwoOrOneHoursAreAnnouncedOnceInTheirWindows)
{
    NoticeInfo* notice = NoticeInfo::getInstance();
    // NoticeInfo is shared by the whole process, so the queue is emptied before its entries are
    // counted.
    notice->clearAnnounceDataList();
    const int64_t hour = 3600000;
    // The three end times probe the edges of a window of just under five minutes (300000 ms)
    // around each full hour. 3 h + 299999 ms is inside, 2 h + 300000 ms is just outside, and 1 h -
    // 299999 ms is inside, which leaves two announcements.
    GameInfo::getInstance()->addSaleEventData(1, clock - 1000, clock + 3 * hour + 299999, 4, 1, 0, "", 0);
    GameInfo::getInstance()->addSaleEventData(2, clock - 1000, clock + 2 * hour + 300000, 5, 1, 0, "", 0);
    GameInfo::getInstance()->addSaleEventData(3, clock - 1000, clock + hour - 299999, 6, 1, 0, "", 0);
    wnd->checkSaleAnnounce();
    // The second call must queue nothing new; otherwise the count below would be four.
    wnd->checkSaleAnnounce();
    std::vector<std::string> texts;
    for (const AnnounceData& queued : notice->getAnnounceDataList())
        texts.push_back(queued.getMessage());
    ASSERT_EQ(texts.size(), 2u) << "the first and the last are in their windows, each once";
    EXPECT_EQ(notice->getAnnounceDataList()[0].getType(), AnnounceData::TYPE_SALE);
}

TEST_F(BaseWndNoticeTest, AWindowThatGoesTakesItsAnnouncementsWithIt)
{
    NoticeInfo* notice = NoticeInfo::getInstance();
    notice->addAnnouncData(AnnounceData::TYPE_MISSION, "mission");
    wnd->controllShowAnnounce();
    ASSERT_EQ(notice->getAnnouncementDataList().size(), 1u);
    wnd->removeFromParent();
    et::stepFrames(2);
    EXPECT_TRUE(notice->getAnnouncementDataList().empty()) << "no entry is left with a player that is gone";
}

} // namespace
} // namespace uitest

// The planned maintenance and the ticker queue: the first future plan, the warning windows by minutes
// and by timed item, the cut of ticker texts by language, sale texts announced once, and the ticker's
// localised sale texts.

#include "DataTestBase.h"

#include "Core/LocalizedManager.h"
#include "Data/NoticeInfo.h"

#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;

// Checks the maintenance warning and the ticker queue of NoticeInfo against a clock that the tests
// move by hand. A ticker text enters the queue, where it may be cut or, for a repeated sale,
// refused. The window then pops the front record, adds it to the list of shown announcements and
// later removes it from there. The sale text test writes its own localised table into a temporary
// folder. Language and search paths are shared by the whole process, so the teardown has to put
// them back.
class NoticeInfoTickerTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        GameManager::getInstance();
        notices = NoticeInfo::getInstance();
    }

    void TearDown() override
    {
        // The order matters: the replacement table is written first, then English is selected
        // again so that it gets loaded, and only then is the search path emptied. With the path
        // emptied first, the replacement could not be found.
        if (wroteTexts) {
            // Leave a table without these keys behind for the other tests of the process.
            writeTexts("en", "LS_TEXT_NONE = \"none\";\n");
            LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
            engine::FileUtils::getInstance()->setSearchPaths({});
        }
        // Needed even when no table was written, because the cutting test leaves the language on
        // Japanese.
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
        DataTestBase::TearDown();
    }

    void writeTexts(const std::string& code, const std::string& content)
    {
        // Set before any file work, so the teardown restores the shared state even if a later step
        // here fails.
        wroteTexts = true;
        std::filesystem::create_directories(texts.file("localized"));
        // The unnamed stream is closed at the end of this statement, so the content is complete on
        // disk before the path changes and a language is loaded.
        std::ofstream(texts.file("localized/Localized_" + code), std::ios::binary) << content;
        engine::FileUtils::getInstance()->setSearchPaths({texts.path()});
        // Lookups remembered from earlier calls are dropped, so that the file just written is
        // found.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // Returns the messages in queue order, oldest first, without taking anything out of the queue.
    std::vector<std::string> queued() const
    {
        std::vector<std::string> messages;
        for (const AnnounceData& record : notices->getAnnounceDataList())
            messages.push_back(record.getMessage());
        return messages;
    }

    // As a member it outlives TearDown, which still writes to and reads from this folder.
    pomutest::TempDir texts;
    bool wroteTexts = false;
    NoticeInfo* notices = nullptr;
};

TEST_F(NoticeInfoTickerTest, TheNoticeTimeIsTheFirstFuturePlanOfTheList)
{
    // -1 means that no display minute has been set, and clearing the session data brings it back.
    EXPECT_EQ(notices->getMaintenanceNoticeDispMin(), -1);
    rapidjson::Document reply;
    loadFixture(reply, "replies/notice_player.json");
    notices->setMaintenancePlanFromJson(reply);
    EXPECT_EQ(notices->getMaintenanceNoticeTime(), nowMs + 2 * 3'600'000) << "not the earliest, the first";

    rapidjson::Document past;
    // A start has to lie strictly after the clock to count. With none left, the time becomes 0 and
    // replaces the one from the earlier reply, unlike a malformed list, which leaves the time
    // alone.
    parse(past, R"({"maintenancePlanList":[{"startDate":1699000000000},{"startDate":1700000000000}]})");
    notices->setMaintenancePlanFromJson(past);
    EXPECT_EQ(notices->getMaintenanceNoticeTime(), 0) << "only past starts, or one starting now";
    EXPECT_FALSE(notices->isMaintenanceWithin3min());

    // A time other than 0 is stored first, so that "unchanged" can be told apart from "reset".
    notices->setMaintenanceNoticeTime(nowMs + 60000);
    parse(past, R"({"maintenancePlanList":"soon"})");
    notices->setMaintenancePlanFromJson(past);
    EXPECT_EQ(notices->getMaintenanceNoticeTime(), nowMs + 60000) << "a malformed plan list changes nothing";

    notices->setMaintenanceNoticeDispMin(5);
    notices->clearAllData();
    EXPECT_EQ(notices->getMaintenanceNoticeTime(), 0);
    EXPECT_EQ(notices->getMaintenanceNoticeDispMin(), -1);
}

TEST_F(NoticeInfoTickerTest, AMaintenanceIsNearFromJustAfterItsWindowOpensUntilItStarts)
{
    const int64_t start = nowMs + 3 * 60000;
    notices->setMaintenanceNoticeTime(start);
    struct Case
    {
        int64_t now;
        bool within3;
    };
    // The window is 180,000 ms long, with its opening included and the start itself excluded. At
    // 180,001 ms ahead it is still closed, at 180,000 and at 1 it is open, and at 0 it is closed
    // again.
    const Case cases[] = {{start - 3 * 60000 - 1, false},
                          {start - 3 * 60000, true},
                          {start - 1, true},
                          {start, false},
                          {start + 1, false}};
    for (const Case& c : cases) {
        // The clock moves while the stored maintenance time stays the same, so the answer has to
        // be computed on each call.
        nowMs = c.now;
        EXPECT_EQ(notices->isMaintenanceWithin3min(), c.within3) << start - c.now << " ms ahead";
    }

    // Timed items: 15 minutes for 109, 30 for 110 and 6010, 60 for 111 and 6011.
    nowMs = start - 20 * 60000;
    struct Item
    {
        int commodityId;
        bool cut;
    };
    // Maintenance is 20 minutes away. A 15-minute item ends before it, while items of 30 and 60
    // minutes would be cut short. Commodity 101 is not timed, so it is not affected.
    const Item items[] = {{109, false}, {110, true}, {6010, true}, {111, true}, {6011, true}, {101, false}};
    for (const Item& item : items)
        EXPECT_EQ(notices->isMaintenanceWithCommodityId(item.commodityId), item.cut) << item.commodityId;
    // Item 111 was cut a moment ago, so the false below comes from the missing maintenance time
    // alone.
    notices->clearMaintenanceNoticeTime();
    EXPECT_FALSE(notices->isMaintenanceWithCommodityId(111));
}

TEST_F(NoticeInfoTickerTest, TickerTextsAreCutByLanguage)
{
    // English keeps 50 characters: the last 10 of these 60 are replaced by one ellipsis, which
    // takes three bytes in UTF-8.
    const std::string english(60, 'a');
    notices->addAnnouncData(AnnounceData::TYPE_MISSION, english);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0], std::string(50, 'a') + "\xE2\x80\xA6");

    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE);
    std::string japanese;
    for (int i = 0; i < 40; ++i)
        japanese += "\xE3\x81\x82"; // one three-byte character
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, japanese);
    // Exactly at the Japanese limit: 29 characters, or 87 bytes. It stays whole and gets no
    // ellipsis.
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, japanese.substr(0, 29 * 3));
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, english);
    const auto messages = queued();
    ASSERT_EQ(messages.size(), 4u);
    // The cut counts characters, not bytes. 29 characters of three bytes each remain, so no
    // character is split in the middle.
    EXPECT_EQ(messages[1], japanese.substr(0, 29 * 3) + "\xE2\x80\xA6");
    EXPECT_EQ(messages[2], japanese.substr(0, 29 * 3)) << "29 characters fit";
    // The limit follows the current language, not the script of the text: plain Latin letters are
    // cut at 29 here as well.
    EXPECT_EQ(messages[3], std::string(29, 'a') + "\xE2\x80\xA6");
}

TEST_F(NoticeInfoTickerTest, ASaleTextIsQueuedOnceForTheLifeOfTheHolder)
{
    // Only sale texts are checked for repeats. The second "Ruby sale" is dropped, while both
    // "Done" missions are queued.
    notices->addAnnouncData(AnnounceData::TYPE_SALE, "Ruby sale");
    notices->addAnnouncData(AnnounceData::TYPE_SALE, "Ruby sale");
    notices->addAnnouncData(AnnounceData::TYPE_MISSION, "Done");
    notices->addAnnouncData(AnnounceData::TYPE_MISSION, "Done");
    notices->addAnnouncData(7, "Other");
    EXPECT_EQ(queued(), (std::vector<std::string>{"Ruby sale", "Done", "Done", "Other"}));
    const auto records = notices->getAnnounceDataList();
    // The animation name is derived from the type. Type 7 has none, so its record is still queued
    // but with an empty name.
    EXPECT_EQ(records[0].getAnmName(), "anm_announce_sale");
    EXPECT_EQ(records[1].getAnmName(), "anm_announce_mission");
    EXPECT_EQ(records[3].getAnmName(), "");
    EXPECT_TRUE(notices->isExistAnnouncedSaleText("Ruby sale"));
    // The whole text is compared, so a mere beginning of an announced text does not match.
    EXPECT_FALSE(notices->isExistAnnouncedSaleText("Ruby sal"));

    notices->clearAllData();
    EXPECT_TRUE(queued().empty());
    notices->addAnnouncData(AnnounceData::TYPE_SALE, "Ruby sale");
    EXPECT_TRUE(queued().empty()) << "the announced sale texts outlive the session data";
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, "News");
    EXPECT_EQ(notices->getFrontAnnouncData()->getAnmName(), "anm_announce_news");
}

TEST_F(NoticeInfoTickerTest, TheWindowTakesTheFrontOverAndDropsItWhenShown)
{
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, "one");
    notices->addAnnouncData(AnnounceData::TYPE_NEWS, "two");
    // Popping passes ownership to the caller and takes the record out of the queue, so "two" moves
    // to the front at once.
    std::unique_ptr<AnnounceData> front = notices->popAnnouncData();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getMessage(), "one");
    EXPECT_EQ(notices->getFrontAnnouncData()->getMessage(), "two");
    notices->addAnnouncement(std::move(front));
    notices->addAnnouncement(notices->popAnnouncData());
    // An empty queue gives null for both popping and peeking, so callers have to check before
    // using the result.
    EXPECT_EQ(notices->popAnnouncData(), nullptr);
    EXPECT_EQ(notices->getFrontAnnouncData(), nullptr);
    ASSERT_EQ(notices->getAnnouncementDataList().size(), 2u);
    // The oldest announcement goes first: "one" is dropped and "two" remains.
    notices->removeAnnouncement();
    ASSERT_EQ(notices->getAnnouncementDataList().size(), 1u);
    EXPECT_EQ(notices->getAnnouncementDataList()[0].getMessage(), "two");
    // The first call empties the list. The second finds nothing to remove and has to cope with
    // that.
    notices->removeAnnouncement();
    notices->removeAnnouncement();

    // This setter replaces the whole queue in the given order and does not sort by type.
    notices->setAnnounceDataList({AnnounceData(2, "a", "x"), AnnounceData(0, "b", "y")});
    EXPECT_EQ(queued(), (std::vector<std::string>{"a", "b"}));
    notices->setAnnouncementDataList({AnnounceData(1, "c", "z")});
    notices->clearAnnouncementDataList();
    EXPECT_TRUE(notices->getAnnouncementDataList().empty());
    notices->setAnnouncedSaleTextList({"s"});
    EXPECT_TRUE(notices->isExistAnnouncedSaleText("s"));
}

TEST_F(NoticeInfoTickerTest, SaleTextsComeFromTheirLocalisedFormats)
{
    // The doubled percent sign reaches the file as it stands and becomes a single one when the
    // text is formatted. There is no CLOVER5 entry, which the missing-key case below depends on.
    writeTexts("en", "LS_TEXT_ANNOUNCE_SALE_RUBY = \"Rubies %d%% off\";\n"
                     "LS_TEXT_ANNOUNCE_SALE_CLOVER1h = \"Endless clover %d%% off\";\n"
                     "LS_TEXT_ANNOUNCE_SALE_CLOVERSHOP = \"Clover shop %s\";\n"
                     "LS_TEXT_ANNOUNCE_SALE_POMUPOMU_KUJI = \"Kuji %d\";\n"
                     "LS_TEXT_ANNOUNCE_PACK_SALE_EVENT = \"Event pack x%d\";\n"
                     "LS_TEXT_ANNOUNCE_PACK_SALE_COIN = \"Coin pack x%d\";\n"
                     "LS_TEXT_ANNOUNCE_LIMIT_SALE_POMU = \"%d left\";\n");
    // English is selected again so that the table just written is loaded before any text is asked
    // for.
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    struct Case
    {
        int saleType;
        int kind;
        const char* text;
    };
    // The sale type picks the group and the kind picks the text within it. Type 3 has texts for
    // kinds 0 to 2 and gives an empty string for 3, while type 10 gives its text even for kind 99.
    const Case cases[] = {
        {1, 1, "Rubies 30% off"},
        {1, 2, ""},
        {2, 0, ""},
        {3, 2, "Endless clover 30% off"},
        {3, 0, "Clover shop 30"},                // a %s takes the number as text
        {3, 1, "LS_TEXT_ANNOUNCE_SALE_CLOVER5"}, // a missing text shows its key
        {3, 3, ""},
        {10, 99, "Kuji 30"},
        {11, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoticeInfo::getAnnounceSaleText(c.saleType, c.kind, 30), c.text)
            << c.saleType << "/" << c.kind;
    EXPECT_EQ(NoticeInfo::getAnnounceSaleText(1, 2, 10), "");

    // This id contains both pack names, so the result depends on the order in which they are
    // tried.
    EXPECT_EQ(NoticeInfo::getAnnouncePackSaleText("CoinPack_EventPack", 3), "Event pack x3")
        << "EventPack is tried first";
    // The pack name is searched for inside the id, not just at its start. An id without a known
    // name gives an empty text.
    EXPECT_EQ(NoticeInfo::getAnnouncePackSaleText("spring_CoinPack", 2), "Coin pack x2");
    EXPECT_EQ(NoticeInfo::getAnnouncePackSaleText("PowderPack", 2), "");
    EXPECT_EQ(NoticeInfo::getAnnounceLimitSaleText(4), "4 left");
}

} // namespace

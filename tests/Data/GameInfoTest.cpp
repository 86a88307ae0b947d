// Resource list rules, sale event periods and the kotobuki notice mark.

#include "DataTestBase.h"

#include "Core/EventManager.h"
#include "Core/LocalizedManager.h"
#include "Data/GameInfo.h"
#include "Master/ResourceMast.h"
#include "Master/TitleMast.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace {

using datatest::DataTestBase;

// Checks GameInfo against a clock the tests set through nowMs. The resource tests load the master
// and read the filtered list back as file paths. The sale tests add their own events and move the
// clock across the start and end times. SetUp points the engine's saved settings at a fresh
// directory, so a notice mark stored by one test cannot reach another.
class GameInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        // The path is set before the old UserDefault goes, so an instance built later in the test
        // starts from the temporary directory.
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        engine::UserDefault::destroyInstance();
        info = GameInfo::getInstance();
    }
    void TearDown() override
    {
        engine::UserDefault::destroyInstance();
        DataTestBase::TearDown();
    }

    // Outlives TearDown, because GoogleTest destroys the fixture only after it, so the directory
    // still exists when UserDefault is destroyed.
    pomutest::TempDir dir;
    GameInfo* info = nullptr;
};

std::vector<std::string> pathsOf(const GameInfo::ResourceList& rows)
{
    std::vector<std::string> paths;
    for (const auto& row : rows)
        paths.push_back(row->filePath);
    return paths;
}

TEST_F(GameInfoTest, ResourceRowsThisClientCannotUseNeverEnter)
{
    loadMaster();
    // osCode 1 and a clientRev above the build's revision are dropped; the rest sorted by version, then language.
    EXPECT_EQ(pathsOf(info->getResouceMastList()), (std::vector<std::string>{"common_a.zip", "en_a.zip", "common_b.zip"}));

    // Only the first row enters: the second has five fields, the third seven, and the fourth has
    // six but is not usable here. The list grows from 3 to 4.
    info->addResourceMastFromList({"4,0,0,list.zip,1,1", "5,0,0,short.zip,1", "6,0,0,long.zip,1,1,1", "7,0,3,other.zip,1,0"});
    EXPECT_EQ(info->getResouceMastList().back()->filePath, "list.zip");
    EXPECT_EQ(info->getResouceMastList().size(), 4u);
    EXPECT_TRUE(info->isResourceMastExist(*info->getResouceMastList().front()));
    EXPECT_EQ(info->getTitleMast(5)->titleName, "Master");
    EXPECT_EQ(info->getMaxTitleId(), 5);
}

TEST_F(GameInfoTest, NeededRowsFollowTheLanguage)
{
    loadMaster();
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE);
    std::vector<std::string> needed;
    for (const ResourceMast* row : info->getNeedsResouceMastList({}))
        needed.push_back(row->filePath);
    EXPECT_EQ(needed, (std::vector<std::string>{"common_a.zip", "common_b.zip"}));

    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
    const ResourceMast* installed = info->getResouceMastList().front().get();
    needed.clear();
    // The front row, common_a.zip, is passed as installed and drops out, while en_a.zip joins
    // because the language is now English.
    for (const ResourceMast* row : info->getNeedsResouceMastList({installed}))
        needed.push_back(row->filePath);
    EXPECT_EQ(needed, (std::vector<std::string>{"en_a.zip", "common_b.zip"}));
}

TEST_F(GameInfoTest, SaleEventsOpenAtTheStartAndCloseAfterTheEnd)
{
    info->addSaleEventData(1, 1000, 2000, 7, 1, 0, "", 0);
    info->addSaleEventData(2, 1000, 3000, 7, 1, 0, "", 900);
    info->addSaleEventData(3, 500, 1500, 8, 1, 0, "", 0);
    struct Case
    {
        int64_t now;
        int open;
    };
    // Events 1 and 2 overlap, and the first one answers while both are open. The end is exclusive:
    // at 2000 event 1 is over and event 2 answers, and at 3000 nothing does.
    for (const Case& c : {Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{2000, 2}, Case{3000, 0}}) {
        nowMs = c.now;
        const SaleEventData* open = info->getOpenSaleEventData(7);
        EXPECT_EQ(open ? open->getSeq() : 0, c.open) << c.now;
    }
    nowMs = 1000;
    // Both events are open at 1000, but only event 2 was added with 900 as its last value.
    EXPECT_EQ(info->getOpenGachaSaleEventData(7, 900)->getSeq(), 2);
    EXPECT_EQ(info->getOpenGachaSaleEventData(7, 901), nullptr);

    EventManager events;
    std::vector<int> closed;
    events.addSaleEventCloseEventListener(
        [&closed](int seq, int64_t, int64_t, int, int, int) { closed.push_back(seq); });
    // Closing is later than ceasing to be open: at 2000 event 1, which ends at 2000, is no longer
    // offered but is not closed yet. Only event 3, ended at 1500, is reported.
    nowMs = 2000;
    info->closeSaleEventData();
    EXPECT_EQ(closed, std::vector<int>{3});
    nowMs = 3001;
    info->closeSaleEventData();
    EXPECT_EQ(closed, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(info->getSaleEventDataList().empty());
}

TEST_F(GameInfoTest, KotobukiNoticeShowsOncePerSale)
{
    info->addSaleEventData(0, 1000, 2000, 1, 2, 0, "", 0);
    nowMs = 999;
    EXPECT_EQ(info->getKotobukiEventData(), nullptr);
    EXPECT_FALSE(info->isKotobukiEventDisplay());
    nowMs = 1000;
    EXPECT_TRUE(info->isKotobukiEventDisplay());
    info->setKotobukiEventDisplay(true);
    // The mark is the end time of the sale that was shown, which is how a later sale with the same
    // seq can be told apart.
    EXPECT_EQ(info->getKotobukiEventDisplay(), 2000);
    EXPECT_FALSE(info->isKotobukiEventDisplay());

    // The same seq comes back as a new sale with another end: the notice shows again.
    info->addSaleEventData(0, 1000, 5000, 1, 2, 0, "", 0);
    EXPECT_TRUE(info->isKotobukiEventDisplay());
    EXPECT_EQ(info->getKotobukiEventDisplay(), 0);

    nowMs = 5000;
    EXPECT_EQ(info->getKotobukiEventData(), nullptr);
    // With no sale open there is no end time to store, so the mark stays 0.
    info->setKotobukiEventDisplay(true);
    EXPECT_EQ(info->getKotobukiEventDisplay(), 0);
}

} // namespace

/*
 * Checks what the map header shows for the player's currencies, timers, plus buttons and sales.
 * The fixture puts its own clock into the game manager, so game time moves only when a test
 * changes the clock member, while stepped frames give the header its updates. Tests write to the
 * player data and then dispatch an event or step a frame before they read the header.
 */
#include "WndFixture.h"

#include "App/PlayerData.h"
#include "Data/GameInfo.h"
#include "UI/MapHeaderUI.h"
#include "UI/Player/NumberSpriteCell.h"

namespace uitest {
namespace {

// In milliseconds: a recovery time of NOW + 125 * 1000 reads as 2:05 on the timer.
constexpr int64_t NOW = 1700000000000;

class MapHeaderUITest : public WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        ss::setLenientMode(true); // the number players' art is not needed
        clock = NOW;
        // The lambda holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is destroyed.
        GameManager::setDeviceClock([this] { return clock; });
        auto player = std::make_unique<PlayerData>();
        // The plain pointer is taken before the move, after which the game manager owns the player
        // data.
        me = player.get();
        GameManager::getInstance()->setMyPlayerData(std::move(player));
    }
    void TearDown() override
    {
        GameManager::setDeviceClock(nullptr);
        ss::setLenientMode(false);
        WndFixture::TearDown();
    }
    MapHeaderUI* makeHeader()
    {
        MapHeaderUI* header = MapHeaderUI::create();
        scene->addChild(header);
        // Steps a frame so that tests read the header after an update, not straight from its
        // creation.
        et::stepFrames(1);
        return header;
    }
    static bool visible(AnimationPlayer* player, const std::string& part)
    {
        // Gives false for a part that does not exist as well as for a hidden one, so a false
        // result alone does not prove that the part is there.
        ss::PartState state;
        return player->getPartState(state, part) && state.visible;
    }

    int64_t clock = NOW;
    PlayerData* me = nullptr;
};

TEST_F(MapHeaderUITest, CountsAreCappedAndShowOwnedMinusReserved)
{
    me->setRuby(12000);
    me->setCoin(150000000);
    EXPECT_EQ(MapHeaderUI::getMyRuby(), 9999);
    EXPECT_EQ(MapHeaderUI::getMyCoin(), 99999999);
    me->setRuby(500);
    me->setReservedRuby(120);
    me->setCoin(1000);
    // One more reserved than owned: 1000 - 1001 would be -1, and the header shows 0.
    me->setReservedCoin(1001);
    EXPECT_EQ(MapHeaderUI::getMyRuby(), 380);
    EXPECT_EQ(MapHeaderUI::getMyCoin(), 0);

    MapHeaderUI* header = makeHeader();
    ASSERT_NE(header->getRubyCell(), nullptr);
    EXPECT_EQ(header->getRubyCell()->getTargetNumber(), 380);
    // The 120 reserved rubies still count: 12000 - 120 is 11880, which the cap cuts to 9999.
    me->setRuby(12000);
    EventManager::dispatch("event_UpdateRuby");
    EXPECT_EQ(header->getRubyCell()->getTargetNumber(), 9999) << "counted towards the capped value";
}

TEST_F(MapHeaderUITest, TimersShowMinutesAndSecondsUpToTheCap)
{
    // The shown number is minutes * 100 + seconds: 125 s is 2 min 5 s, so 205. 7200 s would give
    // 12000 and is cut to 5959.
    const std::pair<int, int> cases[] = {{0, 0}, {59, 59}, {125, 205}, {3599, 5959}, {7200, 5959}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(MapHeaderUI::convertTimeForMapHeader(seconds, 5959), shown) << seconds;
}

TEST_F(MapHeaderUITest, FiveCloversShowTheFullTextAndTheTimerCountsDownOnSteppedTime)
{
    me->setClover(5);
    MapHeaderUI* header = makeHeader();
    AnimationPlayer* player = header->getPlayer();
    EXPECT_TRUE(visible(player, "ui_txt_full"));
    EXPECT_FALSE(visible(player, "num_time_clover_1"));

    me->setClover(2);
    me->setNextCloverRecoveryTime(NOW + 125 * 1000);
    et::stepFrames(1);
    EXPECT_FALSE(visible(player, "ui_txt_full"));
    EXPECT_TRUE(visible(player, "num_time_clover_1"));
    ASSERT_NE(header->getCloverTimerCell(), nullptr);
    EXPECT_EQ(header->getCloverTimerCell()->getTargetNumber(), 205);
    // Clock and frames advance together, 60 frames to a second. After a minute 125 - 60 = 65 s
    // remain, shown as 105.
    for (int second = 0; second < 60; ++second) {
        clock += 1000;
        et::stepFrames(60);
    }
    EXPECT_EQ(header->getCloverTimerCell()->getTargetNumber(), 105);

    me->setUnlimitedCloverEndTime(clock + 2 * 3600 * 1000);
    et::stepFrames(1);
    EXPECT_TRUE(visible(player, "ui_clover_endless"));
    EXPECT_EQ(header->getCloverTimerCell()->getTargetNumber(), 5959) << "two hours show the cap";
}

TEST_F(MapHeaderUITest, APlusButtonDispatchesItsOwnEventOnlyWhilePlusIsOn)
{
    MapHeaderUI* header = makeHeader();
    et::CustomEventCapture events({"event_PlusRubyBtnTapped", "event_PlusCoinBtnTapped",
                                   "event_PlusCloverBtnTapped", "event_PlusDinnerTicketBtnTapped"});
    tap(header->getPlayer(), "button_common_plus_coin");
    ASSERT_EQ(events.records().size(), 1u);
    EXPECT_EQ(events.records()[0].name, "event_PlusCoinBtnTapped");
    EventManager::dispatch("event_PlusBtnDisable");
    tap(header->getPlayer(), "button_common_plus_coin");
    // Still the one record from before: the tap made while the buttons were off added none.
    EXPECT_EQ(events.records().size(), 1u);
    EventManager::dispatch("event_PlusBtnEnable");
    tap(header->getPlayer(), "button_common_plus_ruby");
    EXPECT_EQ(events.count("event_PlusRubyBtnTapped"), 1);
    EXPECT_FALSE(header->isDinnerAvailable()) << "no dinner map open";
    // The plus buttons are on again here, so it is the closed dinner map that holds this event
    // back.
    tap(header->getPlayer(), "button_common_plus_dinner");
    EXPECT_EQ(events.count("event_PlusDinnerTicketBtnTapped"), 0);
}

TEST_F(MapHeaderUITest, SaleBadgesFollowTheOpenSales)
{
    MapHeaderUI* header = makeHeader();
    AnimationPlayer* player = header->getPlayer();
    EXPECT_FALSE(visible(player, "ui_badge_sale_coin"));
    // Both sales began a second before NOW and end a minute after it, so they are open on the
    // fixed clock. No event is dispatched; the next frame picks them up.
    GameInfo::getInstance()->addSaleEventData(1, NOW - 1000, NOW + 60000, 2, 1, 0, "", 0);
    GameInfo::getInstance()->addSaleEventData(2, NOW - 1000, NOW + 60000, 100, 1, 0, "", 0);
    et::stepFrames(1);
    EXPECT_TRUE(visible(player, "ui_badge_sale_coin"));
    EXPECT_TRUE(visible(player, "ui_badge_sale_ruby"));
    EXPECT_FALSE(visible(player, "ui_badge_sale_clover"));
}

} // namespace
} // namespace uitest

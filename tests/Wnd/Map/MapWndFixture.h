#pragma once
// The map windows against the local game server: a scene laid out like the
// game's (the window under a centred dialog layer), master data of three
// normal maps of five stages each and a companion mission, my player, a set
// clock, and the map's animation file in lenient mode: its header, footer,
// daily-mission button and mission panels are nested players whose parts are
// made on first lookup (so footer parts can be buttons), every other part and
// animation is a placeholder. The sounds and the music are logged.

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Core/TutorialManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/DinnerTicketBuyErrorDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/MapHeaderUI.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/IndoorMapWnd.h"
#include "Wnd/Map/MapWnd.h"
#include "Wnd/Map/MapWndNormal.h"
#include "support/DialogAnswer.h"
#include "support/GameServerTest.h"
#include "support/SoundLog.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

namespace et = engine::testing;

/// The device clock of every test (Unix ms).
constexpr int64_t NOW = 1700000000000;

// Maps 1 to 3 of the normal kind hold stages 1-5, 6-10 and 11-17 (stage number = id, but stage 15 shows 1234,
// 16 shows 0 and 17 shows 12345);
// companion missions 1 (10 pieces, coins) and 2 (20 pieces, the companion boost).
// Maps 4 and up (when asked for) have no stages. Commodity 2000 (60 rubies) unlocks an area.
inline std::string masterJson(int mapCount = 3)
{
    std::string maps;
    for (int id = 1; id <= mapCount; ++id)
        maps += std::string(maps.empty() ? "" : ",") + R"({"mapId":)" + std::to_string(id) + R"(,"mapType":0})";
    std::string stages;
    for (int id = 1; id <= 17; ++id) {
        const int number = id == 15 ? 1234 : id == 16 ? 0 : id == 17 ? 12345 : id;
        stages += (stages.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                  R"(,"stageNumber":)" + std::to_string(number) + R"(,"mapId":)" + std::to_string(std::min(3, (id - 1) / 5 + 1)) +
                  R"(,"moveCount":20,"starScore1":100,"starScore2":200,"starScore3":300})";
    }
    return R"({"masterVersion":"1","masterData":{
      "MastMap":[)" + maps + R"(],
      "MastCommodity":[{"commodityId":2000,"type":20,"priceType":0,"price":60}],
      "MastStage":[)" +
           stages + R"(],
      "MastOtomoPomuMission":[
        {"otomoPomuMissionId":1,"targetMapIdMin":1,"targetMapIdMax":3,"missionType":1,"targetCount":10,
         "rewardCommodityId":100,"rewardAmount":1},
        {"otomoPomuMissionId":2,"targetMapIdMin":1,"targetMapIdMax":3,"missionType":1,"targetCount":20,
         "rewardCommodityId":8000,"rewardAmount":1}],
      "MastPomu":[{"pomuId":3,"baseScore":100},{"pomuId":9,"baseScore":200}]}})";
}

/// One event record of an "eventList" reply (`extra`: further members, each with its leading comma).
inline std::string eventJson(const std::string& id, int type, int64_t end, int dispOrder = 0,
                             int64_t start = NOW - 3'600'000, const std::string& extra = "", int maxPoint = 0,
                             int point = 0, int reOpenFlag = 0)
{
    return R"({"eventId":")" + id + R"(","eventSubId":1,"type":)" + std::to_string(type) + R"(,"startDate":)" +
           std::to_string(start) + R"(,"endDate":)" + std::to_string(end) + R"(,"reOpenFlag":)" +
           std::to_string(reOpenFlag) + R"(,"eventButtonFlag":1,"point":)" + std::to_string(point) +
           R"(,"maxPoint":)" + std::to_string(maxPoint) + R"(,"dispOrder":)" + std::to_string(dispOrder) + extra +
           "}";
}

/// A scrolling map of a number of areas with stage buttons made by the test.
class TestMapWnd : public MapWnd
{
  public:
    static TestMapWnd* create(ECreateCode code, int areas = 3, float mapHeight = 0)
    {
        auto* wnd = new TestMapWnd();
        wnd->_testAreas = areas;
        wnd->_testHeight = mapHeight;
        if (!wnd->initWithCode(code)) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }

    bool initWithCode(ECreateCode code) override
    {
        initPlayer("ma_common", "anm_layout_fade", "layout_fade");
        if (!MapWnd::initWithCode(code))
            return false;
        _areaCount = _testAreas;
        if (engine::ui::ScrollView* view = makeScrollView()) {
            _mapSize = engine::Size(750.0f, _testHeight > 0 ? _testHeight : 1334.0f * static_cast<float>(_testAreas));
            view->setContentSize(_mapSize);
            // Under the map player (z 1), as the map kinds hang it.
            engine::Node* layout = _mainPlayer ? _mainPlayer->getNullPartSprite(_layoutPartName) : nullptr;
            (layout ? layout : static_cast<engine::Node*>(this))->addChild(view, 0);
        }
        return true;
    }

    [[nodiscard]] std::string getDataKey() override { return "ui_menu_main"; }
    [[nodiscard]] std::string getMenuName() override { return "map/map"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_menu_footer_1"; }
    [[nodiscard]] bool isGreatFlagMode(int /*mapId*/) override { return false; }
    [[nodiscard]] bool isUnlockedStage(int stageId) override
    {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        return me && me->isUnlockedStage(stageId);
    }
    [[nodiscard]] float getMapPosition(int mapId) override { return static_cast<float>(mapId) * 1334.0f - 934.0f; }
    [[nodiscard]] engine::Size getMapSize(int /*mapId*/) override { return engine::Size(750.0f, 1334.0f); }
    void updateFriendIcon(int /*areaId*/) override {}
    void updateFriendIconInfo() override {}
    [[nodiscard]] MapInfo::EMapType getMapType() override { return mapType; }
    [[nodiscard]] int getStageStarCount(int stageId) override
    {
        const auto found = stars.find(stageId);
        return found == stars.end() ? 0 : found->second;
    }
    void dispStageDialog(int stageId) override { stageDialogs.push_back(stageId); }

    /// An area record whose area player is a placeholder of the map's file.
    AnimationPlayer* addArea(int areaId)
    {
        mapPlayers* area = areaPlayersOf(areaId);
        area->areaPlayer = AnimationPlayer::create("ui_menu_main");
        area->areaPlayer->ss::Player::play("map_area/area", 0, 0);
        _scrollContainer->addChild(area->areaPlayer);
        return area->areaPlayer;
    }
    /// Puts a made stage button into the scroll content.
    AnimationPlayer* placeStageButton(int stageId, bool force = false)
    {
        AnimationPlayer* button = makeStageButton(stageId, force);
        if (button)
            _scrollContainer->addChild(button);
        return button;
    }
    void addTestEventButton(EventButtonInfo* button) { addEventButton(button); }

    MapInfo::EMapType mapType = MapInfo::NORMAL;
    std::map<int, int> stars;
    std::vector<int> stageDialogs;

  private:
    int _testAreas = 3;
    float _testHeight = 0;
};

/// A crafting map on the map's file.
class TestIndoorWnd : public IndoorMapWnd
{
  public:
    static TestIndoorWnd* create()
    {
        auto* wnd = new TestIndoorWnd();
        if (!wnd->initWithCode(static_cast<ECreateCode>(5))) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }
    bool initWithCode(ECreateCode code) override
    {
        initPlayer("ma_common", "anm_layout_fade", "layout_fade");
        return IndoorMapWnd::initWithCode(code);
    }
    [[nodiscard]] std::string getDataKey() override { return "ui_menu_main"; }
    [[nodiscard]] std::string getMenuName() override { return "map/map"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_menu_footer_1"; }
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::CRAFT; }
    [[nodiscard]] int getStageStarCount(int /*stageId*/) override { return 0; }
};

class MapWndTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::setDeviceClock([this] { return clock; });
        ss::setLenientMode(true);
        ss::ResourceManager::getInstance()->removeAllData();
        TutorialManager::getInstance()->skipTutorial(false);
        sounds = std::make_unique<pomutest::SoundLog>(pomutest::SoundLog::musicFiles());
        writeMapProject();
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        sceneLayer->addChild(dialogLayer, 200);

        manager = GameManager::getInstance();
        master.Parse(masterJson().c_str());
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
        manager->setToken("T-1");
        bootstrap();
    }

    void TearDown() override
    {
        wnd = nullptr;
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
        TutorialManager::getInstance()->skipTutorial(false);
        GameServerTest::TearDown();
        sounds.reset();
        GameManager::setDeviceClock(nullptr);
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
    }

    /// "ui/ui_menu_main.ssbp": the "map/map" animation with nested players that make their parts on lookup,
    /// and the companion mission gauge's cells.
    void writeMapProject()
    {
        searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        std::vector<UiPart> parts;
        for (const char* nested : {"menu_header_menu_header_1", "menu_footer_menu_footer_1",
                                   "button_mission_mission_daily_1", "menu_otomo_mission_gauge",
                                   "menu_otomo_mission_gauge_clear", "menu_otomo_mission_gauge_complet"})
            parts.emplace_back(nested, "instance", 0, 0, 0, 0, "lenient/lenient");
        for (const UiPart& part : extraMapParts())
            parts.push_back(part);
        // The unlock dialogs' layouts hold players whose parts can be buttons.
        std::vector<UiPart> unlockLayouts;
        for (const char* layout :
             {"dlg_maplock_1", "dlg_maplock_2", "dlg_maplock_s_dlg_maplock_cost_1", "dlg_maplock_stage",
              "dlg_maplock_beginner", "dlg_maplock_dinner", "dlg_maplock_dinner_stage"})
            unlockLayouts.emplace_back(layout, "instance", 0, 0, 0, 0, "lenient/lenient");
        const std::vector<UiPack> packs = {
            UiPack("map", parts, {UiAnime("map")}),
            UiPack("anm_dlg_maplock", unlockLayouts,
                   {UiAnime("dlg_maplock_1"), UiAnime("dlg_maplock_2"), UiAnime("dlg_maplock_cost"),
                    UiAnime("dlg_maplock_stage"), UiAnime("dlg_maplock_beginner"), UiAnime("dlg_maplock_dinner"),
                    UiAnime("dlg_maplock_dinner_stage")}),
            // The minimap's layout: a list area of 460 x 600 and its two buttons.
            UiPack("anm_minimap", {{"minimap_minimap_1", "instance", 0, 0, 0, 0, "minimap_layout/layout"}},
                   {UiAnime("minimap"), UiAnime("minimap_button")}),
            UiPack("minimap_layout",
                   {{"anc_list_item", "null", -230, 300},
                    {"scroll_area", "null", 0, 0, 460, 600},
                    {"button_minimap_minimap_1", "button", 0, -400},
                    {"button_minimap_minimap_close_1", "button", 200, -400}},
                   {UiAnime("layout")}),
            UiPack("lenient", {}, {UiAnime("lenient")}),
        };
        std::vector<UiPack> all = packs;
        const std::vector<UiPack> extra = extraMapPacks();
        all.insert(all.end(), extra.begin(), extra.end());
        const std::vector<pomutest::UiCellMap> cells = {
            {"ui_otomo_mission", {"ui_map_otomo_mission_gauge", "ui_map_otomo_mission_gauge_mask"}}};
        const std::string path = dir.file("ui/ui_menu_main.ssbp");
        pomutest::writeUiProject(path, all, cells);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        ASSERT_EQ(resources->addData(path), "ui_menu_main") << resources->getLastError();
        for (ss::AnimePack& pack : resources->getEntry("ui_menu_main")->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = pack.name != "minimap_layout" &&
                                        std::none_of(extra.begin(), extra.end(),
                                                     [&pack](const UiPack& own) { return own.name == pack.name; });

        // The stage buttons' file: every animation a placeholder, with the digit cells of the numbers.
        std::vector<std::string> digits;
        for (const char* format : {"ma_button_num_on_%d", "ma_button_num_off_%d", "ma_button_num_on_h_%d"})
            for (int digit = 0; digit <= 9; ++digit)
                digits.push_back(commonutil::partName(format, digit));
        const std::string buttons = dir.file("ma_common.ssbp");
        pomutest::writeUiProject(buttons, {UiPack("lenient", {}, {UiAnime("lenient")})}, {{"ma_num_map", digits}});
        ASSERT_EQ(resources->addData(buttons), "ma_common") << resources->getLastError();
    }

    /// Packs of "ui/ui_menu_main.ssbp" a test area draws itself (not placeholders).
    [[nodiscard]] virtual std::vector<pomutest::UiPack> extraMapPacks() const { return {}; }
    /// Parts of the "map/map" animation a test area adds (nested players of its own packs).
    [[nodiscard]] virtual std::vector<pomutest::UiPart> extraMapParts() const { return {}; }

    /// Rebuilds my player from the members given, with the stage list and my one companion (or none).
    void setPlayer(const std::string& members, const std::string& stageList = R"([{"stageId":1,"score":500,"star":2},
        {"stageId":2,"score":500,"star":3}])",
                   bool companion = true)
    {
        const std::string pomus = companion
                                      ? R"(,"playerPomu":[{"pomuId":3,"level":1,"myPomuIndex":0}],"myPomuIdList":[3],"myPomuCount":1)"
                                      : R"(,"playerPomu":[],"myPomuIdList":[],"myPomuCount":0)";
        const std::string unlocked =
            members.find("unlockedMapId") == std::string::npos ? R"("unlockedMapId":1,)" : "";
        playerJson.Parse((R"({"playerId":"P-1","userName":"me",)" + unlocked + R"("stageList":)" + stageList + pomus +
                          (members.empty() ? "" : "," + members) + "}")
                             .c_str());
        ASSERT_FALSE(playerJson.HasParseError());
        me = manager->setMyPlayerData(playerJson);
        manager->setMyPlayerId("P-1");
    }

    /// The events' reply of "/player/getPlayerEventInfo" (a JSON object) reaches the holders from the server.
    void replyPlayerEventInfo(const std::string& body)
    {
        server.on("/player/getPlayerEventInfo", pomuserver::Reply(body));
        bool done = false;
        HttpInfo::getInstance()->reqGetPlayerEventInfo([&done](HttpData*) { done = true; });
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    /// The master data with more tables (JSON members of "masterData" put before its maps).
    void setMasterWith(const std::string& tables)
    {
        std::string json = masterJson();
        const std::string key = R"("MastMap":[)";
        json.insert(json.find(key), tables + ",");
        master.Parse(json.c_str());
        ASSERT_FALSE(master.HasParseError()) << tables;
        ASSERT_TRUE(manager->setMaster(master));
    }

    /// Adds the tables of a "masterData"-like object to the test's master (rows of a table it has are
    /// appended) and loads it.
    void addTables(const std::string& json)
    {
        rapidjson::Document rows;
        rows.Parse(json.c_str());
        ASSERT_FALSE(rows.HasParseError()) << json;
        rapidjson::Value& data = master["masterData"];
        auto& alloc = master.GetAllocator();
        for (auto& member : rows.GetObject()) {
            if (data.HasMember(member.name)) {
                for (auto& row : member.value.GetArray())
                    data[member.name].PushBack(rapidjson::Value(row, alloc), alloc);
                continue;
            }
            data.AddMember(rapidjson::Value(member.name, alloc), rapidjson::Value(member.value, alloc),
                           alloc);
        }
        ASSERT_TRUE(manager->setMaster(master));
    }

    /// What the header checks read: 120 rubies (20 paid), 4321 coins, 3 clovers and 2 dinner tickets held,
    /// and the dinner event open (stage 200 cleared, a dinner stage listed).
    void holdHeaderCurrencies()
    {
        ASSERT_NO_FATAL_FAILURE(addTables(R"({"MastDinnerStage":[{"stageId":1001,"mapId":100001}]})"));
        me->setRuby(120, 20, 100);
        me->setCoin(4321);
        me->setClover(3);
        me->setDinnerTicket(2);
        me->setPlayerStageData({200, 500, 1, 0});
        me->updateStageId();
    }

    /// The map's currency header, after holdHeaderCurrencies: drawn on the map's own header part with my
    /// counts, a coin gain counted up, and each plus button opening its shop under the header (the dinner
    /// one the ticket offer, which finds two held tickets enough); the map is tappable again after.
    void checkHeader(MapBaseWnd* map)
    {
        MapHeaderUI* header = map->getMapHeader();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->getPlayer(), map->getHeaderPlayer()) << "drawn on the map's own header part";
        EXPECT_EQ(header->getParent(), map);
        EXPECT_EQ(header->getLocalZOrder(), 3);
        ASSERT_NE(header->getRubyCell(), nullptr);
        ASSERT_NE(header->getCoinCell(), nullptr);
        ASSERT_NE(header->getCloverCell(), nullptr);
        ASSERT_NE(header->getTicketCell(), nullptr);
        EXPECT_EQ(header->getRubyCell()->getTargetNumber(), 120);
        EXPECT_EQ(header->getCoinCell()->getTargetNumber(), 4321);
        EXPECT_EQ(header->getCloverCell()->getTargetNumber(), 3);
        EXPECT_EQ(header->getTicketCell()->getTargetNumber(), 2);
        EXPECT_FALSE(visible(map->getHeaderPlayer(), "ui_txt_full")) << "three clovers recover";
        EXPECT_TRUE(header->isDinnerAvailable());

        // A coin gain counts up on the header.
        me->setCoin(4400);
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
        EXPECT_EQ(header->getCoinCell()->getTargetNumber(), 4400);
        me->setCoin(4321);

        AnimationPlayer* bar = map->getHeaderPlayer();
        et::CustomEventCapture closes({"event_CoinShopClose", "event_RubyShopClose", "event_CloverShopClose",
                                       "event_DinnerTicketShopClose"});
        tap(bar, "button_common_plus_coin");
        auto* coins = dynamic_cast<CoinShopDialog*>(map->getShopDialog());
        ASSERT_NE(coins, nullptr) << "the coin shop";
        EXPECT_EQ(coins->getParent(), map->getMapPlayer()) << "under the header";
        answer(coins, E_RESULT_CANCEL);
        tap(bar, "button_common_plus_ruby");
        auto* rubies = dynamic_cast<RubyShopDialog*>(map->getShopDialog());
        ASSERT_NE(rubies, nullptr) << "the ruby shop";
        answer(rubies, E_RESULT_CANCEL);
        tap(bar, "button_common_plus_clover");
        auto* clovers = dynamic_cast<CloverShopDialog*>(map->getShopDialog());
        ASSERT_NE(clovers, nullptr) << "the clover shop";
        answer(clovers, E_RESULT_CANCEL);
        tap(bar, "button_common_plus_dinner");
        // Two tickets are still held: the notice that none can be bought, then the offer's path ends.
        DinnerTicketBuyErrorDialog* held = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (held = front<DinnerTicketBuyErrorDialog>(map)) != nullptr; }));
        answer(held, E_RESULT_OK);
        et::stepFrames(2);
        EXPECT_EQ(closes.count("event_CoinShopClose"), 1);
        EXPECT_EQ(closes.count("event_RubyShopClose"), 1);
        EXPECT_EQ(closes.count("event_CloverShopClose"), 1);
        EXPECT_EQ(closes.count("event_DinnerTicketShopClose"), 1) << "the dinner ticket offer ran its path";
        EXPECT_EQ(map->getShopDialog(), nullptr);
        EXPECT_TRUE(map->isTapable());
    }

    /// The Japanese and English texts (lines of the text files), read again in the current language.
    void writeTexts(const std::string& lines)
    {
        std::filesystem::create_directories(dir.file("localized"));
        for (const char* code : {"jp", "en"})
            std::ofstream(dir.file(std::string("localized/Localized_") + code), std::ios::binary) << lines << "\n";
        LocalizedManager::getInstance()->setCurrentLanguage(LocalizedManager::getInstance()->getCurrentLanguage());
    }

    /// Stages 1 to 7 cleared: the split download is allowed.
    void clearFirstSevenStages()
    {
        std::string list;
        for (int id = 1; id <= 7; ++id)
            list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) +
                    R"(,"score":500,"star":1})";
        setPlayer("", "[" + list + "]");
    }

    /// Adds the window to the scene, opens it and runs frames until its opening has ended.
    template <typename T> T* openWnd(T* made)
    {
        if (!made)
            return nullptr;
        wnd = made;
        sceneLayer->addChild(made, 0);
        made->open([this](EResultCode code) { closeCodes.push_back(code); });
        if (!stepUntil([made] { return made->isOpened(); }))
            return nullptr;
        return made;
    }

    TestMapWnd* openTestMap(ECreateCode code = static_cast<ECreateCode>(0), int areas = 3, float height = 0)
    {
        return openWnd(TestMapWnd::create(code, areas, height));
    }

    /// Taps a button part through the dispatcher, after moving it to a place of its own.
    void tap(AnimationPlayer* player, const std::string& part)
    {
        ASSERT_NE(player, nullptr) << part;
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        ASSERT_NE(sprite, nullptr) << part;
        const engine::Vec2 at = place(player, part);
        et::touchBegin(at);
        et::touchEnd(at);
        player->movePartClear(part);
        et::stepFrames(1);
    }

    /// Waits for the unlock sign of the next area to take its button, then taps it.
    void tapUnlockSign(MapWndNormal* map)
    {
        ASSERT_TRUE(stepUntil([map] {
            AnimationPlayer* sign = map->getUnlockSign();
            AnimationPartSprite* button = sign ? sign->spriteOfPart("button_hitarea") : nullptr;
            return button && button->onTap;
        }));
        const engine::Vec2 at = place(map->getUnlockSign(), "button_hitarea");
        et::touchBegin(at);
        et::touchEnd(at);
        et::stepFrames(1);
    }

    /// Moves a part to a free spot of the screen and answers the middle of its hit area there.
    engine::Vec2 place(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        const int slot = tapCount++ % 24;
        const engine::Vec2 world(60.0f + 110.0f * static_cast<float>(slot % 6),
                                 200.0f + 110.0f * static_cast<float>(slot / 6));
        const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        player->movePart(part, world.x - here.x, world.y - here.y);
        et::stepFrames(1);
        AnimationPlayer* nested = sprite->getPlayer();
        ss::CustomSprite* hit = nested ? nested->getPartSprite("_hit_area") : nullptr;
        return hit ? hit->convertToWorldSpaceAR(engine::Vec2(0, 0)) : sprite->convertToWorldSpaceAR(engine::Vec2(0, 0));
    }

    static bool visible(AnimationPlayer* player, const std::string& part)
    {
        ss::PartState state;
        return player && player->getPartState(state, part) && state.visible;
    }

    /// The message dialog on the dialog layer, or null.
    [[nodiscard]] CommonDialog* message() const
    {
        return dialogLayer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME);
    }

    /// The dialog of a class open in front of a node, or null.
    template <typename T> [[nodiscard]] static T* front(engine::Node* parent)
    {
        return pomutest::frontDialog<T>(parent);
    }

    /// Waits until the dialog has opened, then closes it with the code and waits until it is gone.
    static void answer(BaseWnd* dialog, EResultCode code)
    {
        pomutest::answerDialog(dialog, code);
    }

    /// The bodies sent to a path, parsed, in order.
    [[nodiscard]] std::vector<std::string> bodies(const std::string& path) const
    {
        std::vector<std::string> out;
        for (const auto& request : server.requests())
            if (request.path == path)
                out.push_back(request.body);
        return out;
    }
    /// An integer member of each body sent to a path.
    [[nodiscard]] std::vector<int> intsSent(const std::string& path, const char* key) const
    {
        std::vector<int> out;
        for (const std::string& text : bodies(path)) {
            rapidjson::Document body;
            body.Parse(text.c_str());
            if (body.IsObject() && body.HasMember(key) && body[key].IsInt())
                out.push_back(body[key].GetInt());
        }
        return out;
    }

    int64_t clock = NOW;
    GameManager* manager = nullptr;
    PlayerData* me = nullptr;
    rapidjson::Document master;
    rapidjson::Document playerJson;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
    engine::RefPtr<MapBaseWnd> wnd;
    std::vector<EResultCode> closeCodes;
    std::unique_ptr<pomutest::SoundLog> sounds;
    int tapCount = 0;
    std::vector<std::string> searchPaths;
};

// --- friend icons on the area maps ---

/// "ui/ui_map_user.ssbp" in a directory: the friends' wait and step-aside motions (12 frames) for one to four
/// friends, with the tap and picture parts, registered.
inline void writeFriendIconProject(const std::string& path)
{
    std::vector<pomutest::UiAnime> motions;
    for (const char* motion : {"wait_friend", "refuge_friend", "back_friend"})
        for (int count = 1; count <= 4; ++count)
            motions.emplace_back(std::string(motion) + "-" + std::to_string(count), 12);
    const std::vector<pomutest::UiPart> parts = {{"button_dummy_icon", "button"},
                                                 {"set_usericon_ma_2", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                                 {"set_usericon_ma_3_1", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                                 {"set_icon_myself", "instance", 0, 0, 0, 0, "lenient/lenient"}};
    pomutest::writeUiProject(path, {pomutest::UiPack("ma_user_icon_friends", parts, motions),
                                    pomutest::UiPack("ma_user_icon_myself", parts,
                                                     {pomutest::UiAnime("wait_myself", 12),
                                                      pomutest::UiAnime("move_myself", 12)}),
                                    pomutest::UiPack("lenient", {}, {pomutest::UiAnime("lenient")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    ASSERT_EQ(resources->addData(path), "ui_map_user") << resources->getLastError();
}

/// A friend of mine standing on a stage (on the bridge after it when onBridge is 1).
inline void addFriend(const std::string& playerId, int stageId, int onBridge = 0)
{
    FriendInfo::getInstance()->addFriendData(playerId, "friend " + playerId, 0, "", 1, 0, 1, 0, 1, stageId, onBridge,
                                             0, 0, 0, 1, 0, 0, 0, {}, 0, 0, 0);
}

} // namespace maptest

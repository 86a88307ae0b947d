#pragma once
// The stage dialogs against the local game server: a scene laid out like the game's (a window standing
// for the map below a centred dialog layer), master data of a few stages and the before-play items, my
// player with a purse, and the animation files in lenient mode. Placeholder parts all sit at their
// player's origin, so a tap first moves the button to a place of its own.

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/LocalizedManager.h"
#include "Core/TutorialManager.h"
#include "Data/FriendInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Stage/UiStageBaseDialog.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/DialogAnswer.h"
#include "support/GameServerTest.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace stagetest {

namespace et = engine::testing;

/// The device clock of every test (Unix ms).
constexpr int64_t NOW = 1700000000000;
constexpr int PRICE_SCORE_UP = 500;
constexpr int PRICE_RAINBOW = 20;
constexpr int PRICE_DRUM_SET = 30;
constexpr int PRICE_MOVES_UP = 700;

// Stage 1 is cleared (best 1234, two flags); stage 2 is my progress stage (hard); stage 3 has a boss;
// stage 4 allows no item; stage 21 is the first a clear campaign counts. Each has a layout row, so a play
// never fetches one first. Characters 31 to 34 have active skills of the types 1, 11, 402 and 999 (unknown).
inline const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastStage": [
    {"stageId": 1, "stageNumber": 1, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200,
     "starScore3": 300, "itemScoreup": 1, "itemRainbow": 1, "itemDrumset": 1, "itemMovesup": 1},
    {"stageId": 2, "stageNumber": 2, "mapId": 1, "moveCount": 20, "starScore1": 150, "starScore2": 250,
     "starScore3": 350, "difficulty": 1, "turnMode": 1,
     "itemScoreup": 1, "itemRainbow": 1, "itemDrumset": 1, "itemMovesup": 1},
    {"stageId": 3, "stageNumber": 3, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200,
     "starScore3": 300, "itemScoreup": 1, "itemRainbow": 1, "itemDrumset": 1, "itemMovesup": 1},
    {"stageId": 4, "stageNumber": 4, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200,
     "starScore3": 300},
    {"stageId": 21, "stageNumber": 21, "mapId": 1, "moveCount": 20, "starScore1": 100, "starScore2": 200,
     "starScore3": 300, "itemScoreup": 1, "itemRainbow": 1, "itemDrumset": 1, "itemMovesup": 1}],
  "MastStageMission": [
    {"stageId": 1, "stageMissionId": 1, "gimmickId": 1, "count": 30, "phase": 1},
    {"stageId": 1, "stageMissionId": 2, "gimmickId": 201, "count": 5, "phase": 1},
    {"stageId": 2, "stageMissionId": 1, "gimmickId": 1, "count": 20, "phase": 1},
    {"stageId": 3, "stageMissionId": 1, "gimmickId": 99999, "bossId": 1, "count": 1, "phase": 1},
    {"stageId": 4, "stageMissionId": 1, "gimmickId": -1, "count": 0, "phase": 1}],
  "MastStageSet": [
    {"stageId": 1, "leftIndex": 0, "rightIndex": 0, "gimmickId": 1, "phase": 1},
    {"stageId": 2, "leftIndex": 0, "rightIndex": 0, "gimmickId": 1, "phase": 1},
    {"stageId": 3, "leftIndex": 0, "rightIndex": 0, "gimmickId": 1, "phase": 1},
    {"stageId": 4, "leftIndex": 0, "rightIndex": 0, "gimmickId": 5131, "phase": 1},
    {"stageId": 21, "leftIndex": 0, "rightIndex": 0, "gimmickId": 1, "phase": 1}],
  "MastCommodity": [
    {"commodityId": 301, "type": 3, "priceType": 10, "price": 500, "discountPrice": 400},
    {"commodityId": 302, "type": 3, "priceType": 0, "price": 20, "discountPrice": 15},
    {"commodityId": 303, "type": 3, "priceType": 0, "price": 30, "discountPrice": 25},
    {"commodityId": 304, "type": 3, "priceType": 10, "price": 700, "discountPrice": 600},
    {"commodityId": 311, "type": 31, "priceType": 10, "price": 0},
    {"commodityId": 2101, "type": 5, "priceType": 0, "price": 50, "discountPrice": 40},
    {"commodityId": 2200, "type": 5, "priceType": 0, "price": 30},
    {"commodityId": 7101, "type": 5, "priceType": 0, "price": 60}],
  "MastPomu": [{"pomuId": 3, "baseScore": 100}, {"pomuId": 9, "baseScore": 200},
    {"pomuId": 31, "baseScore": 100, "activeSkillId": 1}, {"pomuId": 32, "baseScore": 100, "activeSkillId": 11},
    {"pomuId": 33, "baseScore": 100, "activeSkillId": 402}, {"pomuId": 34, "baseScore": 100, "activeSkillId": 999}],
  "MastPomuSkill": [{"skillId": 1, "type": 1}, {"skillId": 11, "type": 11}, {"skillId": 402, "type": 402},
    {"skillId": 999, "type": 999}]}})";

/// A window standing for the map: the stage dialogs open on it.
class OpenerWnd : public BaseWnd
{
  public:
    static OpenerWnd* create()
    {
        auto* wnd = new OpenerWnd();
        if (!wnd->init()) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }
};

class StageDialogTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::setDeviceClock([] { return NOW; });
        ss::setLenientMode(true);
        ss::ResourceManager::getInstance()->removeAllData();
        TutorialManager::getInstance()->skipTutorial(false);
        UiStageBaseDialogRowsReset();
        writeStageProject();
        LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        sceneLayer->addChild(dialogLayer, 200);
        opener = OpenerWnd::create();
        sceneLayer->addChild(opener, 0);
        opener->open(nullptr);
        opener->setTapable(true);

        manager = GameManager::getInstance();
        master.Parse(MASTER);
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer(R"("coin": 1000, "ruby": 100, "paidRuby": 60, "freeRuby": 40, "clover": 5,
                     "itemList": [{"commodityId": 301, "number": 1}])");
        manager->setToken("T-1");
        manager->getGameData()->setLastMapType(MapInfo::NORMAL);
        server.on("/stagePlay/stageScoreRanking", pomuserver::Reply(R"({"worldRank": 42})"));
        server.on("/stagePlay/stagePlay", pomuserver::Reply(R"({"stagePlaySeq": 77})"));
        bootstrap();
    }

    void TearDown() override
    {
        held = nullptr;
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
        TutorialManager::getInstance()->skipTutorial(false);
        UiStageBaseDialogRowsReset();
        GameServerTest::TearDown();
        GameManager::setDeviceClock(nullptr);
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
    }

    static void UiStageBaseDialogRowsReset()
    {
        UiStageBaseDialog::getRankingRows().clear();
        UiStageBaseDialog::getFestRewardRankRows().clear();
    }

    /// The stage dialogs' files: the main animation of an ordinary stage of each kind, its layout part and
    /// the ranking with a real list area and rows. The main animation and the layout are lenient: their
    /// parts appear, as a placeholder's do, when they are first looked up, and a layout's parts can be
    /// buttons (a placeholder's nested parts cannot).
    void writeStageProject()
    {
        searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        UiPack ranking("ranking",
                       {{"anc_list_item", "null", -300, 70},
                        {"scroll_area", "null", 0, 0, 600, 140},
                        {"button_rank_rank_scroll_l_1", "button", -360, 0},
                        {"button_rank_rank_scroll_r_1", "button", 300, 0}},
                       {UiAnime("main")});
        std::vector<UiPart> row = {{"button_all_clover_send_1", "button", 90, 70},
                                   {"button_dummy_prof_icon", "button", 10, 10},
                                   {"systemfont", "null"},
                                   {"num_set_right_num_ranking_scor_1", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                   {"num_set_center_num_rank_1", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                   {"ui_badge_rank_none", "normal"},
                                   {"set_usericon_usericon_1", "instance", 0, 0, 0, 0, "lenient/lenient"},
                                   {"set_usericon_usericon_2", "instance", 0, 0, 0, 0, "lenient/lenient"}};
        for (int i = 1; i <= 3; ++i)
            row.emplace_back("ui_badge_rank_" + std::to_string(i), "normal");
        UiPack user("set_user_1", row, {UiAnime("set_user_1"), UiAnime("set_user_king"), UiAnime("set_user_monthly")});
        const std::vector<UiPart> stageParts = {{"scroll_ranking", "instance", 0, 300, 0, 0, "ranking/main"}};
        writeDialogProject("ui_menu_stage_01_normal", "anm_dlg_prepare", {"dlg_prepare_normal"},
                           {"dlg_prepare_normal", "dlg_stage_prepare_boss", "button_clear-ticket", "anm_button_item_a-1",
                            "anm_button_item_a-4", "badge_otomo_boost"},
                           stageParts, {ranking, user});
        writeDialogProject("ui_menu_stage_02_fes", "anm_dlg_prepare_fes", {"dlg_prepare_fes"},
                           {"dlg_prepare_fes", "anm_button_fes_drink_bonus_nomal"}, stageParts, {ranking, user});
        writeDialogProject("ui_menu_stage_06_sugoroku", "anm_dlg_prepare_sugoroku", {"dlg_prepare_normal"},
                           {"dlg_prepare_sugoroku_normal", "button_skip_sugoroku_skip_sugo_1"}, stageParts,
                           {ranking, user});
        writeDialogProject("ui_menu_stage_05_dinner", "anm_dlg_prepare_dinner", {"dlg_prepare_dinner"},
                           {"dlg_prepare_dinner"}, stageParts, {ranking, user});
    }

    /// A dialog's file whose main animations (and the packs of its layouts) make their parts on first
    /// lookup; the layout parts named hold players whose own parts can be buttons, and the fixed parts
    /// and packs are as given.
    void writeDialogProject(const std::string& dataKey, const std::string& mainPack,
                            const std::vector<std::string>& animations, const std::vector<std::string>& layouts,
                            std::vector<pomutest::UiPart> fixed = {}, std::vector<pomutest::UiPack> packs = {})
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        for (const std::string& layout : layouts)
            fixed.emplace_back(layout, "instance", 0, 0, 0, 0, "lenient/lenient");
        std::vector<UiAnime> animes;
        for (const std::string& animation : animations)
            animes.emplace_back(animation);
        packs.emplace(packs.begin(), mainPack, fixed, animes);
        packs.emplace_back("lenient", std::vector<pomutest::UiPart>{}, std::vector<UiAnime>{UiAnime("lenient")});
        const std::string path = dir.file("ui/" + dataKey + ".ssbp");
        pomutest::writeUiProject(path, packs);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        ASSERT_EQ(resources->addData(path), dataKey) << resources->getLastError();
        for (ss::AnimePack& pack : resources->getEntry(dataKey)->project->packs)
            if (pack.name == mainPack || pack.name == "lenient")
                for (ss::AnimationData& animation : pack.animations)
                    animation.placeholder = true;
    }

    /// One lenient main animation of a file: its animations and the layout parts it holds.
    struct LenientPack
    {
        std::string name;
        std::vector<std::string> animations;
        std::vector<std::string> layouts;
        /// Parts of a fixed place and size beside the lenient ones.
        std::vector<pomutest::UiPart> fixed = {};
    };
    /// A file of several lenient main animations (as writeDialogProject makes one).
    void writeLenientFile(const std::string& dataKey, const std::vector<LenientPack>& lenientPacks)
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        std::vector<UiPack> packs;
        for (const LenientPack& pack : lenientPacks) {
            std::vector<pomutest::UiPart> parts = pack.fixed;
            for (const std::string& layout : pack.layouts)
                parts.emplace_back(layout, "instance", 0, 0, 0, 0, "lenient/lenient");
            std::vector<UiAnime> animes;
            for (const std::string& animation : pack.animations)
                animes.emplace_back(animation);
            packs.emplace_back(pack.name, parts, animes);
        }
        packs.emplace_back("lenient", std::vector<pomutest::UiPart>{}, std::vector<UiAnime>{UiAnime("lenient")});
        pomutest::writeLenientUiProject(dir.file("ui/" + dataKey + ".ssbp"), packs);
    }

    /// Rebuilds my player from the members given (the stage list and the id are added).
    void setPlayer(const std::string& members)
    {
        playerJson.Parse((R"({"playerId": "P-1", "userName": "me", "unlockedMapId": 3,
            "stageList": [{"stageId": 1, "score": 1234, "star": 2}],
            "playerPomu": [{"pomuId": 3, "level": 1, "myPomuIndex": 0}], "myPomuIdList": [3], "myPomuCount": 1, )" +
                          members + "}")
                             .c_str());
        ASSERT_FALSE(playerJson.HasParseError());
        me = manager->setMyPlayerData(playerJson);
        manager->setMyPlayerId("P-1");
    }

    /// A friend the holder knows.
    static void addFriend(const std::string& playerId, const std::string& name)
    {
        FriendInfo::getInstance()->addFriendData(playerId, name, 0, "", 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 {}, 0, 0, 0);
    }

    /// Opens the dialog on the map window and waits until it is tappable; false when it never was.
    template <typename T> bool open(T* dialog)
    {
        if (!dialog)
            return false;
        held = dialog;
        opener->openDialog(dialog, [this](EResultCode code) { codes.push_back(code); }, 0, nullptr);
        return stepUntil([dialog] { return dialog->isTapable(); });
    }

    /// Runs frames until the dialog has closed; its code is then the last of `codes`.
    bool waitClosed(BaseWnd* dialog)
    {
        return stepUntil([dialog] { return dialog->getParent() == nullptr; });
    }

    /// Taps a button part where it stands (rows of a list take touches inside their list only).
    static void tapInPlace(AnimationPlayer* player, const std::string& part)
    {
        ASSERT_NE(player, nullptr) << part;
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        ASSERT_NE(sprite, nullptr) << part;
        const engine::Vec2 at = hitPoint(sprite);
        et::touchBegin(at);
        et::touchEnd(at);
        et::stepFrames(1);
    }

    /// The middle of a button's hit area in world space.
    static engine::Vec2 hitPoint(AnimationPartSprite* sprite)
    {
        AnimationPlayer* nested = sprite->getPlayer();
        ss::CustomSprite* hit = nested ? nested->getPartSprite("_hit_area") : nullptr;
        ss::PartState area;
        if (!hit || !nested->getPartState(area, "_hit_area"))
            return sprite->convertToWorldSpaceAR(engine::Vec2(0, 0));
        if (area.boundingRadius > 0)
            return hit->convertToWorldSpaceAR(engine::Vec2(0, 0));
        return hit->convertToWorldSpace(engine::Vec2(area.width / 2, area.height / 2));
    }

    /// Taps a button part of a player through the dispatcher, after moving it to a place of its own.
    void tap(AnimationPlayer* player, const std::string& part)
    {
        ASSERT_NE(player, nullptr) << part;
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        ASSERT_NE(sprite, nullptr) << part;
        const int slot = tapCount++ % 24;
        const engine::Vec2 world(60.0f + 110.0f * static_cast<float>(slot % 6), 200.0f + 110.0f * static_cast<float>(slot / 6));
        const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        player->movePart(part, world.x - here.x, world.y - here.y);
        et::stepFrames(1);
        ASSERT_NE(sprite->getPlayer(), nullptr) << part << " is no button";
        const engine::Vec2 at = hitPoint(sprite);
        et::touchBegin(at);
        et::touchEnd(at);
        player->movePartClear(part);
        et::stepFrames(1);
    }

    /// The message dialog on the dialog layer, or null.
    [[nodiscard]] CommonDialog* message() const
    {
        return dialogLayer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME);
    }

    /// The dialog of a class open in front of a window, or null.
    template <typename T> [[nodiscard]] static T* front(engine::Node* wnd)
    {
        return pomutest::frontDialog<T>(wnd);
    }

    /// Waits until the dialog has opened, then closes it with the code.
    static void answer(BaseWnd* dialog, EResultCode code)
    {
        pomutest::answerDialog(dialog, code);
    }

    /// The number shown in the nested player of a part, or -1 without one.
    static int shownNumber(AnimationPlayer* player, const std::string& part)
    {
        AnimationPlayer* nested = player ? player->playerOfPart(part) : nullptr;
        auto* cell = nested ? dynamic_cast<NumberSpriteCell*>(nested->getChildByName("NumberSprite")) : nullptr;
        return cell ? cell->getShownNumber() : -1;
    }

    /// Whether a part of the player was made a button.
    static bool isButton(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        return sprite && sprite->onTap;
    }

    static bool visible(AnimationPlayer* player, const std::string& part)
    {
        ss::PartState state;
        return player && player->getPartState(state, part) && state.visible;
    }

    /// The last body sent to the path, parsed.
    [[nodiscard]] rapidjson::Document lastBody(const std::string& path) const
    {
        rapidjson::Document body;
        body.SetObject();
        for (const auto& request : server.requests())
            if (request.path == path)
                body.Parse(request.body.c_str());
        return body;
    }

    static std::vector<int> intList(const rapidjson::Value& body, const char* key)
    {
        std::vector<int> values;
        if (body.IsObject() && body.HasMember(key) && body[key].IsArray())
            for (const auto& value : body[key].GetArray())
                values.push_back(value.GetInt());
        return values;
    }

    GameManager* manager = nullptr;
    PlayerData* me = nullptr;
    rapidjson::Document master;
    rapidjson::Document playerJson;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
    OpenerWnd* opener = nullptr;
    engine::RefPtr<BaseWnd> held;
    std::vector<EResultCode> codes;
    int tapCount = 0;
    std::vector<std::string> searchPaths;
};

} // namespace stagetest

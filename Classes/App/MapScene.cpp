/*
 * Shows one map window and decides where to go when it closes. startScene() turns the create code
 * and the last map kind into a window kind and a fetch, waits for that fetch if there is one,
 * loads the animation files, records the kind and opens the window. On closing, the close code
 * gives a scene and a create code, and for a map that create code feeds the same choice in the
 * next map scene. The window factory and the fetcher are process-wide slots that replace the
 * built-in ones when filled.
 */
#include "App/MapScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/SceneWnd.h"
#include "Data/DinnerInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Http/HttpInfo.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Craft/CraftWnd.h"
#include "Wnd/Dojo/DojoWnd.h"
#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"
#include "Wnd/Fest/MapWndFest.h"
#include "Wnd/Map/MapWndDinner.h"
#include "Wnd/Map/MapWndEvent.h"
#include "Wnd/Map/MapWndNormal.h"

namespace {

MapScene::MapWndFactory& mapWndFactory()
{
    // Starts empty, and createWnd() takes an empty factory to mean the built-in windows.
    static MapScene::MapWndFactory factory;
    return factory;
}

MapScene::Fetcher& fetcher()
{
    static MapScene::Fetcher fetch;
    return fetch;
}

// The server's answers a map window reads when it opens. A request that fails ends in the client's error
// dialog (and the title), so its continuation does not run.
void fetchFromServer(MapScene::PreFetch fetch, std::function<void()> then)
{
    // startScene() opens the window itself for NONE, so it comes here with the other values.
    switch (fetch) {
    case MapScene::PreFetch::NONE:
        then();
        return;
    case MapScene::PreFetch::RAINBOW_FLAG_STAGES:
        // The normal map also shows the reward bags of the running pouch period (fetched once per period).
        EventInfo::getInstance()->reqRainbowChallengeStageInfo(
            [then] { EventInfo::getInstance()->reqMapPouchStageInfo(then); });
        return;
    case MapScene::PreFetch::DINNER_INFO:
        // The pouch request is sent from the dinner reply's callback, so the two run one after the
        // other and `then` is handed on to the second.
        HttpInfo::getInstance()->reqGetDinnerInfo(
            [then](HttpData*) { DinnerInfo::getInstance()->reqMapPouchStageInfo(then); });
        return;
    case MapScene::PreFetch::SUGOROKU_INFO:
        // Display status 1: the board is being opened.
        HttpInfo::getInstance()->reqGetSugorokuInfo([then](HttpData*) { then(); }, 1, 0);
        return;
    }
}

} // namespace

void MapScene::setMapWndFactory(MapWndFactory factory)
{
    mapWndFactory() = std::move(factory);
}

void MapScene::setFetcher(Fetcher fetch)
{
    fetcher() = std::move(fetch);
}

// NORMAL and NORMAL_OTHER both become the normal window, so converting there and back turns
// NORMAL_OTHER into NORMAL.
MapScene::MapType MapScene::toMapType(MapInfo::EMapType kind)
{
    switch (kind) {
    case MapInfo::EVENT:
        return MapType::EVENT;
    case MapInfo::FEST:
        return MapType::FEST;
    case MapInfo::DOJO:
        return MapType::DOJO;
    case MapInfo::CRAFT:
        return MapType::CRAFT;
    case MapInfo::DINNER:
        return MapType::DINNER;
    case MapInfo::SUGOROKU:
        return MapType::SUGOROKU;
    case MapInfo::NORMAL:
    case MapInfo::NORMAL_OTHER:
        return MapType::NORMAL;
    }
    // Reached by a number that is none of the listed kinds, which is shown as the normal map.
    return MapType::NORMAL;
}

MapInfo::EMapType MapScene::toMapKind(MapType type)
{
    switch (type) {
    case MapType::EVENT:
        return MapInfo::EVENT;
    case MapType::FEST:
        return MapInfo::FEST;
    case MapType::DOJO:
        return MapInfo::DOJO;
    case MapType::CRAFT:
        return MapInfo::CRAFT;
    case MapType::DINNER:
        return MapInfo::DINNER;
    case MapType::SUGOROKU:
        return MapInfo::SUGOROKU;
    case MapType::NORMAL:
        return MapInfo::NORMAL;
    }
    return MapInfo::NORMAL;
}

namespace {

// The normal map gets NONE here because chooseMap() settles its fetch from the create code and
// does not ask this function.
MapScene::PreFetch fetchOf(MapScene::MapType type)
{
    switch (type) {
    case MapScene::MapType::DINNER:
        return MapScene::PreFetch::DINNER_INFO;
    case MapScene::MapType::SUGOROKU:
        return MapScene::PreFetch::SUGOROKU_INFO;
    default:
        return MapScene::PreFetch::NONE;
    }
}

} // namespace

MapScene::Choice MapScene::chooseMap(int createCode, MapInfo::EMapType playedKind)
{
    switch (createCode) {
    case 1:
        return {MapType::NORMAL, PreFetch::RAINBOW_FLAG_STAGES};
    case 2:
        return {MapType::EVENT, PreFetch::NONE};
    case 3:
        return {MapType::FEST, PreFetch::NONE};
    case 4:
        return {MapType::DOJO, PreFetch::NONE};
    case 5:
        return {MapType::CRAFT, PreFetch::NONE};
    case 6:
        return {MapType::DINNER, PreFetch::DINNER_INFO};
    case 7:
        return {MapType::SUGOROKU, PreFetch::SUGOROKU_INFO};
    default:
        break;
    }
    // Codes outside 1 to 7 return to the map last shown: code 107 after a dinner stage gives the
    // dinner map with its fetch, and after a normal stage the normal map with none.
    const MapType type = toMapType(playedKind);
    if (type != MapType::NORMAL)
        return {type, fetchOf(type)};
    // Codes 0 and 8 make a difference only for the normal map; with a played kind of EVENT, code 0
    // has already returned the event map without a fetch.
    const bool fetchFirst = createCode == 0 || createCode == 8;
    return {MapType::NORMAL, fetchFirst ? PreFetch::RAINBOW_FLAG_STAGES : PreFetch::NONE};
}

std::vector<std::string> MapScene::getMapSsbpList(MapType type)
{
    switch (type) {
    case MapType::FEST:
        return {"ui/ui_menu_fes.ssbp"};
    case MapType::DOJO:
        return {"ui/ui_menu_dojo.ssbp"};
    case MapType::CRAFT:
        return {"ui/ui_menu_craft.ssbp", "ui/ui_menu_craft_wnd.ssbp"};
    default:
        return {};
    }
}

// The create codes given with MAP are the ones chooseMap() reads. For example 408 gives 6, which
// opens the dinner map after its fetch, while 253 gives 104, which returns to the last map kind.
MapScene::Next MapScene::getNextScene(int closeCode)
{
    constexpr int MAP = ClearTextureCacheScene::MAP;
    switch (closeCode) {
    case 251:
        return {ClearTextureCacheScene::MAIN, 0};
    case 252:
    case 253:
        return {MAP, 104};
    case 254:
        return {ClearTextureCacheScene::POMU_LIST, 0};
    case 255:
        return {ClearTextureCacheScene::GACHA, 0};
    case 401:
    case 601:
        return {MAP, 1};
    case 402:
        return {MAP, 2};
    case 403:
    case 404:
        return {MAP, 3};
    case 405:
        return {MAP, 4};
    case 406:
    case 407:
        return {MAP, 5};
    case 408:
        return {MAP, 6};
    case 409:
        return {MAP, 7};
    case 901:
        // The negative scene is a marker, not a scene number: onWndClosed() tests for it before
        // casting to SCENE.
        return {-1, 0};
    default:
        // A code no map leaves with shows the same map again.
        return {MAP, 0};
    }
}

engine::Scene* MapScene::createScene(ECreateCode code)
{
    auto* layer = new MapScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

void MapScene::startScene()
{
    GameData* play = GameManager::getInstance()->getGameData();
    const Choice choice = chooseMap(getCreateCode(), play->getLastMapType());
    // Has to be set before `show` runs, because both the file list and createWnd() read it from
    // the member.
    _mapType = choice.type;
    const auto show = [this] {
        AnimationResourceManager* animations = AnimationResourceManager::getInstance();
        for (const std::string& file : getMapSsbpList(_mapType)) {
            // Files whose data key is already loaded are skipped, so reopening a map does not add
            // them again.
            if (!animations->isDataKeyExists(AnimationResourceManager::getDataKey(file)))
                animations->addData(file);
        }
        // Recorded only when the window is about to open, so a fetch that never continues leaves
        // the previous map kind in place.
        GameManager::getInstance()->getGameData()->setLastMapType(toMapKind(_mapType));
        showWnd();
    };
    if (choice.fetch == PreFetch::NONE) {
        show();
        return;
    }
    // The fetch may outlive the scene; its continuation then shows nothing.
    std::shared_ptr<const bool> alive = getAliveFlag();
    // Holds its own share of the flag, which stays readable after the scene is gone. `show`
    // captures a bare `this`, so the flag has to be tested before it is called.
    const auto then = [alive, show] {
        if (*alive)
            show();
    };
    if (fetcher())
        fetcher()(choice.fetch, then);
    else
        fetchFromServer(choice.fetch, then);
}

BaseWnd* MapScene::createWnd()
{
    if (mapWndFactory())
        return mapWndFactory()(_mapType, getCreateCode());
    return createMapWnd(_mapType, getCreateCode());
}

BaseWnd* MapScene::createMapWnd(MapType type, ECreateCode code)
{
    switch (type) {
    case MapType::NORMAL:
        return MapWndNormal::createWithCode(code);
    case MapType::DINNER:
        return MapWndDinner::createWithCode(code);
    case MapType::EVENT:
        return MapWndEvent::createWithCode(code);
    case MapType::DOJO:
        return DojoWnd::createWithCode(code);
    case MapType::SUGOROKU:
        return SugorokuIndoorMapWnd::createWithCode(code);
    case MapType::FEST:
        return MapWndFest::createWithCode(code);
    case MapType::CRAFT:
        return CraftWnd::createWithCode(code);
    default:
        // The other map kinds show a plain screen until their windows exist.
        return SceneWnd::create("ui/ui_menu_main.ssbp", "anm_map", "map", code);
    }
}

void MapScene::onWndClosed(EResultCode code)
{
    const Next next = getNextScene(code);
    GameManager* manager = GameManager::getInstance();
    if (next.scene < 0) {
        manager->goToTitle(false);
        return;
    }
    // Takes `next` by value because the requests below may call it after this function has
    // returned.
    const auto change = [next] {
        GameManager::getInstance()->replaceSceneAfterClearCache(
            static_cast<ClearTextureCacheScene::SCENE>(next.scene),
            static_cast<ECreateCode>(next.createCode));
    };
    // The festival map reopens on a fresh ranking, the dojo on fresh dojo information.
    const std::string& eventId = manager->getGameData()->getLastEventId();
    // Both codes lead to map code 3. The scene is replaced from the reply's callback, so the
    // closed map's scene stays current until the ranking has arrived.
    if (code == 403 || code == 404) {
        HttpInfo::getInstance()->reqFestRanking([change](HttpData*) { change(); }, eventId);
        return;
    }
    if (code == 405) {
        // The normal map's dojo button leaves with no event id of its own: the running dojo event is meant.
        const std::string dojoId = eventId.empty() ? DojoInfo::getActiveDojoEventId() : eventId;
        HttpInfo::getInstance()->reqGetDojoInfo([change](HttpData*) { change(); }, dojoId);
        return;
    }
    change();
}

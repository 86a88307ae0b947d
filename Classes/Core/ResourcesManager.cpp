/*
 * Builds file names from ids, loads the pictures through the engine's texture cache and keeps
 * references so they can be unloaded later. Most loads go through loadTexture, which limits
 * repeated searches for absent files, and their results land either in a map keyed by id or name
 * or in a single slot. Unloading removes the texture from the engine cache and then drops the
 * reference held here. Run-time atlases are tracked by page count instead, and downloaded pictures
 * live only in the engine cache under a key made from their address.
 */
#include "Core/ResourcesManager.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/TextureAtlasCache.h"
#include "Data/BossInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/BossMast.h"
#include "Master/EventMast.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// The attribute lets the compiler check the arguments against the pattern, which a variadic
// function otherwise does not do.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...)
{
    // Results longer than 511 characters are cut to fit, still terminated, so patterns here must
    // stay short.
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof(buffer), pattern, args);
    va_end(args);
    return buffer;
}

engine::TextureCache* textures()
{
    return engine::TextureCache::getInstance();
}

// A board makes many pieces in one frame, each asking for its character's picture: a picture found missing is not
// looked for again until the next frame. Pictures arrive between frames (a download's completion runs at the start
// of one); outside a frame every call looks.
engine::Texture2D* loadTexture(const std::string& path)
{
    static std::vector<std::string> missing;
    static uint64_t missingFrame = 0;
    const engine::Director* director = engine::Director::getInstance();
    if (!director->isInFrame())
        return textures()->addImage(path);
    // The list is emptied lazily, on the first call in a new frame. A path that fails in frame 10
    // returns null at once for the rest of frame 10, and is looked for again when asked for in
    // frame 11.
    if (director->getTotalFrames() != missingFrame) {
        missing.clear();
        missingFrame = director->getTotalFrames();
    }
    if (std::find(missing.begin(), missing.end(), path) != missing.end())
        return nullptr;
    engine::Texture2D* texture = textures()->addImage(path);
    if (!texture)
        missing.push_back(path);
    return texture;
}

// Stores a texture only if the key has none yet, and ignores null so that a file arriving later
// can still be remembered. It returns the texture it was given, which may differ from the stored
// one: after a large and then a normal picture of the same id, the map still holds the large one.
template <class Key>
engine::Texture2D* rememberFirst(std::map<Key, engine::RefPtr<engine::Texture2D>>& cache, const Key& key,
                                 engine::Texture2D* texture)
{
    if (texture && !cache.count(key))
        cache[key] = texture;
    return texture;
}

void postExternalImageDownloaded(bool cached)
{
    // The payload is a local that ends with this function, so a listener that needs the flag later
    // must copy it. It says only whether a picture was cached, not which one.
    engine::Value payload(cached);
    EventManager::dispatch(EventManager::EVENT_EXTERNAL_IMAGE_DOWNLOADED, &payload);
}

// These names identify the atlases both when adding and when removing, so the load and unload
// methods must use the same constant.
constexpr const char* ATLAS_MEDAL = "ui_medal";
constexpr const char* ATLAS_USER_ICON_D = "ui_usericon_d";
constexpr const char* ATLAS_USER_ICON = "ui_usericon";
constexpr const char* ATLAS_USER_ICON_NPC = "ui_usericon_npc";

} // namespace

const engine::Size ResourcesManager::PICTURE_SIZE = engine::Size(51, 51);

ResourcesManager* ResourcesManager::getInstance()
{
    // Never deleted, so the held references are not released during static destruction, when the
    // engine's caches may already be gone.
    static ResourcesManager* instance = new ResourcesManager();
    return instance;
}

void ResourcesManager::unloadSlot(engine::RefPtr<engine::Texture2D>& slot)
{
    // The texture is removed from the engine cache while the slot still refers to it; clearing the
    // slot first would lose the pointer needed for the removal.
    if (slot.get())
        textures()->removeTexture(slot.get());
    slot = nullptr;
}

void ResourcesManager::unloadAll(std::map<int, engine::RefPtr<engine::Texture2D>>& cache)
{
    // Entries are not checked for null, because the code that fills these maps stores only loaded
    // textures.
    for (auto& entry : cache)
        textures()->removeTexture(entry.second.get());
    cache.clear();
}

// --- Sprite sheets ---

void ResourcesManager::loadPList(const std::string& name)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
}

void ResourcesManager::unloadPList(const std::string& name)
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
    // Relies on the sheet's image having the same base name as its plist; an image named otherwise
    // would stay in the texture cache.
    textures()->removeTextureForKey(name + ".png");
}

// --- Run-time atlases ---

void ResourcesManager::loadMedalTexture()
{
    // The returned page count must be kept, as unloading passes it back to remove the same pages.
    _medalPages = TextureAtlasCache::add("ui_medal_%04d.png", "medal/", ATLAS_MEDAL, 1,
                                         GameInfo::getInstance()->getMaxTitleId());
}

void ResourcesManager::unloadMedalTexture()
{
    TextureAtlasCache::remove(ATLAS_MEDAL, _medalPages);
    _medalPages = 0;
}

void ResourcesManager::loadProfilePictureTexture()
{
    // The result is not kept for this fixed series of ten; unloading passes a page count of 1 for
    // it.
    TextureAtlasCache::add("ui_usericon_d%02d.png", "usericon/", ATLAS_USER_ICON_D, 1, 10);
    _userIconPages = TextureAtlasCache::add("ui_usericon_%04d.png", "usericon/", ATLAS_USER_ICON, 1,
                                            PomuInfo::getInstance()->getMaxPomuId());
    // This series has no known largest number, so a sentinel takes the place of the upper bound.
    _userIconNpcPages = TextureAtlasCache::add("ui_usericon_npc%03d.png", "usericon/", ATLAS_USER_ICON_NPC, 1,
                                               TextureAtlasCache::UNTIL_MISSING);
}

void ResourcesManager::unloadProfilePictureTexture()
{
    TextureAtlasCache::remove(ATLAS_USER_ICON_D, 1);
    TextureAtlasCache::remove(ATLAS_USER_ICON, _userIconPages);
    TextureAtlasCache::remove(ATLAS_USER_ICON_NPC, _userIconNpcPages);
    _userIconPages = 0;
    _userIconNpcPages = 0;
}

// --- Cached pictures ---

engine::Texture2D* ResourcesManager::getPomuTexture(int pomuId, bool large)
{
    // The map is not consulted here; each call goes through loadTexture, and the map serves
    // unloading. For id 7 with large set, "ch_0007_b.png" is tried first and "ch_0007.png" only if
    // that gives null.
    engine::Texture2D* texture = nullptr;
    if (large)
        texture = loadTexture(format("ch/texture/ch_%04d_b.png", pomuId));
    if (!texture)
        texture = loadTexture(format("ch/texture/ch_%04d.png", pomuId));
    return rememberFirst(_pomuTextures, pomuId, texture);
}

void ResourcesManager::unloadAllPomuTexture()
{
    unloadAll(_pomuTextures);
}

engine::Texture2D* ResourcesManager::getBossTexture(int bossId)
{
    const BossMast* row = BossInfo::getInstance()->GetBossMast(bossId);
    // A boss without a row gets resource id 0, which on an ordinary map names the picture "000".
    const int resourceId = row ? row->resourceId : 0;
    const GameData* play = GameManager::getInstance()->getGameData();
    // The map kind decides the form of the name. Resource id 12 becomes "00012" on an event map,
    // or on a sugoroku map in stop-stage mode, and "012" on an ordinary map. On a dinner map the
    // ids carry an offset of 100000, so 100012 becomes "di012".
    if (play->isEventMap() || (play->isSugorokuMap() && SugorokuInfo::getInstance()->isStopStageMode()))
        return getBossTexture(format("%05d", resourceId));
    if (play->isDinnerMap())
        return getBossTexture(format("di%03d", resourceId - 100000));
    return getBossTexture(format("%03d", resourceId));
}

engine::Texture2D* ResourcesManager::getBossTexture(const std::string& name)
{
    // The differing name forms keep the map kinds apart in this one map: "012", "00012" and
    // "di012" are separate entries.
    const auto it = _bossTextures.find(name);
    if (it != _bossTextures.end())
        return it->second.get();
    return rememberFirst(_bossTextures, name, loadTexture("boss/gi_99999_" + name + ".png"));
}

void ResourcesManager::unloadAllBossTexture()
{
    // Repeats unloadAll because that helper takes only maps with integer keys.
    for (auto& entry : _bossTextures)
        textures()->removeTexture(entry.second.get());
    _bossTextures.clear();
}

engine::Texture2D* ResourcesManager::getAreaMissionTexture(int id, int mapType)
{
    const bool dinner = mapType == 3;
    // The offset stops a dinner picture and an ordinary one with the same id from sharing an
    // entry: id 5 is kept under 100005 for map type 3 and under 5 otherwise. This holds while
    // ordinary ids stay below 100000.
    const int key = dinner ? id + 100000 : id;
    const auto it = _areaMissionTextures.find(key);
    if (it != _areaMissionTextures.end())
        return it->second.get();
    const std::string path = dinner ? format("area/ui_mission_di%03d.png", id) : format("area/ui_mission_%03d.png", id);
    return rememberFirst(_areaMissionTextures, key, loadTexture(path));
}

void ResourcesManager::unloadAllAreaMissionTexture()
{
    unloadAll(_areaMissionTextures);
}

engine::Texture2D* ResourcesManager::getRollingItemTexture(int id)
{
    return rememberFirst(_rollingItemTextures, id, loadTexture(format("ui/ui_rolling_item_%04d.png", id)));
}

void ResourcesManager::unloadAllRollingItemTexture()
{
    unloadAll(_rollingItemTextures);
}

engine::Texture2D* ResourcesManager::loadRoomBgTexture(int id)
{
    engine::Texture2D* texture = loadTexture(format("room/ro_%04d.png", id));
    // Assigns directly instead of using rememberFirst, so a newer texture replaces the older one.
    // A failed load leaves the earlier entry in place.
    if (texture)
        _roomBgTextures[id] = texture;
    return texture;
}

// --- Single-slot pictures ---

engine::Texture2D* ResourcesManager::getOrgImgTexture(int id)
{
    // The id matters only while the slot is empty, so unload before asking for another picture. A
    // failed load leaves the slot empty and a later call tries again.
    if (!_orgImg.get())
        _orgImg = loadTexture(format("ui/ui_org_img_%04d.png", id));
    return _orgImg.get();
}

void ResourcesManager::unloadOrgImgTexture()
{
    unloadSlot(_orgImg);
}

engine::Texture2D* ResourcesManager::loadBoxGachaTexture(int boxGachaId)
{
    // Only the last two digits of the id choose the file: 305 gives 5 + 100, so "ui/bx_105.png",
    // and 205 gives the same one.
    if (!_boxGacha.get())
        _boxGacha = loadTexture(format("ui/bx_%03d.png", boxGachaId % 100 + 100));
    return _boxGacha.get();
}

void ResourcesManager::unloadBoxGachaTexture()
{
    unloadSlot(_boxGacha);
}

std::string ResourcesManager::eventResourceId(const std::string& eventId) const
{
    // Lets several events share one set of pictures through extraId; a missing row or an empty
    // extraId falls back to the event's own id.
    const EventMast* row = EventInfo::getInstance()->GetEventMast(eventId);
    return row && !row->extraId.empty() ? row->extraId : eventId;
}

engine::Texture2D* ResourcesManager::getRealGoodsTexture(const std::string& eventId)
{
    // The slot does not record which event filled it, so it must be unloaded before another
    // event's picture can be loaded.
    if (!_realGoods.get())
        _realGoods = loadTexture("event/" + eventResourceId(eventId) + "_info.png");
    return _realGoods.get();
}

void ResourcesManager::unloadRealGoodsTexture()
{
    unloadSlot(_realGoods);
}

engine::Texture2D* ResourcesManager::getSugorokuTexture(const std::string& eventId)
{
    if (!_sugoroku.get())
        _sugoroku = loadTexture("event/" + eventResourceId(eventId) + "_main.png");
    return _sugoroku.get();
}

void ResourcesManager::unloadSugorokuTexture()
{
    unloadSlot(_sugoroku);
}

engine::Texture2D* ResourcesManager::reloadCraftTexture(engine::RefPtr<engine::Texture2D>& slot, const char* kind)
{
    // Emptying the slot first matters when no craft event is running: an old picture left here
    // would be taken as loaded and the dummy never tried. A running event whose file is missing
    // also ends at the dummy. For kind "cr" the paths are "event/<id>_cr.png" and then
    // "ui/texture/ui_dummy_craft_cr.png". The result is null if both fail.
    slot = nullptr;
    const EventData* craft = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, false);
    if (craft)
        slot = loadTexture("event/" + craft->getEventId() + "_" + kind + ".png");
    if (!slot.get())
        slot = loadTexture(std::string("ui/texture/ui_dummy_craft_") + kind + ".png");
    return slot.get();
}

engine::Texture2D* ResourcesManager::getCraftCrTexture()
{
    return reloadCraftTexture(_craftCr, "cr");
}

engine::Texture2D* ResourcesManager::getCraftItTexture()
{
    return reloadCraftTexture(_craftIt, "it");
}

void ResourcesManager::loadPuzzleBgTexture(const std::string& name)
{
    loadPList("puzzle_bg/ui_puzzle_bg_" + name);
    // A carpet already held, including one put there by the setter, is kept even when the name
    // differs; only the sheet follows the new name.
    if (!_carpet.get())
        _carpet = loadTexture("gi/gi_00101_" + name + ".png");
}

void ResourcesManager::unloadPuzzleBgTexture(const std::string& name)
{
    // The name must be the one used for loading, or the sheet stays loaded. The carpet is dropped
    // whatever the name.
    unloadPList("puzzle_bg/ui_puzzle_bg_" + name);
    unloadSlot(_carpet);
}

// --- Event sheets ---

std::string ResourcesManager::getMissionEventResourcesId(const std::string& eventId) const
{
    auto* events = EventInfo::getInstance();
    // The casts give the braced list one element type, which the loop needs. An event found under
    // one of these types but without an extraId goes on to the next type and finally falls back to
    // its own id.
    for (int type : {9, int(EventData::EVENT_TYPE_RANKING_FEST), int(EventData::EVENT_TYPE_REAL_GOODS)}) {
        if (!events->getEventData(eventId, type))
            continue;
        const EventMast* row = events->GetEventMast(eventId);
        if (row && !row->extraId.empty())
            return row->extraId;
    }
    return eventId;
}

void ResourcesManager::loadMissionEventWndTexture(const std::string& eventId)
{
    loadPList("event/" + getMissionEventResourcesId(eventId));
}

void ResourcesManager::unloadMissionEventWndTexture(const std::string& eventId)
{
    // The id is worked out afresh rather than remembered, so the event data must still give the
    // same answer as at loading for the right sheet to be removed.
    unloadPList("event/" + getMissionEventResourcesId(eventId));
}

engine::SpriteFrame* ResourcesManager::loadLoginBonusTexture(int bonusId)
{
    // The sheet has to be added before its frame can be found by name. Bonus 7 loads
    // "login/lg007.plist" and returns "ui_lg007_dlg_base.png".
    loadPList(format("login/lg%03d", bonusId));
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("ui_lg%03d_dlg_base.png", bonusId));
}

void ResourcesManager::unloadLoginBonusTexture(int bonusId)
{
    unloadPList(format("login/lg%03d", bonusId));
}

// --- External pictures ---

bool ResourcesManager::getExternalImage(const std::string& url, bool force)
{
    // One key serves the lookup, the forced removal and the later insertion, so a finished
    // download is found by the next call for the same address.
    const std::string key = CommonUtil::createKey(url);
    if (force) {
        // The old texture leaves the cache before the download starts, so if that fails the
        // picture is no longer cached at all.
        textures()->removeTextureForKey(key);
    } else if (textures()->getTextureForKey(key)) {
        postExternalImageDownloaded(true);
        return true;
    }
    // Only finished pictures are checked above, so a second call while a download is still running
    // sends another request.
    auto* request = new engine::network::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::network::HttpRequest::EType::GET);
    // The key is captured by value because the callback runs after this function's locals are
    // gone.
    request->setResponseCallback([key](engine::network::HttpClient*, engine::network::HttpResponse* response) {
        // Stays false for a null or failed response, an empty body, data that cannot be decoded or
        // a refused insertion. The event is posted in all these cases, so a waiting screen also
        // hears of failures.
        bool cached = false;
        if (response && response->isSucceed() && !response->getResponseData().empty()) {
            const auto& body = response->getResponseData();
            engine::RefPtr<engine::Image> image(new engine::Image());
            image->release(); // the RefPtr holds the only reference
            if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()))
                cached = textures()->addImage(image.get(), key) != nullptr;
        }
        postExternalImageDownloaded(cached);
    });
    engine::network::HttpClient::getInstance()->send(request);
    // Gives up the reference from new only after send, so the request stays alive throughout that
    // call.
    request->release();
    return false;
}

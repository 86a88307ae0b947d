#pragma once
// Loads, caches and unloads the pictures screens need beyond their own
// animation files: characters, bosses, medals and profile pictures (run-time
// atlases), backgrounds, event pictures, sheets and downloaded pictures.
// Textures live in the engine caches; this only remembers what it loaded so
// that the screen or the cache-clearing step can unload it again.

#include "engine/RefPtr.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

#include <map>
#include <string>

namespace engine {
class SpriteFrame;
}

class ResourcesManager {
public:
    /// Size of a profile-picture icon, pixels.
    static const engine::Size PICTURE_SIZE;

    static ResourcesManager* getInstance();
    virtual ~ResourcesManager() = default;

    // Single-slot textures (set and read by their users; the loaders below fill some of them).
    [[nodiscard]] virtual engine::Texture2D* getCarpetTexture() const { return _carpet.get(); }
    virtual void setCarpetTexture(engine::Texture2D* texture) { _carpet = texture; }
    [[nodiscard]] virtual engine::Texture2D* getOrgImgTexture() const { return _orgImg.get(); }
    virtual void setOrgImgTexture(engine::Texture2D* texture) { _orgImg = texture; }
    [[nodiscard]] virtual engine::Texture2D* getEventAreaTexture() const { return _eventArea.get(); }
    virtual void setEventAreaTexture(engine::Texture2D* texture) { _eventArea = texture; }
    [[nodiscard]] virtual engine::Texture2D* getBoxGachaTexture() const { return _boxGacha.get(); }
    virtual void setBoxGachaTexture(engine::Texture2D* texture) { _boxGacha = texture; }
    [[nodiscard]] virtual engine::Texture2D* get_CraftCrTexture() const { return _craftCr.get(); }
    virtual void set_CraftCrTexture(engine::Texture2D* texture) { _craftCr = texture; }
    [[nodiscard]] virtual engine::Texture2D* get_CraftItTexture() const { return _craftIt.get(); }
    virtual void set_CraftItTexture(engine::Texture2D* texture) { _craftIt = texture; }
    [[nodiscard]] virtual engine::Texture2D* get_RealGoodsTexture() const { return _realGoods.get(); }
    virtual void set_RealGoodsTexture(engine::Texture2D* texture) { _realGoods = texture; }
    [[nodiscard]] virtual engine::Texture2D* get_SugorokuTexture() const { return _sugoroku.get(); }
    virtual void set_SugorokuTexture(engine::Texture2D* texture) { _sugoroku = texture; }

    // Sprite sheets.
    /// Adds the frames of name + ".plist".
    void loadPList(const std::string& name);
    /// Removes the frames of name + ".plist" and the texture name + ".png".
    void unloadPList(const std::string& name);

    // Run-time atlases.
    /// Packs the title medals 1..largest title id into "ui_medal".
    void loadMedalTexture();
    void unloadMedalTexture();
    /// Packs the three profile-picture series into "ui_usericon_d", "ui_usericon" and "ui_usericon_npc".
    void loadProfilePictureTexture();
    void unloadProfilePictureTexture();

    // Cached pictures (null when the file cannot be loaded).
    /// The character picture; the large one falls back to the normal one. The first texture of an id is remembered.
    engine::Texture2D* getPomuTexture(int pomuId, bool large);
    void unloadAllPomuTexture();
    /// The boss picture named after the boss row's resource id and the map kind.
    engine::Texture2D* getBossTexture(int bossId);
    /// The boss picture "boss/gi_99999_<name>.png", remembered by name.
    engine::Texture2D* getBossTexture(const std::string& name);
    void unloadAllBossTexture();
    /// Area mission picture; dinner map (map type 3) pictures sit under id + 100000.
    engine::Texture2D* getAreaMissionTexture(int id, int mapType);
    void unloadAllAreaMissionTexture();
    engine::Texture2D* getRollingItemTexture(int id);
    void unloadAllRollingItemTexture();
    /// Loads a room background and remembers it under the id (replacing an earlier one).
    engine::Texture2D* loadRoomBgTexture(int id);

    // Single-slot pictures: a filled slot is returned whatever the argument.
    engine::Texture2D* getOrgImgTexture(int id);
    void unloadOrgImgTexture();
    /// "ui/bx_%03d.png" of (id mod 100) + 100.
    engine::Texture2D* loadBoxGachaTexture(int boxGachaId);
    void unloadBoxGachaTexture();
    engine::Texture2D* getRealGoodsTexture(const std::string& eventId);
    void unloadRealGoodsTexture();
    engine::Texture2D* getSugorokuTexture(const std::string& eventId);
    void unloadSugorokuTexture();
    /// Reloaded on every call: the running craft event's crest, or the dummy crest.
    engine::Texture2D* getCraftCrTexture();
    /// Reloaded on every call: the running craft event's item picture, or the dummy one.
    engine::Texture2D* getCraftItTexture();
    /// The puzzle background sheet and, when none is held, its goal carpet.
    void loadPuzzleBgTexture(const std::string& name);
    void unloadPuzzleBgTexture(const std::string& name);

    // Event sheets.
    /// The event's resource id: its "extraId" for event kinds 9, 11 and 23, else the key itself.
    [[nodiscard]] std::string getMissionEventResourcesId(const std::string& eventId) const;
    void loadMissionEventWndTexture(const std::string& eventId);
    void unloadMissionEventWndTexture(const std::string& eventId);
    /// Loads "login/lg%03d" and returns its base frame (null when the sheet lacks it).
    engine::SpriteFrame* loadLoginBonusTexture(int bonusId);
    void unloadLoginBonusTexture(int bonusId);

    /// True when the picture of the address is cached (the event is posted before returning);
    /// otherwise downloads it and posts "event_ExternalImageDownloaded" with the outcome later.
    bool getExternalImage(const std::string& url, bool force);

private:
    ResourcesManager() = default;

    [[nodiscard]] std::string eventResourceId(const std::string& eventId) const;
    // Empties the slot and loads the running craft event's picture of the kind, else the dummy one.
    engine::Texture2D* reloadCraftTexture(engine::RefPtr<engine::Texture2D>& slot, const char* kind);
    void unloadSlot(engine::RefPtr<engine::Texture2D>& slot);
    static void unloadAll(std::map<int, engine::RefPtr<engine::Texture2D>>& cache);

    std::map<int, engine::RefPtr<engine::Texture2D>> _pomuTextures;
    std::map<std::string, engine::RefPtr<engine::Texture2D>> _bossTextures;
    std::map<int, engine::RefPtr<engine::Texture2D>> _areaMissionTextures;
    std::map<int, engine::RefPtr<engine::Texture2D>> _rollingItemTextures;
    std::map<int, engine::RefPtr<engine::Texture2D>> _roomBgTextures;

    engine::RefPtr<engine::Texture2D> _carpet, _orgImg, _eventArea, _boxGacha, _craftCr, _craftIt, _realGoods,
        _sugoroku;

    int _medalPages = 0;
    int _userIconPages = 0;
    int _userIconNpcPages = 0;
};

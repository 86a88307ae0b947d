/*
 * Holds the game's single manager, which owns one holder object per kind of data and steers the
 * player's account, local files and scene changes. A session runs from the master version check,
 * through the table download if needed, into login or the creation of a new player; setMaster
 * refills the holders. Stage and tutorial getters mostly choose a holder by the map type in
 * _gameData, so that state must be right before they are asked. The user key and the pending
 * purchase live in pairs of value and verify files, and a write cut short is finished or dropped
 * on the next read.
 */
#include "App/GameManager.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/LocalFile.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/SaveXorStringError.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/BossInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/FriendInfo.h"
#include "Data/FriendInviteInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MapInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PomukatuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "Dialog/Profile/ProfileConnectDialog.h"
#include "Game/Pomu/ScoreCount.h"
#include "Http/HttpInfo.h"
#include "Master/DinnerStageMast.h"
#include "Master/ResourceMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/TouchEffectLayer.h"
#include "UI/UIManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include <chrono>

namespace {

// Set only once the manager is fully built and reset only after it is destroyed. The two clocks
// below are independent of it: they can be replaced before the manager exists and stay replaced
// after it is deleted.
GameManager* s_instance = nullptr;
std::function<int64_t()> s_deviceClock;
std::function<int64_t()> s_monotonicClock;

// Forms the last part of the text in getVersionLabel.
constexpr int REVISION_NO = 59550;

// The pending store purchase: value file and verify file of each text.
constexpr const char* PRODUCT_ID_FILE = "productId.dat";
constexpr const char* PRODUCT_ID_VERIFY_FILE = "productIdVerify.dat";
constexpr const char* RECEIPT_FILE = "receipt.dat";
constexpr const char* RECEIPT_VERIFY_FILE = "receiptVerify.dat";
constexpr const char* SIGNATURE_FILE = "receiptCipheredPayload.dat";
constexpr const char* SIGNATURE_VERIFY_FILE = "receiptCipheredPayloadVerify.dat";
constexpr const char* TRANSACTION_ID_FILE = "transactionId.dat";
constexpr const char* TRANSACTION_ID_VERIFY_FILE = "transactionIdVerify.dat";
// The account's user key.
constexpr const char* USER_KEY_FILE = "userKey.dat";
constexpr const char* USER_KEY_VERIFY_FILE = "userKeyVerify.dat";
// Stands while the device is wiped after the account's deletion.
constexpr const char* PLAYER_WIPE_FILE = "playerWipe";

// The stage whose clear opens split downloads; the stage whose clear opens the dinner map.
constexpr int SPLIT_DOWNLOAD_STAGE_ID = 7;
constexpr int DINNER_MAP_STAGE_ID = 200;
// The commodity of a clear ticket.
constexpr int CLEAR_TICKET_COMMODITY_ID = 2101;
// Tutorial triggers.
constexpr int TRIGGER_STAGE_BEFORE = 1;
// Each trigger is looked up together with an id: the stage triggers with a stage id, the map
// triggers with a map id.
constexpr int TRIGGER_STAGE_START = 2;
constexpr int TRIGGER_STAGE_CLEAR = 3;
constexpr int TRIGGER_MAP_UNLOCKED = 11;
constexpr int TRIGGER_MAP_UNLOCKED_AFTER = 12;

// The resource version list is kept scrambled, like the save strings, so it is not edited by hand: a
// position-dependent XOR, its own inverse.
constexpr unsigned char LIST_KEY[] = {0x5a, 0xc3, 0x17, 0x8e, 0x29, 0xf4, 0x61, 0xb0, 0x3d, 0x96, 0x4b, 0xe2};

// Each byte is XORed with a key byte chosen by its position and with the low byte of 31 times that
// position. At i = 13 the key index is 13 % 12 = 1 and the second mask is 403 - 256 = 147. The
// masks depend on the position alone, so a second run restores the bytes; a change to the key or
// the formula makes the lists already on the device unreadable.
void scrambleList(std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ LIST_KEY[i % sizeof(LIST_KEY)] ^
                                     static_cast<unsigned char>(i * 31));
}

std::string resourceVersionListPath()
{
    return GameInfo::getResourceDirectory() + GameInfo::RESOURCE_VERSION_LIST_FILE;
}

// The name is relative to the writable directory. A missing file is no error, so clean-up code can
// simply run again after an interruption.
void removeFileIfPresent(const std::string& name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    if (files->isFileExist(path))
        files->removeFile(path);
}

// A save-string pair whose value was renamed into place but whose verify file was not (the process
// stopped between the two renames) is finished here, so the value written last is the one read.
void finishInterruptedSave(const char* fileName, const char* verifyFileName)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    // The temporary files tell how far a save came. With the value's still there, nothing was
    // renamed and the old pair counts; with only the verify file's left, the value in place is
    // already the new one; with neither, there is nothing to finish.
    const std::string valueTemp = dir + fileName + ".tmp";
    const std::string verifyTemp = dir + verifyFileName + ".tmp";
    if (files->isFileExist(valueTemp)) {
        // Neither rename happened: the old pair stands.
        files->removeFile(valueTemp);
        if (files->isFileExist(verifyTemp))
            files->removeFile(verifyTemp);
        return;
    }
    // Without this rename the new value would stand beside the old verify file, and the pair would
    // read as damaged.
    if (files->isFileExist(verifyTemp))
        files->renameFile(verifyTemp, dir + verifyFileName);
}

// Pairs that may have been cut short are read through here, because the repair has to come before
// the read. A damaged pair throws LoadUserKeyError, which callers either catch or pass on.
std::string loadPair(const char* fileName, const char* verifyFileName)
{
    finishInterruptedSave(fileName, verifyFileName);
    return CommonUtil::loadXorString(fileName, verifyFileName);
}

// Reads before it writes, so saving an unchanged value leaves the files alone. The read also
// finishes an interrupted save first, so the comparison is with the value written last. A failed
// write throws SaveXorStringError to the caller.
void saveIfChanged(const char* fileName, const char* verifyFileName, const std::string& value)
{
    try {
        if (loadPair(fileName, verifyFileName) == value)
            return;
    } catch (const LoadUserKeyError&) {
        // A damaged pair is rewritten whole.
    }
    CommonUtil::saveXorString(fileName, verifyFileName, value);
}

// The pending purchase is one set of four save-string pairs. A new set is written whole beside the stored
// one under staged names, then named by the set marker (the digest of its four values), then copied into
// place; a set the marker does not name is never read. So a process killed at any instant leaves the old
// set or the new one, never a mix of two purchases.
constexpr const char* PURCHASE_SET_FILE = "purchaseSet.dat";
constexpr const char* PURCHASE_SET_VERIFY_FILE = "purchaseSetVerify.dat";
constexpr const char* STAGED_SUFFIX = ".set";

// The order is shared by PurchaseSet, PURCHASE_PAIRS and the digest. Moving a field would make the
// digest of a stored set differ from its marker, and that set would then read as empty.
enum PurchaseField { PRODUCT_ID, RECEIPT, SIGNATURE, TRANSACTION_ID, PURCHASE_FIELD_COUNT };
using PurchaseSet = std::array<std::string, PURCHASE_FIELD_COUNT>;

struct SavePair
{
    const char* file;
    const char* verify;
};
// Indexed by PurchaseField, so the rows must keep the order of the enum. The assertion below
// checks only their number: two swapped rows would still compile.
constexpr SavePair PURCHASE_PAIRS[] = {{PRODUCT_ID_FILE, PRODUCT_ID_VERIFY_FILE},
                                       {RECEIPT_FILE, RECEIPT_VERIFY_FILE},
                                       {SIGNATURE_FILE, SIGNATURE_VERIFY_FILE},
                                       {TRANSACTION_ID_FILE, TRANSACTION_ID_VERIFY_FILE}};
static_assert(sizeof(PURCHASE_PAIRS) / sizeof(PURCHASE_PAIRS[0]) == PURCHASE_FIELD_COUNT);

// Turns receipt.dat into receipt.dat.set. The temporary file of a staged write is then
// receipt.dat.set.tmp, which the two functions below look for as well.
std::string staged(const char* name)
{
    return std::string(name) + STAGED_SUFFIX;
}

bool writableFileExists(const std::string& name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(files->getWritablePath() + name);
}

// One digest over all four values ties them together, so a set mixed from two purchases does not
// match the marker of either.
std::string purchaseDigest(const PurchaseSet& set)
{
    std::string text;
    // The length prefix keeps the borders between values: "ab" and "c" give 2:ab;1:c; while "a"
    // and "bc" give 1:a;2:bc;. Joined bare, both would be abc and share a digest.
    for (const std::string& value : set)
        text += std::to_string(value.size()) + ":" + value + ";";
    return CommonUtil::getMD5(text);
}

void removeStagedPurchase()
{
    for (const SavePair& pair : PURCHASE_PAIRS) {
        // The value goes before its check: a staged value is never left without it.
        for (const char* name : {pair.file, pair.verify}) {
            removeFileIfPresent(staged(name));
            removeFileIfPresent(staged(name) + ".tmp");
        }
    }
}

// One leftover file is enough, a temporary one included. That way settlePurchaseSet also clears up
// after a write that stopped before its first rename.
bool hasStagedPurchase()
{
    for (const SavePair& pair : PURCHASE_PAIRS) {
        for (const char* name : {pair.file, pair.verify}) {
            if (writableFileExists(staged(name)) || writableFileExists(staged(name) + ".tmp"))
                return true;
        }
    }
    return false;
}

// A set write that a kill cut short is finished when the marker already names the staged set, else dropped.
// A named set that a failed write (a full disk) kept from its place is returned: its staged files stay for
// the next read to finish, and what is read meanwhile is that set.
std::optional<PurchaseSet> settlePurchaseSet()
{
    // The usual case: with nothing staged, the pairs in place are the whole truth and the marker
    // need not be read here.
    if (!hasStagedPurchase())
        return std::nullopt;
    // The set as it would look once finished, put together from staged values and, where none is
    // left, from the values in place. If a write stopped after staging the first two fields, this
    // holds two new and two old values; its digest misses the marker and the staged files are
    // dropped.
    PurchaseSet candidate;
    try {
        for (size_t i = 0; i < PURCHASE_FIELD_COUNT; ++i) {
            const SavePair& pair = PURCHASE_PAIRS[i];
            // A staged value whose copy is in place already has gone; its place holds the new value then.
            candidate[i] = writableFileExists(staged(pair.file))
                               ? CommonUtil::loadXorString(staged(pair.file), staged(pair.verify))
                               : loadPair(pair.file, pair.verify);
        }
        // The marker is written only after all four values are staged, so a match proves that the
        // staged set is complete and may replace the stored one.
        if (loadPair(PURCHASE_SET_FILE, PURCHASE_SET_VERIFY_FILE) == purchaseDigest(candidate)) {
            for (size_t i = 0; i < PURCHASE_FIELD_COUNT; ++i) {
                const SavePair& pair = PURCHASE_PAIRS[i];
                // This field was copied by an earlier run that was interrupted; its place already
                // holds the new value.
                if (!writableFileExists(staged(pair.file)))
                    continue;
                // Copy first, remove after: a stop between the two leaves the staged file, and the
                // next run repeats the copy, which then finds the value unchanged. Removing first
                // could lose the only copy of the new value.
                saveIfChanged(pair.file, pair.verify, candidate[i]);
                removeFileIfPresent(staged(pair.file));
                removeFileIfPresent(staged(pair.verify));
            }
        }
    } catch (const LoadUserKeyError&) {
        // A staged set that cannot be read was never named: the stored set stands.
    } catch (const SaveXorStringError&) {
        // Returns before the clean-up below on purpose: the staged files are still the only whole
        // copy of the named set, as the pairs in place may be half replaced.
        return candidate;
    }
    // Reached when the set was finished, not named or not readable. It also takes a verify file
    // that was left behind when its staged value had already been removed.
    removeStagedPurchase();
    return std::nullopt;
}

// The stored set; empty when the marker names another one. Throws LoadUserKeyError for a damaged pair.
PurchaseSet loadPurchaseSet()
{
    // Settling comes first, since the pairs in place can be a mix until an interrupted copy is
    // done. A value returned here means the copy is still held back, and the staged set is the one
    // to use.
    if (std::optional<PurchaseSet> named = settlePurchaseSet())
        return *named;
    PurchaseSet set;
    for (size_t i = 0; i < PURCHASE_FIELD_COUNT; ++i)
        set[i] = loadPair(PURCHASE_PAIRS[i].file, PURCHASE_PAIRS[i].verify);
    // A set whose files were only partly deleted or replaced shows up here: its digest no longer
    // matches, and the caller gets four empty strings instead of a mix.
    const std::string marker = loadPair(PURCHASE_SET_FILE, PURCHASE_SET_VERIFY_FILE);
    // A set stored before sets were marked is read as it stands.
    if (!marker.empty() && marker != purchaseDigest(set))
        return {};
    return set;
}

// For the saving methods, which need a starting point and must not fail on damage. The loading
// methods use loadPurchaseSet directly and let the error through.
PurchaseSet loadPurchaseSetOrEmpty()
{
    try {
        return loadPurchaseSet();
    } catch (const LoadUserKeyError&) {
        // A damaged set is rewritten whole.
        return {};
    }
}

void savePurchaseSet(const PurchaseSet& next)
{
    // Both tests are needed. A set stored without a marker can equal the new one and must still be
    // written again, so that it gets its marker.
    if (loadPurchaseSetOrEmpty() == next &&
        loadPair(PURCHASE_SET_FILE, PURCHASE_SET_VERIFY_FILE) == purchaseDigest(next))
        return;
    removeStagedPurchase();
    // The pairs in place are not touched yet. A stop anywhere in this loop leaves them and their
    // marker as they were.
    for (size_t i = 0; i < PURCHASE_FIELD_COUNT; ++i)
        CommonUtil::saveXorString(staged(PURCHASE_PAIRS[i].file), staged(PURCHASE_PAIRS[i].verify), next[i]);
    // This write is the turning point. Before it, the next read drops the staged files and keeps
    // the old set; after it, the next read finishes the new one. It must therefore stay behind the
    // staging loop and ahead of the copy.
    CommonUtil::saveXorString(PURCHASE_SET_FILE, PURCHASE_SET_VERIFY_FILE, purchaseDigest(next));
    // Named, the set is stored: a copy into place that a failed write holds back is left to the next read.
    (void)settlePurchaseSet();
}

// All four fields count, the transaction id too: a receipt stored without one is not complete.
bool isCompletePurchase(const PurchaseSet& set)
{
    return std::none_of(set.begin(), set.end(), [](const std::string& value) { return value.empty(); });
}

} // namespace

GameManager* GameManager::getInstance()
{
    // Registered only after the constructor returns: no holder may reach the manager while it is built.
    if (!s_instance)
        s_instance = new GameManager();
    return s_instance;
}

// Creates nothing: null before the first getInstance and again after deleteGameManager. For code
// that must not bring the manager to life.
GameManager* GameManager::getExistingInstance()
{
    return s_instance;
}

void GameManager::deleteGameManager()
{
    // The pointer is reset only after the destructor has run. In the other order, a getInstance
    // call from a holder's destructor would build a second manager.
    delete s_instance;
    s_instance = nullptr;
}

// The holders are built while s_instance is still null, so none of their constructors may call
// getInstance: it would start another manager, whose holders would do the same without end.
GameManager::GameManager()
    : _scoreCount(std::make_unique<ScoreCount>()),
      _gameInfo(std::make_unique<GameInfo>()),
      _playerInfo(std::make_unique<PlayerInfo>()),
      _httpInfo(std::make_unique<HttpInfo>()),
      _gameData(std::make_unique<GameData>()),
      _gameLogData(std::make_unique<GameLogData>()),
      _pomuInfo(std::make_unique<PomuInfo>()),
      _stageInfo(std::make_unique<StageInfo>()),
      _mapInfo(std::make_unique<MapInfo>()),
      _gimmickInfo(std::make_unique<GimmickInfo>()),
      _bossInfo(std::make_unique<BossInfo>()),
      _noticeInfo(std::make_unique<NoticeInfo>()),
      _commodityInfo(std::make_unique<CommodityInfo>()),
      _purchaseProductInfo(std::make_unique<PurchaseProductInfo>()),
      _gachaInfo(std::make_unique<GachaInfo>()),
      _tutorialInfo(std::make_unique<TutorialInfo>()),
      _missionInfo(std::make_unique<MissionInfo>()),
      _friendInfo(std::make_unique<FriendInfo>()),
      _eventInfo(std::make_unique<EventInfo>()),
      _eventStageInfo(std::make_unique<EventStageInfo>()),
      _eventTutorialInfo(std::make_unique<EventTutorialInfo>()),
      _friendInviteInfo(std::make_unique<FriendInviteInfo>()),
      _gardeningInfo(std::make_unique<GardeningInfo>()),
      _dojoInfo(std::make_unique<DojoInfo>()),
      _craftInfo(std::make_unique<CraftInfo>()),
      _dinnerInfo(std::make_unique<DinnerInfo>()),
      _dinnerMissionInfo(std::make_unique<DinnerMissionInfo>()),
      _beginnerMissionInfo(std::make_unique<BeginnerMissionInfo>()),
      _sugorokuInfo(std::make_unique<SugorokuInfo>()),
      _pomukatuInfo(std::make_unique<PomukatuInfo>()),
      _freeItemInfo(std::make_unique<FreeItemInfo>()),
      _gogoPomuInfo(std::make_unique<GogoPomuInfo>())
{
}

// Defaulted here, where the holders' types are complete, because unique_ptr needs the full type to
// delete its object.
GameManager::~GameManager() = default;

// Replaces the device time source for the whole process. An empty function brings the system clock
// back.
void GameManager::setDeviceClock(std::function<int64_t()> clock)
{
    s_deviceClock = std::move(clock);
}

int64_t GameManager::getDeviceTimeInMillisec()
{
    if (s_deviceClock)
        return s_deviceClock();
    using namespace std::chrono;
    // The system clock follows the device's settings and can jump either way, which is why
    // getRealCurrentTimeInMillisec uses it only until a server time is known.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Replaces the whole record, so pointers to the former one end here. The overload that takes JSON
// updates the record in place instead.
void GameManager::setMyPlayerData(std::unique_ptr<PlayerData> playerData)
{
    _myPlayerData = std::move(playerData);
}

// Works together with saveTransactionId, and either may come first. If transaction T1 was saved
// alone, the stored set is not complete, so the receipt joins it and T1 is kept. If a complete set
// is stored and any of the three texts differs, the new set starts with an empty transaction id.
void GameManager::saveReceipt(const std::string& productId, const std::string& receipt,
                              const std::string& signature)
{
    const PurchaseSet stored = loadPurchaseSetOrEmpty();
    // Another receipt over a whole pending purchase is another purchase: the stored transaction is not its.
    const bool another = isCompletePurchase(stored) && (stored[PRODUCT_ID] != productId ||
                                                        stored[RECEIPT] != receipt || stored[SIGNATURE] != signature);
    // Saved as one set, so no reader sees the new receipt beside the old signature. Saving the
    // same receipt again keeps its transaction id.
    savePurchaseSet({productId, receipt, signature, another ? std::string() : stored[TRANSACTION_ID]});
}

// Like the other three loaders, this reads and checks the whole set and then hands out one field.
// It gives an empty string when the marker names another set and throws LoadUserKeyError for a
// damaged pair.
std::string GameManager::loadProductId()
{
    return loadPurchaseSet()[PRODUCT_ID];
}

std::string GameManager::loadReceipt()
{
    return loadPurchaseSet()[RECEIPT];
}

std::string GameManager::loadReceiptCipheredPayload()
{
    return loadPurchaseSet()[SIGNATURE];
}

// With T1 stored, saving T2 clears the product, receipt and signature, leaving a set that holds T2
// alone until saveReceipt fills it. With no transaction stored, the id simply joins the receipt
// already there.
void GameManager::saveTransactionId(const std::string& transactionId)
{
    PurchaseSet next = loadPurchaseSetOrEmpty();
    // A new transaction does not take over the receipt another transaction stored.
    if (!next[TRANSACTION_ID].empty() && next[TRANSACTION_ID] != transactionId)
        next = PurchaseSet();
    next[TRANSACTION_ID] = transactionId;
    savePurchaseSet(next);
}

std::string GameManager::loadTransactionId()
{
    return loadPurchaseSet()[TRANSACTION_ID];
}

// Staged files go first. Otherwise a named set still waiting to be copied could be put back in
// place by the next read.
void GameManager::deleteReceipt()
{
    // The marker goes last: a kill on the way leaves a set it does not name, which is not read.
    removeStagedPurchase();
    for (const SavePair& pair : PURCHASE_PAIRS) {
        removeFileIfPresent(pair.file);
        removeFileIfPresent(pair.verify);
    }
    // With the marker removed first, a stop halfway would leave unmarked pairs, and
    // loadPurchaseSet reads an unmarked set as it stands.
    removeFileIfPresent(PURCHASE_SET_FILE);
    removeFileIfPresent(PURCHASE_SET_VERIFY_FILE);
}

// True only when product, receipt, signature and transaction id are all there. A damaged set
// counts as none here, while the loaders above throw for it.
bool GameManager::isExistReceipt()
{
    try {
        return isCompletePurchase(loadPurchaseSet());
    } catch (const LoadUserKeyError&) {
        return false;
    }
}

std::string GameManager::loadUserKey()
{
    return loadPair(USER_KEY_FILE, USER_KEY_VERIFY_FILE);
}

// Reads the value file alone, without its verify file, so it can still give a key when loadUserKey
// throws. The interrupted save is finished first here too, and a key that cannot be read comes
// back as an empty string instead of an error.
std::string GameManager::loadUserKeyForce()
{
    finishInterruptedSave(USER_KEY_FILE, USER_KEY_VERIFY_FILE);
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + USER_KEY_FILE;
    try {
        return CommonUtil::loadXorFile(path);
    } catch (const LoadUserKeyError&) {
        return "";
    }
}

// Saving the key already stored writes nothing; a damaged pair is replaced. SaveXorStringError
// reaches the caller when the write fails.
void GameManager::saveUserKey(const std::string& userKey)
{
    saveIfChanged(USER_KEY_FILE, USER_KEY_VERIFY_FILE, userKey);
}

// Removes only the stored key pair. The key held in _userKey, the settings and the resources are
// not touched here.
void GameManager::deletePlayer()
{
    for (const char* name : {USER_KEY_FILE, USER_KEY_VERIFY_FILE})
        removeFileIfPresent(name);
}

void GameManager::beginPlayerWipe()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Unwritten (a full disk), the wipe still runs at once; only a kill inside it would go unfinished.
    if (!LocalFile::write(files->getWritablePath() + PLAYER_WIPE_FILE, std::string(1, '\x01')))
        engine::log("account wipe: its mark could not be written");
}

// Each step can be repeated without harm, and the mark goes at the very end. A stop at any earlier
// point leaves the mark, and finishPlayerWipe then runs the whole sequence again.
void GameManager::wipePlayer()
{
    PlayerData::clearUnlinkingFlag();
    // A sign-in whose answer never came would make the fresh player's title report a broken link.
    PlayerData::clearLinkingFlag();
    deletePlayer();
    // The server's session cookies are the old player's.
    engine::network::HttpClient::getInstance()->clearCookies();
    // Mode 0 drops both the downloaded resources and the stored settings.
    refreshLocalFile(0);
    for (const char* picture : ShareImage::PLAYER_PICTURE_FILES)
        removeFileIfPresent(picture);
    // Either file alone counts as a mark for finishPlayerWipe, so both have to go or the fresh
    // player would be wiped as well.
    removeFileIfPresent(LocalFile::tempPath(PLAYER_WIPE_FILE));
    removeFileIfPresent(PLAYER_WIPE_FILE);
}

// Returns true when a wipe was pending and has now been carried out, false when neither mark was
// found and nothing was touched.
bool GameManager::finishPlayerWipe()
{
    // The mark is written only once the server has deleted the account: a write of it that a kill cut short
    // before its rename (its temporary file alone) marks the wipe as well as the mark itself.
    if (!writableFileExists(PLAYER_WIPE_FILE) && !writableFileExists(LocalFile::tempPath(PLAYER_WIPE_FILE)))
        return false;
    // The kill may have come before the deletion signed out of the provider.
    PlayerData provider;
    // Comes before wipePlayer, which removes the mark: a stop in between repeats the sign-out as
    // well.
    provider.logoutAllConnect();
    wipePlayer();
    return true;
}

// --- resource version list ---

bool GameManager::loadResourceVersionList(std::vector<std::unique_ptr<ResourceMast>>& out)
{
    // Emptied before anything can fail, so on a false return the caller holds an empty list rather
    // than old rows. The paths that return false are a failed read, text that is not a JSON object
    // and a missing versionList array.
    out.clear();
    std::string bytes;
    std::string error;
    if (!engine::FileUtils::getInstance()->readFile(resourceVersionListPath(), bytes, error))
        return false;
    // Undoes the scrambling of saveResourceVersionList; before this the bytes are not JSON.
    scrambleList(bytes);
    rapidjson::Document document;
    if (!JsonUtil::TryParse(bytes.c_str(), bytes.size(), &document) || !document.IsObject())
        return false;
    const rapidjson::Value* list = JsonUtil::FindMember(document, "versionList");
    if (!list || !list->IsArray())
        return false;
    for (const rapidjson::Value& row : list->GetArray()) {
        auto mast = std::make_unique<ResourceMast>();
        // A key missing from the row becomes 0 or an empty path, so an incomplete row is loaded
        // rather than refused.
        mast->set(JsonUtil::ExtractInt(row, "version", 0), JsonUtil::ExtractInt(row, "langId", 0),
                  JsonUtil::ExtractInt(row, "osCode", 0), JsonUtil::ExtractString(row, "filePath", ""),
                  JsonUtil::ExtractInt(row, "fileSize", 0), JsonUtil::ExtractInt(row, "clientRev", 0));
        out.push_back(std::move(mast));
    }
    // Ascending by version, then by language: (2,1), (1,2), (1,1) become (1,1), (1,2), (2,1). The
    // sort is stable, so rows equal in both keep their order in the file.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->version != b->version)
            return a->version < b->version;
        return a->langId < b->langId;
    });
    return true;
}

// Replaces the whole list by the rows given, so the caller has to pass every row that should stay.
// The result is that of the file write.
bool GameManager::saveResourceVersionList(const std::vector<const ResourceMast*>& rows)
{
    const GameInfo* info = GameInfo::getInstance();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("versionList");
    writer.StartArray();
    for (const ResourceMast* row : rows) {
        // Rows that isResourceMastExist denies are left out, so each save also weeds the list.
        if (!row || !info->isResourceMastExist(*row))
            continue;
        writer.StartObject();
        writer.Key("version");
        writer.Int(row->version);
        writer.Key("langId");
        writer.Int(row->langId);
        writer.Key("osCode");
        writer.Int(row->osCode);
        writer.Key("filePath");
        writer.String(row->filePath.c_str(), static_cast<rapidjson::SizeType>(row->filePath.size()));
        writer.Key("fileSize");
        writer.Int(row->fileSize);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    // Built with the explicit size, because the scrambled form may contain zero bytes and must be
    // handled by length from here on.
    std::string bytes(buffer.GetString(), buffer.GetSize());
    scrambleList(bytes);
    // The directory may be gone, since refreshLocalFile removes it as a whole.
    engine::FileUtils::getInstance()->createDirectory(GameInfo::getResourceDirectory());
    return LocalFile::write(resourceVersionListPath(), bytes);
}

// Reads the list, adds one row and writes it all back. With a null row it only rewrites the list,
// which still drops the rows that saveResourceVersionList leaves out.
bool GameManager::saveAddResourceVersionList(const ResourceMast* row)
{
    std::vector<std::unique_ptr<ResourceMast>> loaded;
    // An unreadable list starts again from this archive: the others are fetched again later.
    (void)loadResourceVersionList(loaded);
    if (row) {
        auto copy = std::make_unique<ResourceMast>();
        copy->set(row);
        loaded.push_back(std::move(copy));
    }
    // Plain pointers into loaded, which must outlive the save below.
    std::vector<const ResourceMast*> rows;
    for (const auto& mast : loaded)
        rows.push_back(mast.get());
    return saveResourceVersionList(rows);
}

// False until the player has cleared stage 7, whatever is missing. After that it compares the
// saved list with the resource rows that _gameInfo wants.
bool GameManager::needsResourceDownload() const
{
    if (!_myPlayerData || !_myPlayerData->isClearedStage(SPLIT_DOWNLOAD_STAGE_ID))
        return false;
    std::vector<std::unique_ptr<ResourceMast>> local;
    // With no readable list nothing counts as installed, so a download is due.
    if (!loadResourceVersionList(local))
        return true;
    std::vector<const ResourceMast*> installed;
    for (const auto& row : local)
        installed.push_back(row.get());
    return !_gameInfo->getNeedsResouceMastList(installed).empty();
}

// A missing player record gives true here but false in needsResourceDownload, so the two cannot
// stand in for each other.
bool GameManager::isValidSplitDownload() const
{
    return !_myPlayerData || _myPlayerData->isClearedStage(SPLIT_DOWNLOAD_STAGE_ID);
}

void GameManager::deleteTmpDirectory()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string dir = CommonPlatform::getTmpDirectoryPath();
    if (files->isDirectoryExist(dir))
        files->removeDirectory(dir);
}

// Mode 0 removes resources and settings, 1 the resources only, 2 the settings only. The temporary
// directory and the cached file entries are cleared in each case, even for another number.
void GameManager::refreshLocalFile(int mode)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (mode == 0 || mode == 1) {
        const std::string dir = GameInfo::getResourceDirectory();
        if (files->isDirectoryExist(dir))
            files->removeDirectory(dir);
    }
    if (mode == 0 || mode == 2) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // The path has to be fetched while the settings object still exists. The object is
        // destroyed before its file is removed, so the values it held in memory do not live on
        // beside a deleted file.
        const std::string path = settings->getFilePath();
        engine::UserDefault::destroyInstance();
        if (files->isFileExist(path))
            files->removeFile(path);
    }
    deleteTmpDirectory();
    files->purgeCachedEntries();
}

// --- player, login state, labels ---

PlayerData* GameManager::setMyPlayerData(const rapidjson::Value& playerData)
{
    // The record is created once and then updated in place, so pointers handed out earlier stay
    // valid across replies. They end with clearMyPlayerData or the overload that takes a new
    // record.
    if (!_myPlayerData)
        _myPlayerData = std::make_unique<PlayerData>();
    _myPlayerData->set(playerData);
    return _myPlayerData.get();
}

void GameManager::clearMyPlayerData()
{
    _myPlayerData.reset();
}

engine::Label* GameManager::getVersionLabel()
{
    // snprintf cuts the text at 63 characters, so a long version string is shortened and cannot
    // run past the buffer.
    char text[64];
    std::snprintf(text, sizeof(text), "Ver.%s.%d", APP_VERSION, getRevisionNo());
    return engine::Label::createWithSystemFont(text, "", 30.0f);
}

// Takes the event code out of a launch link and returns true only when one was found. After a link
// that is refused, the code stored earlier stays as it was.
bool GameManager::handleOpenUrl(const std::string& url)
{
    const std::string scheme = URL_SCHEME;
    if (url.compare(0, scheme.size(), scheme) != 0)
        return false;
    // The search starts behind the scheme, so a match inside the scheme itself does not count.
    const size_t key = url.find(URL_EVENT_CODE_KEY, scheme.size());
    if (key == std::string::npos)
        return false;
    // The key must start a parameter, not end another one's name.
    const char before = url[key - 1];
    if (key != scheme.size() && before != '?' && before != '&' && before != '/')
        return false;
    const size_t start = key + std::char_traits<char>::length(URL_EVENT_CODE_KEY);
    // The code runs up to the next & or #, or to the end of the link: abc&x=1 gives abc. It is
    // kept as written, without decoding percent escapes.
    const size_t end = url.find_first_of("&#", start);
    const std::string code = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (code.empty())
        return false;
    _specialEventCode = code;
    return true;
}

// --- screen state ---

engine::Rect GameManager::getDisplayRect() const
{
    return UIManager::getInstance()->getDisplayRect();
}

// Three separate offsets let each kind of map return to its own position. The event map is tested
// first, then the dinner map, and getMapScrollOffset must test in the same order to read back what
// was stored here.
void GameManager::setMapScrollOffset(float offset)
{
    if (_gameData->isEventMap())
        _eventMapScrollOffset = offset;
    else if (_gameData->isDinnerMap())
        _dinnerMapScrollOffset = offset;
    else
        _normalMapScrollOffset = offset;
}

float GameManager::getMapScrollOffset() const
{
    if (_gameData->isEventMap())
        return _eventMapScrollOffset;
    if (_gameData->isDinnerMap())
        return _dinnerMapScrollOffset;
    return _normalMapScrollOffset;
}

// Hands the value out once: a second call gives 0 until a new type is set.
int GameManager::takeBeginnerMissionType()
{
    const int type = _beginnerMissionType;
    _beginnerMissionType = 0;
    return type;
}

// Like setDeviceClock, for the clock that measures elapsed time. Change it before setServerTime:
// the base stored there would not fit the readings of another clock.
void GameManager::setMonotonicClock(std::function<int64_t()> clock)
{
    s_monotonicClock = std::move(clock);
}

int64_t GameManager::getMonotonicTimeInMillisec()
{
    if (s_monotonicClock)
        return s_monotonicClock();
    using namespace std::chrono;
    // steady_clock never runs backwards and ignores changes to the device's date. Its zero point
    // is arbitrary, so only differences between two readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Accepts values from 1 up to LATEST_SERVER_TIME_MS. A refused value returns false and leaves the
// running clock as it was.
bool GameManager::setServerTime(int64_t serverTimeMs)
{
    // A time past any real date would overflow the clock as time elapses on it.
    if (serverTimeMs <= 0 || serverTimeMs > LATEST_SERVER_TIME_MS)
        return false;
    // The two bases belong together: the server's time and the steady reading at the moment it was
    // taken over. Updating one without the other would shift the clock.
    _serverTimeBase = serverTimeMs;
    _monotonicBase = getMonotonicTimeInMillisec();
    _hasServerTime = true;
    return true;
}

// With a server time of 1000000 taken at steady reading 500, a reading of 2500 gives 1000000 +
// 2000 = 1002000, less the correction. Changing the device's date has no effect on this path.
int64_t GameManager::getRealCurrentTimeInMillisec() const
{
    if (_hasServerTime)
        return _serverTimeBase + (getMonotonicTimeInMillisec() - _monotonicBase) - _timeCorrection;
    // Until the first server time arrives, the device clock and the stored offset have to do, so
    // this path does follow changes to the device's date.
    return getDeviceTimeInMillisec() + _serverTimeOffset - _timeCorrection;
}

// Depends on the result code of the last login. While _forceLinking is set it answers false for
// every code, so the login goes on.
bool GameManager::isLoginResultErrConnect() const
{
    if (_forceLinking)
        return false;
    // Only the listed codes count, not the range between them: 80005 gives false.
    for (int code : {80001, 80002, 80003, 80004, 80011, 80020}) {
        if (_loginResultCode == code)
            return true;
    }
    return false;
}

void GameManager::goToTitle(bool resetMasterVersion)
{
    // Queue and token are dropped before the scene change is asked for, so requests still waiting
    // are not sent from the title with the old session.
    _httpInfo->clearRequestQueue();
    _token = TOKEN_INVALID;
    // With the version reset, the next reqCheckMasterAndLogin cannot find a match and fetches all
    // tables again. Otherwise the tables held are used again if the server's version is the same.
    if (resetMasterVersion)
        _masterVersion = MASTER_VERSION_INVALID;
    ++_goToTitleCount;
    replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT);
}

void GameManager::goToNormalMap()
{
    // The map scene is built later, by the posted function, so the event id and map type set here
    // are in place by then.
    _gameData->setLastEventId("");
    _gameData->setLastMapType(MapInfo::NORMAL);
    replaceSceneAfterClearCache(ClearTextureCacheScene::MAP, E_CREATE_DEFAULT);
}

void GameManager::goToResourceDownload()
{
    replaceSceneAfterClearCache(ClearTextureCacheScene::DOWNLOAD, E_CREATE_DEFAULT);
}

void GameManager::replaceSceneAfterClearCache(ClearTextureCacheScene::SCENE scene, ECreateCode code)
{
    // Scene changes never run inside the code that asks for them: the next frame makes them.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([scene, code] {
        // Scene and code are captured by value because this runs after the caller has returned. If
        // no scene could be created, the current one stays.
        if (engine::Scene* next = ClearTextureCacheScene::createScene(scene, code))
            engine::Director::getInstance()->replaceScene(next);
    });
}

void GameManager::applicationWillEnterForeground()
{
    if (!CommonUtil::isOverTheDay())
        return;
    // A new UTC+9 day: the map shows its notices again and the day's clover sends start afresh.
    CommonUtil::updateLastTimes();
    _showNewsAtMap = true;
    _friendInfo->clearCloverSendData();
}

// Runs version check, table download if needed, and login, one after the other. A null answer at
// any step ends the chain here without calling the callback, so callers must not wait for it to
// report a failure.
void GameManager::reqCheckMasterAndLogin(const std::function<void(bool newPlayer)>& callback)
{
    _httpInfo->reqGetMasterVersion([this, callback](HttpData* data) {
        if (!data)
            return;
        const std::string version =
            JsonUtil::ExtractString(data->getResponseJson(), "masterVersion", MASTER_VERSION_INVALID);
        // The first test matters after goToTitle(true), when the stored version is the invalid
        // one. A reply without a version would then equal it, and the login would go on without
        // fetching the tables.
        if (version != MASTER_VERSION_INVALID && version == _masterVersion) {
            reqLoginOrNewPlayer(callback);
            return;
        }
        // The reader hands the tables to setMaster, which keeps the new version.
        _httpInfo->reqGetAllMasterData([this, callback](HttpData* master) {
            if (master)
                reqLoginOrNewPlayer(callback);
        });
    });
}

// An empty stored key leads to a new player and callback(true), a stored key to a login and
// callback(false). The error paths show a dialog or stop, and the callback is not called.
void GameManager::reqLoginOrNewPlayer(const std::function<void(bool newPlayer)>& callback)
{
    std::string userKey;
    try {
        userKey = loadUserKey();
    } catch (const LoadUserKeyError&) {
        // The stored account is neither used nor replaced: the player is sent back to the title.
        CommonDialog::showErrorMessage(getLocalizedString("LS_MSG_ERROR_READING_USER_INFO"),
                                       getLocalizedString("LS_TEXT_LOGIN_ERROR"));
        return;
    }
    // A temporary record used only to read the provider sign-in: at this point _myPlayerData may
    // not exist yet.
    PlayerData provider;
    provider.checkConnectState();
    const std::string providerId = provider.getConnectTypeString();
    const std::string providerToken = provider.getConnectToken();
    if (userKey.empty()) {
        _httpInfo->reqNewPlayer(
            [this, callback](HttpData* data) {
                if (!data)
                    return;
                const rapidjson::Value& reply = data->getResponseJson();
                const std::string newKey = JsonUtil::ExtractString(reply, "userKey", "");
                try {
                    // Thrown so that a reply without a key ends in the same dialog as a key that
                    // could not be stored.
                    if (newKey.empty())
                        throw SaveXorStringError("no user key in the new player's reply");
                    saveUserKey(newKey);
                } catch (const std::exception&) {
                    CommonDialog::showErrorMessage(getLocalizedString("LS_MSG_SERVER_ERROR"),
                                                   getLocalizedString("LS_TEXT_SERVER_ERROR"));
                    return;
                }
                // Set only after the key is on the device. A key that lived in memory alone would
                // be lost at the next start, and the account with it.
                _userKey = newKey;
                takePlayerData(reply);
                if (callback)
                    callback(true);
            },
            providerId, providerToken);
        return;
    }
    // Set before the request goes out, unlike the new player's key, because this one is already
    // stored.
    _userKey = userKey;
    _httpInfo->reqLogin(
        [this, callback](HttpData* data) {
            if (!data)
                return;
            // Has to come before takePlayerData: when the provider link is at fault, the reply's
            // player data is not taken over and the player goes to the link screen.
            if (isLoginResultErrConnect()) {
                showLinkErrorAndLinkScreen();
                return;
            }
            takePlayerData(data->getResponseJson());
            if (callback)
                callback(false);
        },
        userKey, providerId, providerToken);
}

void GameManager::showLinkErrorAndLinkScreen()
{
    // The link screen lets the player sign in again; the next login from the title sends that sign-in.
    CommonDialog::showMessageDialog(
        getLocalizedString("LS_MSG_DATA_LINK_UNUSUAL"), getLocalizedString("LS_TEXT_DATA_LINK"),
        CommonDialog::TYPE_CLOSE, [](EResultCode) {
            // The title is reached on either path: when the link screen closes, or at once if it
            // could not be opened. The master version is kept, so the tables are not fetched again
            // just for this.
            const auto toTitle = [](EResultCode) { GameManager::getInstance()->goToTitle(false); };
            if (!BaseDialog::openDialog(ProfileConnectDialog::create(), toTitle, 0))
                toTitle(E_RESULT_OK);
        });
}

// Shared by login and new player, so both take over the record and the special event's results in
// the same way. A missing eventStatus counts as 0.
void GameManager::takePlayerData(const rapidjson::Value& reply)
{
    HttpInfo::receivePlayerData(reply);
    // The special event of the launch link: its state, and what it gave.
    _specialEventState = JsonUtil::ExtractInt(reply, "eventStatus", 0);
    // Cleared before the rows are added; otherwise a second login in the same run would show the
    // earlier rewards again.
    clearSpecialEventRewardList();
    JsonUtil::Every(reply, "eventRewardList", [this](const rapidjson::Value& row) {
        addSpecialEventReward(JsonUtil::ExtractInt(row, "commodityId", 0), JsonUtil::ExtractInt(row, "paramId", 0),
                              JsonUtil::ExtractInt(row, "amount", 0));
    });
}

// Appends without merging: two rewards of the same commodity stay two entries.
void GameManager::addSpecialEventReward(int commodityId, int paramId, int amount)
{
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _specialEventRewards.push_back(std::move(reward));
}

int GameManager::getRevisionNo()
{
    return REVISION_NO;
}

// An empty id is stored, which forgets the player here, but it is not passed to the crash reports,
// where the last real id remains.
void GameManager::setMyPlayerId(const std::string& playerId)
{
    _myPlayerId = playerId;
    if (!playerId.empty())
        CommonPlatform::setCrashlyticsUserIdentifier(playerId);
}

// An empty own id matches nothing, so before login an empty argument is not taken for the player.
bool GameManager::isMyPlayerId(const std::string& playerId) const
{
    return !_myPlayerId.empty() && _myPlayerId == playerId;
}

// Decides for the getters and log requests below whether they use the event tutorials. Tutorial
// ids are looked up in the chosen holder only, with no fallback to the other.
bool GameManager::isEventTutorialMap() const
{
    return _gameData->isEventMap() || _gameData->isSugorokuMap();
}

const TutorialMast* GameManager::getTutorialMast(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->GetTutorialMast(tutorialId);
    return _tutorialInfo->GetTutorialMast(tutorialId);
}

const TutorialTextMast* GameManager::getTutorialTextMast(int tutorialId, int seq) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->getTutorialTextMast(tutorialId, seq);
    return _tutorialInfo->getTutorialTextMast(tutorialId, seq);
}

// Gives the whole text list of one tutorial, while the overload with seq picks a single row. Both
// go through the same map test, so they read from the same holder.
const GroupedMastMap<int, TutorialTextMast>::List* GameManager::getTutorialTextMast(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->GetTutorialTextMast(tutorialId);
    return _tutorialInfo->GetTutorialTextMast(tutorialId);
}

const TutorialMast* GameManager::getStartTutorial(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->getStartTutorial(tutorialId);
    return _tutorialInfo->getStartTutorial(tutorialId);
}

const TutorialMast* GameManager::getNextTutorial(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->getNextTutorial(tutorialId);
    return _tutorialInfo->getNextTutorial(tutorialId);
}

// The map type is read when the request is made, not when it is answered, so call this before
// leaving the map the tutorial belongs to.
void GameManager::reqSetTutorialLog(const std::function<void(HttpData*)>& callback, int tutorialId,
                                    int recordType)
{
    if (isEventTutorialMap()) {
        _httpInfo->reqSetEventTutorialLog(callback, tutorialId, recordType);
        return;
    }
    _httpInfo->reqSetTutorialLog(callback, tutorialId, recordType);
}

// Chooses its holder as reqSetTutorialLog does, but leaves the request to that holder and gives
// the caller no callback.
void GameManager::setCompletedTutorial(int tutorialId)
{
    if (isEventTutorialMap()) {
        _eventTutorialInfo->reqSetTutorialLog(tutorialId);
        return;
    }
    _tutorialInfo->reqSetTutorialLog(tutorialId);
}

// Replaces the master tables in all holders filled here, so row pointers taken from them before
// the call must not be used afterwards. Returns false, with nothing changed, when the reply has no
// masterData object.
bool GameManager::setMaster(const rapidjson::Value& reply)
{
    // A reply without the tables must not wipe the tables held.
    const rapidjson::Value* found = JsonUtil::FindMember(reply, "masterData");
    if (!found || !found->IsObject())
        return false;
    const rapidjson::Value& masterData = *found;
    // A reply with tables but no version stores the invalid one, so the next check fetches the
    // tables again instead of trusting an unknown version.
    _masterVersion = JsonUtil::ExtractString(reply, "masterVersion", MASTER_VERSION_INVALID);

    // The holders in their fixed order; each is cleared right before it is filled.
    // 1. game info
    _gameInfo->clearAllMaster();
    _gameInfo->addResourceMastFromJson(masterData);
    _gameInfo->AddTitleMastFromJson(masterData);

    // 2. characters
    _pomuInfo->clearAllMaster();
    _pomuInfo->AddPomuMastFromJson(masterData);
    _pomuInfo->initOriginalPomuTextMast();
    _pomuInfo->AddPomuSkillMastFromJson(masterData);
    _pomuInfo->AddPomuLevelupCostMastFromJson(masterData);
    _pomuInfo->AddPomuSkillGrowthMastFromJson(masterData);
    _pomuInfo->AddPomugamiLetterTextMastFromJson(masterData);
    // My player record outlives the rows its characters were linked to; a login may not rebuild it.
    if (_myPlayerData)
        _myPlayerData->linkPomuSkillMast();

    // 3. stages
    _stageInfo->clearAllMaster();
    _stageInfo->AddStageMastFromJson(masterData);
    _stageInfo->AddStageMissionMastFromJson(masterData);
    _stageInfo->AddStageSetMastFromJson(masterData);
    _stageInfo->AddStageSetWallMastFromJson(masterData);
    _stageInfo->AddStageAddGimmickMastFromJson(masterData);
    _stageInfo->AddStageRuleChangeMastFromJson(masterData);
    _stageInfo->AddStageAdjustMastFromJson(masterData);

    // 4. event stages
    _eventStageInfo->clearAllMaster();
    // Two passes over the same tables, told apart by the last argument. Rows that setStageMaster
    // adds later for single event stages use 1 as well.
    _eventStageInfo->addEventStageInfoFromJson(masterData, 0);
    _eventStageInfo->addEventStageInfoFromJson(masterData, 1);
    // 5. maps
    _mapInfo->clearAllMaster();
    _mapInfo->AddMapMastFromJson(masterData);

    // 6. gimmicks
    _gimmickInfo->clearAllMaster();
    _gimmickInfo->AddSuperpomuBossFactorMastFromJson(masterData);

    // 7. bosses
    _bossInfo->clearAllMaster();
    _bossInfo->AddBossMastFromJson(masterData);
    _bossInfo->AddBossAddGimmickMastFromJson(masterData);

    // 8. commodities
    _commodityInfo->clearAllMaster();
    _commodityInfo->AddCommodityMastFromJson(masterData);

    // 9. purchase products
    _purchaseProductInfo->clearAllMaster();
    _purchaseProductInfo->AddCoinRateMastFromJson(masterData);
    _purchaseProductInfo->AddPurchaseProductMastFromJson(masterData);
    _purchaseProductInfo->AddPurchaseProductCommodityMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductCommodityMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductTermMastFromJson(masterData);
    _purchaseProductInfo->AddEventRealGiftCpPurchaseRewardMastFromJson(masterData);

    // 10. gachas
    _gachaInfo->clearAllMaster();
    _gachaInfo->AddGachaMastFromJson(masterData);
    _gachaInfo->AddBoxGachaBonusRewardMastFromJson(masterData);
    _gachaInfo->AddBoxGachaLineupMastFromJson(masterData);
    _gachaInfo->AddSpotlightGachaLineupMastFromJson(masterData);
    _gachaInfo->AddStartGachaLineupMastFromJson(masterData);

    // 11. tutorials
    _tutorialInfo->clearAllMaster();
    _tutorialInfo->AddTutorialMastFromJson(masterData);
    _tutorialInfo->AddTutorialTextMastFromJson(masterData);
    _tutorialInfo->AddTutorialStageSetMastFromJson(masterData);
    _tutorialInfo->AddTutorialSendGardeningMaterialMastFromJson(masterData);

    // 12. notices
    _noticeInfo->clearAllMaster();
    _noticeInfo->AddLoginBonusRewardMastFromJson(masterData);
    // Runs after the clear above and takes nothing from the reply.
    _noticeInfo->setDefaultGachaBannerData();

    // 13. missions
    _missionInfo->clearAllMaster();
    _missionInfo->AddAreaMissionMastFromJson(masterData);
    _missionInfo->AddDailyMissionMastFromJson(masterData);
    _missionInfo->AddPowerDailyMissionMastFromJson(masterData);
    _missionInfo->AddPowerDailyMissionRewardMastFromJson(masterData);
    _missionInfo->AddOtomoPomuMissionMastFromJson(masterData);

    // 14. events
    _eventInfo->clearAllMaster();
    _eventInfo->addAllMaster(masterData);

    // 15. event tutorials
    _eventTutorialInfo->clearAllMaster();
    _eventTutorialInfo->AddEventTutorialMastFromJson(masterData);
    _eventTutorialInfo->AddEventTutorialTextMastFromJson(masterData);
    _eventTutorialInfo->AddEventTutorialStageSetMastFromJson(masterData);

    // 16. friend invites
    _friendInviteInfo->clearAllMaster();
    _friendInviteInfo->AddEventInviteMastFromJson(masterData);
    _friendInviteInfo->AddEventInviteRewardMastFromJson(masterData);
    // 17. gardening
    _gardeningInfo->clearAllMaster();
    _gardeningInfo->AddGardeningMaterialGroupMastFromJson(masterData);
    _gardeningInfo->AddGardeningMaterialMastFromJson(masterData);
    _gardeningInfo->AddGardeningTreeMastFromJson(masterData);

    // 18. dojo
    _dojoInfo->clearAllMaster();
    _dojoInfo->AddEventDojoLevelMastFromJson(masterData);
    _dojoInfo->AddEventDojoLevelRewardMastFromJson(masterData);

    // 19. craft
    _craftInfo->clearAllMaster();
    _craftInfo->AddEventCraftConditionMastFromJson(masterData);
    _craftInfo->AddEventCraftDeliverablesMastFromJson(masterData);
    _craftInfo->AddEventCraftExchangeMastFromJson(masterData);
    _craftInfo->AddEventCraftRankingRewardMastFromJson(masterData);

    // 20. dinner
    _dinnerInfo->clearAllMaster();
    _dinnerInfo->AddDinnerStageMastFromJson(masterData);
    _dinnerInfo->AddDinnerStageStarChallengeMastFromJson(masterData);

    // 21. dinner missions
    _dinnerMissionInfo->clearAllMaster();
    _dinnerMissionInfo->AddDinnerDailyMissionMastFromJson(masterData);
    _dinnerMissionInfo->AddDinnerAreaMissionMastFromJson(masterData);

    // 22. beginner missions
    _beginnerMissionInfo->clearAllMaster();
    _beginnerMissionInfo->AddBeginnerMissionMastFromJson(masterData);
    _beginnerMissionInfo->AddBeginnerMissionRewardMastFromJson(masterData);

    // 23. board game
    _sugorokuInfo->clearAllMaster();
    _sugorokuInfo->AddEventSugorokuBoardMapMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBoardBlockMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuStageMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBonusStageMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBoostPomuMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuItemExchangeCoinMastFromJson(masterData);

    // 24. the character-activity line-up
    _pomukatuInfo->clearAllMaster();
    // 25. go-go missions
    _gogoPomuInfo->clearAllMaster();
    _gogoPomuInfo->AddGogoPomuRewardMastFromJson(masterData);
    return true;
}

// Adds stage rows from a reply to those already held and clears nothing; deleteStageMaster is the
// counterpart that removes them. A reply without a masterData object is ignored.
void GameManager::setStageMaster(const rapidjson::Value& reply, bool isEvent)
{
    const rapidjson::Value* masterData = JsonUtil::FindMember(reply, "masterData");
    if (!masterData || !masterData->IsObject())
        return;
    if (isEvent) {
        _eventStageInfo->addEventStageInfoFromJson(*masterData, 1);
        return;
    }
    // For normal stages only these four layout tables are read. The stage, mission, set-up and
    // adjust rows stay as setMaster left them.
    _stageInfo->AddStageSetMastFromJson(*masterData);
    _stageInfo->AddStageSetWallMastFromJson(*masterData);
    _stageInfo->AddStageAddGimmickMastFromJson(*masterData);
    _stageInfo->AddStageRuleChangeMastFromJson(*masterData);
}

// Stage id 0 means all stages of the chosen holder. Any other id removes that stage's set, wall,
// added-gimmick and rule-change rows, the same four tables that setStageMaster fills for a normal
// stage.
void GameManager::deleteStageMaster(int stageId, bool isEvent)
{
    if (isEvent) {
        if (stageId == 0) {
            _eventStageInfo->clearStageMaster();
            return;
        }
        _eventStageInfo->DeleteStageSetMast(stageId);
        _eventStageInfo->DeleteStageSetWallMast(stageId);
        _eventStageInfo->DeleteStageAddGimmickMast(stageId);
        _eventStageInfo->DeleteStageRuleChangeMast(stageId);
        return;
    }
    if (stageId == 0) {
        _stageInfo->clearStageMaster();
        return;
    }
    _stageInfo->DeleteStageSetMast(stageId);
    _stageInfo->DeleteStageSetWallMast(stageId);
    _stageInfo->DeleteStageAddGimmickMast(stageId);
    _stageInfo->DeleteStageRuleChangeMast(stageId);
}

// The board game counts as an event stage only while it is in stop-stage mode; outside it, its
// lookups go to the normal holder.
bool GameManager::playsEventStage() const
{
    return _gameData->isEventMap() || (_gameData->isSugorokuMap() && _sugorokuInfo->isStopStageMode());
}

namespace {

// The layout, mission, adjust and rule-change rows: an event stage's from the event-stage holder, every other
// stage's (dinner stages included) from the normal one. Both holders answer the same lookups.
template <typename Lookup>
auto layoutLookup(bool eventStage, const EventStageInfo& events, const StageInfo& stages, const Lookup& lookup)
{
    // Both calls must give types that the conditional can bring together, so a lookup changed in
    // one holder has to be changed in the other. The lookup is a generic lambda because the two
    // holders are unrelated types here.
    return eventStage ? lookup(events) : lookup(stages);
}

// Copies the pointers one by one, since a vector of pointers to a derived row does not convert to
// a vector of pointers to StageMast.
template <typename Row> std::vector<const StageMast*> stageRows(const std::vector<const Row*>& rows)
{
    return {rows.begin(), rows.end()};
}

} // namespace

// Tests the board game first, then the event map, the dinner map and last the normal stages. The
// result may be null, and callers such as isPuzzleItemUsable check for that.
const StageMast* GameManager::getStageMast(int stageId) const
{
    if (_gameData->isSugorokuMap() && _sugorokuInfo->isStopStageMode()) {
        // The board game looks its stop stages up one by one: the open row is built on first use.
        if (!_eventStageInfo->GetStageMast(stageId))
            _eventStageInfo->addStageMast(stageId);
        // Asked again rather than assumed, so an id for which no row could be built gives null.
        // The method can be const and still add the row, because the holder is reached through a
        // pointer.
        return _eventStageInfo->GetStageMast(stageId);
    }
    if (_gameData->isEventMap())
        return _eventStageInfo->GetStageMast(stageId);
    if (_gameData->isDinnerMap())
        return _dinnerInfo->GetDinnerStageMast(stageId);
    return _stageInfo->GetStageMast(stageId);
}

// Takes a map id, not a stage id. Unlike getStageMast it builds no missing rows, so in stop-stage
// mode it lists what the event holder has at that moment.
std::vector<const StageMast*> GameManager::getStageMastList(int mapId) const
{
    if (playsEventStage())
        return _eventStageInfo->getStageMastList(mapId);
    if (_gameData->isDinnerMap())
        return stageRows(_dinnerInfo->getStageMastList(mapId));
    return _stageInfo->getStageMastList(mapId);
}

// Follows the same choice of holder as getStageMastList, so the next stage comes from the kind of
// map being played.
const StageMast* GameManager::getNextStageMast(int stageId) const
{
    if (playsEventStage())
        return _eventStageInfo->getNextStageMast(stageId);
    if (_gameData->isDinnerMap())
        return _dinnerInfo->getNextStageMast(stageId);
    return _stageInfo->getNextStageMast(stageId);
}

// Dinner stages take their own row from the dinner holder, but their missions and layouts come
// from the normal one, as layoutLookup knows only two sources.
const GameManager::StageMissionList* GameManager::getStageMissionMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.GetStageMissionMast(stageId); });
}

const GameManager::StageSetList* GameManager::getStageSetMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.GetStageSetMast(stageId); });
}

// Phase 0 asks for all rows. With rows of phases 1, 2 and 2, phase 2 gives two rows and phase 0
// gives three. A stage without such rows gives an empty vector, not null.
std::vector<const StageAddGimmickMast*> GameManager::getStageAddGimmickMast(int stageId, int phase) const
{
    std::vector<const StageAddGimmickMast*> rows;
    const StageInfo::AddGimmickList* added = layoutLookup(
        playsEventStage(), *_eventStageInfo, *_stageInfo,
        [stageId](const auto& holder) { return holder.GetStageAddGimmickMast(stageId); });
    if (!added)
        return rows;
    for (const auto& row : *added) {
        // The holder keeps the rows, so these pointers end when deleteStageMaster or setMaster
        // removes them.
        if (phase == 0 || row->phase == phase)
            rows.push_back(row.get());
    }
    return rows;
}

// Searches the stage's missions for the boss gimmick. A stage without mission rows has no boss
// mission.
bool GameManager::hasBossMission(int stageId) const
{
    const StageMissionList* missions = getStageMissionMast(stageId);
    if (!missions)
        return false;
    for (const auto& row : *missions) {
        if (row->gimmickId == StageInfo::BOSS_GIMMICK_ID)
            return true;
    }
    return false;
}

const StageAdjustMast* GameManager::getStageAdjustMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.GetStageAdjustMast(stageId); });
}

const GameManager::StageRuleChangeList* GameManager::getStageRuleChangeMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.GetStageRuleChangeMast(stageId); });
}

// Picks a single row by its two indexes, while getStageRuleChangeMast gives the stage's whole
// list.
const StageRuleChangeMast* GameManager::GetStageRuleChangeMast(int stageId, int leftIndex,
                                                               int rightIndex) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo, [=](const auto& holder) {
        return holder.getStageRuleChangeMast(stageId, leftIndex, rightIndex);
    });
}

// The list may be missing or present but empty, and both mean that there is no rule change.
bool GameManager::existRuleChange(int stageId) const
{
    const StageRuleChangeList* rows = getStageRuleChangeMast(stageId);
    return rows && !rows->empty();
}

// Always asks the normal holder, whatever map is open.
bool GameManager::isChallengeableGreatFlag(int stageId) const
{
    return _stageInfo->isChallengeableGreatFlag(stageId);
}

std::set<int> GameManager::getGimmickIdList(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.getGimmickIdList(stageId); });
}

// Narrows the stage's set rows to one phase; the version without a phase returns the holder's
// whole list and may be null.
std::vector<const StageSetMast*> GameManager::getStageSetMast(int stageId, int phase) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [=](const auto& holder) { return holder.getStageSetMast(stageId, phase); });
}

std::vector<const StageSetMast*> GameManager::getStageInitMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.getStageInitMast(stageId); });
}

std::vector<const StageSetWallMast*> GameManager::getStageWallInitMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.getStageWallInitMast(stageId); });
}

std::vector<const StageSetMast*> GameManager::getStagePomuMast(int stageId, int phase) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [=](const auto& holder) { return holder.getStagePomuMast(stageId, phase); });
}

std::vector<const StageSetMast*> GameManager::getStageSetMastForStart(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.getStageSetMastForStart(stageId); });
}

std::vector<const StageSetMast*> GameManager::getStageSetEmptyMast(int stageId) const
{
    return layoutLookup(playsEventStage(), *_eventStageInfo, *_stageInfo,
                        [stageId](const auto& holder) { return holder.getStageSetEmptyMast(stageId); });
}

// Item numbers run from 1 to 3, for handbell, snowtamb and xylophone; anything else is refused
// before it can be used as an index. The stage row is found by the current map type, and a stage
// without a row allows no item.
bool GameManager::isPuzzleItemUsable(int stageId, int item) const
{
    if (item < 1 || item > 3)
        return false;
    const StageMast* row = getStageMast(stageId);
    if (!row)
        return false;
    // The order must match the item numbers: item 2 reads allowed[1], the snowtamb flag.
    const int allowed[] = {row->itemHandbell, row->itemSnowtamb, row->itemXylophone};
    return allowed[item - 1] != 0;
}

// The ticket counts as available as soon as the master data has its commodity row; how many the
// player owns is not asked.
bool GameManager::isValidClearTicket() const
{
    return _commodityInfo->GetCommodityMast(CLEAR_TICKET_COMMODITY_ID) != nullptr;
}

// Needs a player record with stage 200 cleared, so the dinner map is closed before login.
bool GameManager::isValidDinnerMap() const
{
    return _myPlayerData && _myPlayerData->isClearedStage(DINNER_MAP_STAGE_ID);
}

// This and the following trigger lookups go straight to the normal tutorials, whatever map is
// open. The id given must fit the trigger: a stage id here, a map id for the two unlock triggers.
const TutorialMast* GameManager::getStageBeforeTutorial(int stageId) const
{
    return _tutorialInfo->getTutorialMast(TRIGGER_STAGE_BEFORE, stageId);
}

const TutorialMast* GameManager::getStageStartTutorial(int stageId) const
{
    return _tutorialInfo->getTutorialMast(TRIGGER_STAGE_START, stageId);
}

const TutorialMast* GameManager::getStageClearTutorial(int stageId) const
{
    return _tutorialInfo->getTutorialMast(TRIGGER_STAGE_CLEAR, stageId);
}

const TutorialMast* GameManager::getMapUnlockedTutorial(int mapId) const
{
    return _tutorialInfo->getTutorialMast(TRIGGER_MAP_UNLOCKED, mapId);
}

const TutorialMast* GameManager::getMapUnlockedAfterTutorial(int mapId) const
{
    return _tutorialInfo->getTutorialMast(TRIGGER_MAP_UNLOCKED_AFTER, mapId);
}

const TutorialMast* GameManager::getStagePresetTutorial(int tutorialId) const
{
    return _tutorialInfo->getStagePresetTutorial(tutorialId);
}

const GroupedMastMap<int, TutorialStageSetMast>::List*
GameManager::getTutorialStageSetMast(int tutorialId) const
{
    return _tutorialInfo->GetTutorialStageSetMast(tutorialId);
}

// Asks the normal tutorials only, while setCompletedTutorial hands an event map's tutorial to the
// event holder.
bool GameManager::isCompletedTutorial(int tutorialId) const
{
    return _tutorialInfo->isCompletedTutorial(tutorialId);
}

// This and the two methods below do nothing while there is no layer. The value is not remembered,
// so it has to be set again once a layer exists.
void GameManager::setTouchEffectEnabled(bool enabled)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEffectEnabled(enabled);
}

void GameManager::setTouchEffectVisible(bool visible)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEffectVisible(visible);
}

void GameManager::setTouchEnabled(bool enabled)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEnabled(enabled);
}

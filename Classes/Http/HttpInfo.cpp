#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Core/RapidJsonConfig.h"
#include "Data/ConfigInfo.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace {

template <class Fill> std::string buildJson(Fill fill)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    fill(writer);
    writer.EndObject();
    return buffer.GetString();
}

template <class Writer> void writeString(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

template <class Writer> void writeInt(Writer& writer, const char* key, int value)
{
    writer.Key(key);
    writer.Int(value);
}

std::string targetPlayerBody(const std::string& playerId)
{
    return buildJson([&](auto& writer) { writeString(writer, "targetPlayerId", playerId); });
}

} // namespace

HttpInfo* HttpInfo::getInstance()
{
    return GameManager::getInstance()->getHttpInfo();
}

void HttpInfo::enqueue(std::unique_ptr<HttpData> data)
{
    _queue.push_back(std::move(data));
}

void HttpInfo::reqSendErrorReport(const std::string& message, const HttpData::Callback& callback)
{
    auto* manager = GameManager::getInstance();
    char version[64];
    std::snprintf(version, sizeof(version), "%s.%d", GameManager::APP_VERSION, GameManager::getRevisionNo());
    const std::string errorInfo = "[" + std::string(version) + "] " + message;
    std::string body = buildJson([&](auto& writer) {
        writer.Key("errorInfo");
        writer.String(errorInfo.c_str(), static_cast<rapidjson::SizeType>(errorInfo.size()));
        writer.Key("userKey");
        writer.String(manager->getUserKey().c_str(), static_cast<rapidjson::SizeType>(manager->getUserKey().size()));
        writer.Key("playerId");
        writer.String(manager->getMyPlayerId().c_str(),
                      static_cast<rapidjson::SizeType>(manager->getMyPlayerId().size()));
    });
    enqueue(std::make_unique<HttpData>("/report/sendErrorReport", std::move(body), callback, false));
}

void HttpInfo::reqSetTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType)
{
    std::string body = buildJson([&](auto& writer) {
        writer.Key("tutorialId");
        writer.Int(tutorialId);
        writer.Key("recordType");
        writer.Int(recordType);
    });
    enqueue(std::make_unique<HttpData>("/tutorial/setTutorialLog", std::move(body), callback, false));
}

void HttpInfo::receiveConfigList(const rapidjson::Value& reply)
{
    ConfigInfo::getInstance()->addConfigListFromJson(reply);
}

void HttpInfo::reqGetGachaLineup(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/commodity/getGachaLineup", "{}", callback, false));
}

void HttpInfo::reqFriendList(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/friend/friendList", "{}", callback, true));
}

void HttpInfo::reqFriendOfferList(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/friend/friendOfferList", "{}", callback, true));
}

void HttpInfo::reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode)
{
    std::string body = buildJson([&](auto& writer) { writeString(writer, "friendCode", friendCode); });
    enqueue(std::make_unique<HttpData>("/friend/searchFriend", std::move(body), callback, false));
}

void HttpInfo::reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& playerId, int replyType)
{
    std::string body = buildJson([&](auto& writer) {
        writeString(writer, "targetPlayerId", playerId);
        writeInt(writer, "replyType", replyType);
    });
    enqueue(std::make_unique<HttpData>("/friend/replyFriendOffer", std::move(body), callback, false));
}

void HttpInfo::reqSendOffer(const HttpData::Callback& callback, const std::string& playerId)
{
    enqueue(std::make_unique<HttpData>("/friend/sendOffer", targetPlayerBody(playerId), callback, false));
}

void HttpInfo::reqStopOffer(const HttpData::Callback& callback, const std::string& playerId)
{
    enqueue(std::make_unique<HttpData>("/friend/stopOffer", targetPlayerBody(playerId), callback, false));
}

void HttpInfo::reqFriendCancel(const HttpData::Callback& callback, const std::string& playerId)
{
    enqueue(std::make_unique<HttpData>("/friend/friendCancel", targetPlayerBody(playerId), callback, true));
}

void HttpInfo::reqRequestClover(const HttpData::Callback& callback, const std::string& playerId)
{
    enqueue(std::make_unique<HttpData>("/friend/requestClover", targetPlayerBody(playerId), callback, true));
}

void HttpInfo::reqPresentClover(const HttpData::Callback& callback, const std::string& playerId, int showLoading)
{
    enqueue(std::make_unique<HttpData>("/friend/presentClover", targetPlayerBody(playerId), callback,
                                       showLoading == 1));
}

void HttpInfo::reqCloverAllPresent(int movieStatus, const HttpData::Callback& callback)
{
    std::string body = buildJson([&](auto& writer) { writeInt(writer, "movieStatus", movieStatus); });
    enqueue(std::make_unique<HttpData>("/tapjoy/cloverAllPresent", std::move(body), callback, false));
}

void HttpInfo::reqRequestMapUnlock(const HttpData::Callback& callback, const std::string& playerId, int mapId)
{
    std::string body = buildJson([&](auto& writer) {
        writeString(writer, "targetPlayerId", playerId);
        writeInt(writer, "mapId", mapId);
    });
    enqueue(std::make_unique<HttpData>("/friend/requestMapUnlock", std::move(body), callback, true));
}

void HttpInfo::reqReplyGift(const HttpData::Callback& callback, const std::string& playerId, uint64_t giftboxSeq,
                            int sendType, int mapId)
{
    std::string body = buildJson([&](auto& writer) {
        writeString(writer, "targetPlayerId", playerId);
        writer.Key("giftboxSeq");
        writer.Uint64(giftboxSeq);
        writeInt(writer, "sendType", sendType);
        writeInt(writer, "mapId", mapId);
    });
    enqueue(std::make_unique<HttpData>("/friend/replyGift", std::move(body), callback, true));
}

void HttpInfo::reqGetGiftBoxList(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/giftbox/getGiftBoxList", "{}", callback, false));
}

void HttpInfo::reqGetGift(const HttpData::Callback& callback, const std::vector<uint64_t>& giftSeqList, int paramId)
{
    std::string body = buildJson([&](auto& writer) {
        writer.Key("giftSeqList");
        writer.StartArray();
        for (const uint64_t seq : giftSeqList)
            writer.Uint64(seq);
        writer.EndArray();
        writeInt(writer, "paramId", paramId);
    });
    enqueue(std::make_unique<HttpData>("/giftbox/getGift", std::move(body), callback, false));
}

void HttpInfo::reqGetWebChargeGift(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/giftbox/getWebChargeGift", "{}", callback, false));
}

void HttpInfo::reqLoginBonus(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/player/loginBonus", "{}", callback, true));
}

void HttpInfo::reqGetInfoBannerList(const HttpData::Callback& callback)
{
    std::string body = buildJson(
        [&](auto& writer) { writeInt(writer, "langId", LocalizedManager::getInstance()->getLangId()); });
    enqueue(std::make_unique<HttpData>("/news/getInfoBannerList", std::move(body), callback, true));
}

void HttpInfo::reqCheckBadge()
{
    enqueue(std::make_unique<HttpData>("/player/checkBadge", "{}", nullptr, false));
}

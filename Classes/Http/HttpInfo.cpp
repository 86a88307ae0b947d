#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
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

void HttpInfo::reqSetEventTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType)
{
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    if (eventId.empty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    std::string body = buildJson([&](auto& writer) {
        writer.Key("eventId");
        writer.String(eventId.c_str(), static_cast<rapidjson::SizeType>(eventId.size()));
        writer.Key("eventTutorialId");
        writer.Int(tutorialId);
        writer.Key("recordType");
        writer.Int(recordType);
    });
    enqueue(std::make_unique<HttpData>("/tutorial/setEventTutorialLog", std::move(body), callback, false));
}

void HttpInfo::reqRainbowChallengeStageInfo(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/event/rainbowChallengeStageInfo", "{}", callback, false));
}

void HttpInfo::reqMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/event/mapPouchStageInfo", "{}", callback, false));
}

void HttpInfo::reqDinnerMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(std::make_unique<HttpData>("/dinner/mapPouchStageInfo", "{}", callback, false));
}

void HttpInfo::receiveConfigList(const rapidjson::Value& reply)
{
    ConfigInfo::getInstance()->addConfigListFromJson(reply);
}

// Requests and readers of the event operations: "/event/", "/eventArea/", "/eventFes/", "/eventDojo/",
// "/eventSugoroku/", "/eventCraft/", "/dinner/" and "/gogoPomu/".

#include "Http/HttpInfo.h"

#include "Http/EventGetRewardData.h"
#include "Http/HttpParams.h"

namespace {

std::string rewardTargets(const std::string& eventId, const std::vector<EventGetRewardData>& picks)
{
    return HttpParams()
        .add("eventId", eventId)
        .addObjects<EventGetRewardData>("targetList", picks,
                                        [](HttpParams& target, const EventGetRewardData& pick) {
                                            target.add("eventSubId", pick.eventSubId)
                                                .add("rewardBoxId", pick.rewardBoxId)
                                                .add("index", pick.index);
                                        })
        .str();
}

} // namespace

void HttpInfo::reqEventGetReward(const HttpData::Callback& callback, const std::string& eventId,
                                 const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_EVENT_GET_REWARD, getProtocolName(PROTOCOL_EVENT_GET_REWARD), rewardTargets(eventId, picks),
            callback, true, nullptr, {10902});
}

void HttpInfo::reqCraftPhoto(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_CRAFT_PHOTO, getProtocolName(PROTOCOL_CRAFT_PHOTO), HttpParams().add("eventId", eventId).str(),
            callback, false);
}

/*
 * Plays the login bonus and gift box parts of the demo run against a scripted server. The server
 * side keeps the box as a JSON document: receiving gifts removes them and adds their amounts to a
 * purse shared with the caller, so the next list and the totals agree. On the game's side, one
 * walker closes login bonus cards a call at a time, while another runs its own frame loop to open
 * the box, receive everything, see the refetched list and return to the map. Dialogs are answered
 * only once they are ready, and a step that is not ready is tried again on the next frame.
 */
#include "host/DemoRunGift.h"
#include "host/DemoRunLegs.h"
#include "host/DemoRunEvent.h"

#include "App/BaseScene.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/RapidJsonConfig.h"
#include "Data/GiftboxData.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Gift/EventLoginBonusDialog.h"
#include "Dialog/Gift/GiftGetAllDialog.h"
#include "Dialog/Gift/GiftListDataSource.h"
#include "Dialog/Gift/GiftListDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapBaseWnd.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>


namespace pomuhost {

using namespace maplegs;

namespace {

// Zero stands for a missing key or a value that is no int. A gift without a number therefore adds
// nothing, and one without a commodityId falls into the switch's default.
int intOf(const rapidjson::Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

// The box the server keeps and the totals it answers with; scripts run on the server's threads.
struct GiftServerState
{
    // Guards the gifts. The purse has a mutex of its own, which receive() takes while holding this
    // one; code that needs both must keep that order or risk a deadlock.
    std::mutex mutex;
    rapidjson::Document gifts;
    std::shared_ptr<SamplePurse> purse;

    std::string listReply()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return R"({"giftList":)" + jsonText(gifts) + "}";
    }

    // Receives the asked gifts that are in the box; the totals they give come back.
    std::string receive(const std::string& body)
    {
        rapidjson::Document request;
        request.Parse(body.c_str(), body.size());
        // Entries that are not unsigned integers are passed over, and a body without a giftSeqList
        // leaves this empty, so nothing is taken and the current totals come back.
        std::vector<uint64_t> asked;
        const auto list = request.IsObject() ? request.FindMember("giftSeqList") : request.MemberEnd();
        if (request.IsObject() && list != request.MemberEnd() && list->value.IsArray())
            for (const auto& seq : list->value.GetArray())
                if (seq.IsUint64())
                    asked.push_back(seq.GetUint64());
        std::lock_guard<std::mutex> lock(mutex);
        // Erase returns the element after the removed one, so the iterator is advanced only when a
        // gift stays. With gifts 1, 2 and 3 in the box and 1 and 3 asked for, gift 2 remains.
        for (auto it = gifts.Begin(); it != gifts.End();) {
            const auto seq = it->FindMember("giftboxSeq");
            const bool taken = seq != it->MemberEnd() && seq->value.IsUint64() &&
                               std::find(asked.begin(), asked.end(), seq->value.GetUint64()) != asked.end();
            if (!taken) {
                ++it;
                continue;
            }
            const int number = intOf(*it, "number");
            // Released at the end of each pass. It must not reach past the loop, because the same
            // thread locks this mutex again below and a std::mutex cannot be locked twice.
            std::lock_guard<std::mutex> held(purse->mutex);
            // With 100 coins, a gift of commodity 511 and number 50 makes 150. Other commodities
            // leave the box as well but change none of the three totals.
            switch (intOf(*it, "commodityId")) {
            case 511: purse->coin += number; break;
            case 502: purse->paidRuby += number; break;
            case 512: purse->freeRuby += number; break;
            default: break;
            }
            it = gifts.Erase(it);
        }
        std::lock_guard<std::mutex> held(purse->mutex);
        // Sends the new totals, not the amounts gained, with paid and free rubies kept apart.
        return R"({"coin":)" + std::to_string(purse->coin) + R"(,"ruby":)" + std::to_string(purse->paidRuby) +
               R"(,"freeRuby":)" + std::to_string(purse->freeRuby) + "}";
    }
};

// Reads the game's own player data, not the server's purse, so the printed line shows what the
// game has taken over from the replies.
std::string purse()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return "rubies " + std::to_string(me ? me->getRuby() : 0) + ", coins " + std::to_string(me ? me->getCoin() : 0);
}

} // namespace

GiftSample GiftSample::load(const std::string& resourcesDir, std::string& master)
{
    const SampleFile sample(resourcesDir, "gift.json");
    GiftSample out;
    out.loginBonus = jsonText(sample.object("loginBonus"));
    out.giftList = jsonText(sample.array("giftList"));
    sample.addTables(master);
    return out;
}

void scriptGiftServer(pomuserver::GameServer& server, const GiftSample& sample,
                      const std::shared_ptr<SamplePurse>& purse)
{
    // One state serves both giftbox handlers, which is why a received gift is gone from the next
    // list. The login bonus, in contrast, is a fixed reply.
    auto state = std::make_shared<GiftServerState>();
    state->gifts.Parse(sample.giftList.c_str());
    state->purse = purse;
    server.on("/player/loginBonus", pomuserver::Reply(sample.loginBonus));
    server.on("/giftbox/getGiftBoxList", [state](const pomuserver::ReceivedRequest&) {
        return pomuserver::Reply(state->listReply());
    });
    server.on("/giftbox/getGift", [state](const pomuserver::ReceivedRequest& request) {
        return pomuserver::Reply(state->receive(request.body));
    });
}

// Does at most one thing per call. True means that a card is still up, even if nothing could be
// done this time; false means that the map shows none.
bool LoginBonusWalk::step(MapBaseWnd* map)
{
    BaseDialog* card = childOf<LoginBonusDialog>(map);
    if (!card)
        card = childOf<EventLoginBonusDialog>(map);
    if (!card)
        return false;
    // A closing card still counts as present, so the caller does not move on while it is leaving.
    if (card->isClosing())
        return true;
    // A reward shown on top of the card comes first; as long as it is there, the card's own button
    // is left alone.
    if (auto* reward = childOf<MapVideoRewardDialog>(card)) {
        if (answerable(reward)) {
            _print("login bonus reward: commodity " + std::to_string(reward->getCommodityId()) + " x" +
                   std::to_string(reward->getAmount()));
            reward->close(E_RESULT_OK);
        }
        return true;
    }
    if (!card->isTapable() || !press(card->getMainPlayer(), "button_common_close"))
        return true;
    // Counts presses on the same card: its first press gives 1 and prints the card's line, the
    // next gives 2 and prints the stamp line. A different card starts at 1 again.
    _presses = card == _card.get() ? _presses + 1 : 1;
    _card = card;
    if (_presses > 1) {
        _print("login bonus card: the total days' stamp");
        return true;
    }
    std::string line = std::string("login bonus card ") + card->getMainPlayer()->getPlayAnimeName();
    // An event card fails this cast, so its line has the animation name alone, without day counts.
    if (const auto* daily = dynamic_cast<LoginBonusDialog*>(card))
        line += ": card day " + std::to_string(LoginBonusDialog::dayCountOf(daily->getLoginBonusId())) +
                ", total days " + std::to_string(LoginBonusDialog::dayCountOf(LoginBonusDialog::TOTAL_BONUS_ID)) +
                (daily->isTotalBonusDue() ? ", a total-days reward today" : "");
    _print(line);
    return true;
}

// print is called without a check, so it must hold a function. False is returned for a game
// message, a button that cannot be pressed, or a loop that runs out.
bool walkGiftBox(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline)
{
    enum class Step { OPENING, IN_BOX, ASKED, RECEIVED, CLOSING };
    Step step = Step::OPENING;
    // The box is fetched again after the summary; its list is redrawn when that reply has landed.
    bool refreshed = false;
    EventManager events;
    // The listener writes to a local variable by reference. The event manager is declared after
    // that variable and is therefore destroyed before it.
    events.addListener(EventName::EVENT_UPDATE_GIFT_BOX, [&refreshed](engine::EventCustom*) { refreshed = true; });
    const auto listRows = [](const char* what) {
        std::string rows;
        for (const GiftboxData* gift : PlayerInfo::getInstance()->getLastGiftList())
            rows += (rows.empty() ? "" : "; ") + GiftListDataSource::firstLine(*gift) + " " +
                    GiftListDataSource::thirdLine(*gift) + (gift->getType() == 13 ? " (to answer)" : "");
        return std::string(what) + std::to_string(PlayerInfo::getInstance()->getLastGiftList().size()) + " gift(s)" +
               (rows.empty() ? "" : ": " + rows);
    };
    while (nextFrame(deadline)) {
        if (messageShown(print))
            return false;
        MapWndNormal* map = runningNormalMap();
        if (!map)
            continue;
        GiftListDialog* box = below<GiftListDialog>(map);
        switch (step) {
        case Step::OPENING:
            if (!map->isOpened() || !map->isTapable())
                break;
            print("open gift box");
            if (!pressOrSay(map->getFooterPlayer(), "button_all_foot_gift_1", "the map's gift button", print))
                return false;
            step = Step::IN_BOX;
            break;
        case Step::IN_BOX:
            // Waits until no dialog lies over the box. The box pointer is null until the box has
            // opened, and answerable() is relied on to turn that down.
            if (!answerable(box) || childOf<BaseDialog>(box))
                break;
            print(listRows("gift box: "));
            print("receive all");
            if (!pressOrSay(box->getPanel(), "button_all_get_all", "the gift box's receive-all button",
                            print))
                return false;
            step = Step::ASKED;
            break;
        case Step::ASKED:
            // A question may come before the result. Answering it keeps the step, so the summary
            // or the nothing-received notice is then caught here on a later frame.
            if (auto* ask = childOf<GiftAskGetAllDialog>(box); answerable(ask)) {
                print("gift box question: OK");
                ask->close(E_RESULT_OK);
            } else if (auto* summary = childOf<GiftGetAllDialog>(box); answerable(summary)) {
                std::string rows;
                for (const RewardData& row : summary->getRows())
                    rows += (rows.empty() ? "" : ", ") + std::string("commodity ") + std::to_string(row.getCommodityId()) +
                            " x" + std::to_string(row.getAmount());
                print("received " + rows + "; " + purse());
                // Cleared before the close, since updates seen earlier, such as the one for the
                // box's first list, would otherwise pass for the refetch that follows the summary.
                refreshed = false;
                summary->close(E_RESULT_OK);
                step = Step::RECEIVED;
            } else if (auto* nothing = childOf<GiftFailGetAllDialog>(box); answerable(nothing)) {
                print("gift box: nothing could be received");
                refreshed = false;
                nothing->close(E_RESULT_OK);
                step = Step::RECEIVED;
            }
            break;
        case Step::RECEIVED:
            // The box comes back from the server once the summary has closed.
            if (!refreshed || !answerable(box) || childOf<BaseDialog>(box))
                break;
            print(listRows("gift box again: "));
            print("close gift box");
            box->close(E_RESULT_OK);
            step = Step::CLOSING;
            break;
        case Step::CLOSING:
            // The box has to be gone completely before other dialogs are looked for, or it would
            // itself be found as one and closed a second time.
            if (box)
                break;
            // Notices the map shows after the box are read and closed.
            if (BaseDialog* shown = below<BaseDialog>(map)) {
                // A notice that is not ready yet is left for a later frame; the walk ends only
                // when none is left and the map takes taps.
                if (answerable(shown))
                    shown->close(E_RESULT_CANCEL);
                break;
            }
            if (map->isTapable()) {
                print("pomu_host: back on the map from the gift box; " + purse());
                return true;
            }
            break;
        }
    }
    print("pomu_host: the walk through the gift box stopped");
    return false;
}

} // namespace pomuhost

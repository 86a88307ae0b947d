/*
 * Plays both ends of a purchase: a scripted server that charges a shared purse, and a walk that
 * opens the shops from the map header. The script reads ruby prices from the master data once and
 * answers the two purchase paths from that table. The walk is a state machine run once a frame; it
 * presses a plus button, reads the dialog that appears, and waits for it to leave before the next
 * button. The clover shop takes a longer path through confirmation and notice, and the line
 * printed there shows the purse as the game holds it after the server's reply.
 */
#include "host/DemoRunShop.h"
#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/RapidJsonConfig.h"
#include "Dialog/Shop/CloverBoughtDialog.h"
#include "Dialog/Shop/CloverBuyConfirmDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/DinnerTicketAskDialog.h"
#include "Dialog/Shop/DinnerTicketBuyErrorDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "UI/CommonDialog.h"
#include "UI/MapHeaderUI.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace pomuhost {

using namespace maplegs;

namespace {

// Anything that is not an int member of an object gives the fallback, so callers can read a failed
// parse or an incomplete row without checks of their own.
int intMember(const rapidjson::Value& object, const char* name, int fallback)
{
    if (!object.IsObject())
        return fallback;
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : fallback;
}

// The prices the server charges, and the demo player's purse it charges them to.
struct Shop {
    // Shared with the caller, so a purchase changes the same purse the caller holds; its mutex
    // guards the balances.
    std::shared_ptr<SamplePurse> purse;
    int cloverNumber = 0;
    // Commodity id -> (price, sale price), rubies.
    std::map<int, std::pair<int, int>> prices;

    // Charges one commodity and answers with the new balances, or refuses with code 1 and leaves
    // the purse untouched.
    pomuserver::Reply buy(const pomuserver::ReceivedRequest& request)
    {
        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        // A body that does not parse or has no id reads as commodity 0, which is refused unless
        // the price table has a row 0.
        const int commodityId = intMember(body, "commodityId", 0);
        const auto price = prices.find(commodityId);
        if (price == prices.end())
            return pomuserver::Reply("{}", 1); // an unknown commodity is refused
        // The lock spans the check, the charge and the reply, so two requests cannot both spend
        // the same rubies and the answer matches this purchase.
        std::lock_guard<std::mutex> lock(purse->mutex);
        const int cost = intMember(body, "discountFlg", 0) != 0 ? price->second.second : price->second.first;
        // Both kinds of ruby count towards the price, and this check keeps the subtractions below
        // from going under zero.
        if (cost > purse->freeRuby + purse->paidRuby)
            return pomuserver::Reply("{}", 1);
        // Free rubies are spent first.
        const int fromFree = std::min(cost, purse->freeRuby);
        // With 20 free and 40 paid rubies, a price of 30 takes 20 free and 10 paid, leaving 0 and
        // 30.
        purse->freeRuby -= fromFree;
        purse->paidRuby -= cost - fromFree;
        // The refill is the one commodity that changes the clovers, capped at CLOVER_FULL; the
        // others just cost rubies here.
        if (commodityId == CloverBaseDialog::COMMODITY_REFILL)
            purse->clover = std::min(CloverShopDialog::CLOVER_FULL, purse->clover + cloverNumber);
        // The paid and free balances go out as separate members, so "ruby" is the paid part and
        // not the total.
        return pomuserver::Reply(R"({"ruby":)" + std::to_string(purse->paidRuby) + R"(,"freeRuby":)" +
                                 std::to_string(purse->freeRuby) + R"(,"clover":)" + std::to_string(purse->clover) +
                                 "}");
    }
};

// A null window or a window without a main player gives null, so callers can pass the result of a
// failed lookup straight in.
AnimationPlayer* nested(BaseWnd* wnd, const std::string& part)
{
    return wnd && wnd->getMainPlayer() ? wnd->getMainPlayer()->playerOfPart(part) : nullptr;
}

// Reads the player data of the game, not the server's purse, so a line printed after a purchase
// shows what the game took over from the reply.
std::string purse()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? "clovers " + std::to_string(me->getClover()) + ", rubies " + std::to_string(me->getRuby()) : "";
}

} // namespace

void scriptShopServer(pomuserver::GameServer& server, const std::string& master,
                      const std::shared_ptr<SamplePurse>& purse)
{
    // Both handlers capture this one object, so they charge by the same table, and it lives as
    // long as either handler does.
    auto kept = std::make_shared<Shop>();
    kept->purse = purse;
    rapidjson::Document tables;
    tables.Parse(master.c_str(), master.size());
    const auto data = tables.IsObject() ? tables.FindMember("masterData") : tables.MemberEnd();
    if (tables.IsObject() && data != tables.MemberEnd() && data->value.IsObject()) {
        const auto rows = data->value.FindMember("MastCommodity");
        if (rows != data->value.MemberEnd() && rows->value.IsArray())
            for (const auto& row : rows->value.GetArray()) {
                // Only what is bought for rubies.
                if (intMember(row, "priceType", -1) != 0)
                    continue;
                const int id = intMember(row, "commodityId", 0);
                const int price = intMember(row, "price", 0);
                // A row without a discount price sells at its normal price even when the request
                // sets the discount flag. If an id occurs twice, the later row wins.
                kept->prices[id] = {price, intMember(row, "discountPrice", price)};
                if (id == CloverBaseDialog::COMMODITY_REFILL)
                    kept->cloverNumber = intMember(row, "number", 0);
            }
    }
    for (const char* path : {"/commodity/buyCommodity", "/dinner/dinnerBuyCommodity"})
        server.on(path, [kept](const pomuserver::ReceivedRequest& request) { return kept->buy(request); });
}

// The steps PRESS, SHOP and CLOSING repeat for each plus button; CONFIRM and BOUGHT come in
// between for the clover shop alone.
bool walkShops(const std::function<void(const std::string& line)>& print,
               std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    struct Plus {
        const char* name;
        const char* part;
    };
    // This is the order of the walk, and clover comes last, so the purchase is made after the
    // other shops have been read.
    const Plus pluses[] = {{"ruby", "button_common_plus_ruby"},
                           {"coin", "button_common_plus_coin"},
                           {"dinner-ticket", "button_common_plus_dinner"},
                           {"clover", "button_common_plus_clover"}};
    enum class Step { PRESS, SHOP, CONFIRM, BOUGHT, CLOSING };
    Step step = Step::PRESS;
    size_t next = 0;
    engine::RefPtr<BaseDialog> shown;
    while (nextFrame(deadline)) {
        // A message from the game ends the walk at whatever step it is, since no step here knows
        // how to answer one.
        if (messageShown(say))
            return false;
        // The map is asked for anew on each frame, and a frame without one is just skipped.
        MapBaseWnd* map = runningMap();
        if (!map)
            continue;
        // After the last shop the index is 4 with four entries; the clamp to 3 keeps this
        // reference valid until PRESS sees the end and returns.
        const Plus& plus = pluses[std::min(next, std::size(pluses) - 1)];
        switch (step) {
        case Step::PRESS: {
            if (next == std::size(pluses))
                return true;
            // A shop still registered with the map blocks the next press, so two shops are not
            // opened over each other.
            if (!answerable(map) || map->getShopDialog())
                break;
            MapHeaderUI* header = map->getMapHeader();
            // Without an open dinner map this button is passed over rather than counted as a
            // failure. A null header falls through to the check below, which reports it.
            if (std::string(plus.part) == "button_common_plus_dinner" && header && !header->isDinnerAvailable()) {
                say("the header's dinner-ticket plus button: no dinner map open");
                ++next;
                break;
            }
            if (!header || !press(header->getPlayer(), plus.part)) {
                say(std::string("pomu_host: the header's ") + plus.name + " plus button takes no tap");
                return false;
            }
            step = Step::SHOP;
            break;
        }
        case Step::SHOP: {
            // The map is asked for its shop dialog first; the two dinner-ticket dialogs are then
            // looked for among its children, and whichever is found is handled by type below.
            BaseDialog* dialog = map->getShopDialog();
            if (!dialog)
                dialog = childOf<DinnerTicketAskDialog>(map);
            if (!dialog)
                dialog = childOf<DinnerTicketBuyErrorDialog>(map);
            if (!answerable(dialog))
                break;
            // Held across frames, because CONFIRM and BOUGHT search below it and CLOSING asks for
            // its parent after it has closed.
            shown = dialog;
            // The default name stands for the one expected type that has no cast below; a new kind
            // of dialog needs a branch of its own or it is printed under this name.
            std::string name = "DinnerTicketBuyErrorDialog";
            std::string detail;
            if (dynamic_cast<RubyShopDialog*>(dialog)) {
                name = "RubyShopDialog";
                detail = ": " + std::to_string(RubyShopDialog::getProductList().size()) + " rows";
            } else if (auto* coins = dynamic_cast<CoinShopDialog*>(dialog)) {
                name = "CoinShopDialog";
                detail = ": " + std::to_string(coins->getShownRows().size()) + " rows";
            } else if (dynamic_cast<CloverShopDialog*>(dialog)) {
                name = "CloverShopDialog";
                detail = ": " + purse();
            } else if (dynamic_cast<DinnerTicketAskDialog*>(dialog)) {
                name = "DinnerTicketAskDialog";
            }
            say("open " + name + " from the header's " + plus.name + " plus button" + detail);
            if (auto* clovers = dynamic_cast<CloverShopDialog*>(dialog)) {
                // The refill, in whichever look the clover sale gives it.
                AnimationPlayer* panel = nested(clovers, CloverShopDialog::PANEL);
                // The two parts are tried in turn and the first that takes the press wins; the
                // walk fails when neither does.
                if (!press(panel, "button_num_ruby_change_2") && !press(panel, "button_num_ruby_change_sale_1")) {
                    say("pomu_host: the clover shop's refill button takes no tap");
                    return false;
                }
                say("buy a clover refill");
                step = Step::CONFIRM;
                break;
            }
            // Read and left as a player leaves it.
            const bool left = dynamic_cast<DinnerTicketAskDialog*>(dialog)
                                  ? press(nested(dialog, "dlg_ticket_ask"), "button_common_cancel_2")
                              : dynamic_cast<DinnerTicketBuyErrorDialog*>(dialog)
                                  ? press(nested(dialog, "dlg_ticket_error"), "button_common_ok_1")
                                  : press(dialog->getMainPlayer(), "button_common_close2_1");
            // A leaving button that takes no tap does not fail the walk; the dialog is closed
            // directly instead.
            if (!left)
                dialog->close(E_RESULT_CANCEL);
            say("close " + name);
            step = Step::CLOSING;
            break;
        }
        case Step::CONFIRM: {
            auto* ask = childOf<CloverBuyConfirmDialog>(shown.get());
            if (!answerable(ask))
                break;
            if (!pressOrSay(nested(ask, ask->getLayoutName()), "button_common_ok_1",
                            "the refill's confirmation", say))
                return false;
            say("confirm the refill");
            step = Step::BOUGHT;
            break;
        }
        case Step::BOUGHT: {
            auto* ask = childOf<CloverBuyConfirmDialog>(shown.get());
            // The notice opens on top of the confirmation, not of the shop, so it is found through
            // two levels of children.
            auto* bought = ask ? childOf<CloverBoughtDialog>(ask) : nullptr;
            if (!answerable(bought))
                break;
            say("bought a clover refill: " + purse());
            if (!press(nested(bought, "dlg_clover_bought"), "button_common_ok_1"))
                bought->close(E_RESULT_OK);
            // From here on the wait is for the shop itself, still held in shown, and not for the
            // notice just answered.
            step = Step::CLOSING;
            break;
        }
        case Step::CLOSING:
            // The next button is pressed after the dialog has left the tree; moving on sooner
            // would press the header while the old shop is still there.
            if (shown && shown->getParent())
                break;
            shown = nullptr;
            ++next;
            step = Step::PRESS;
            break;
        }
    }
    say("pomu_host: the walk through the shops stopped");
    return false;
}

} // namespace pomuhost

/*
 * Serves the friend operations from sample data and drives the game's own dialogs through them as
 * a player would. The loaded sample is turned into request handlers that share one mutex-guarded
 * state, so a friend request sent during the walk turns up in the next offer list. The walk is a
 * state machine stepped by the frame loop: a step waits until its dialog takes taps, acts on it
 * and names the step to follow. Steps run while the normal map is up and no HTTP request is queued
 * or in flight, so the texts printed come from replies that have already landed.
 */
#include "host/DemoRunFriend.h"
#include "host/DemoRunEvent.h"
#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "Core/RapidJsonConfig.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendTabOffer.h"
#include "Dialog/Friend/FriendTabSearch.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Option/OptionDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UiListBaseDialog.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/anim/CustomSprite.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/EditBox.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <mutex>
#include <thread>


namespace pomuhost {

using namespace maplegs;

// Shared by the offer list and the friend request handlers, which hold it through a shared_ptr.
// The known players are filled in before those handlers are registered and are only read
// afterwards; the list of asked players grows while the server runs.
struct FriendServerState
{
    // Held by both handlers while they touch the lists, because scripts run on the server's
    // threads.
    std::mutex mutex;
    /// Every player the sample knows, by id, as JSON.
    std::vector<std::pair<std::string, std::string>> players;
    /// The players asked so far, as JSON.
    std::vector<std::string> asked;
};

namespace {

// The friend ranking's search button closes it with this code; the map then opens the friend window.
constexpr int RANKING_TO_FRIEND_SEARCH = 201;

// A missing key or a value that is not text gives an empty string, so callers compare the result
// without a check of their own.
std::string memberText(const rapidjson::Document& body, const char* key)
{
    const auto found = body.IsObject() ? body.FindMember(key) : body.MemberEnd();
    return body.IsObject() && found != body.MemberEnd() && found->value.IsString() ? found->value.GetString() : "";
}

// Null means either that no such dialog is open or that it takes no taps yet, for instance during
// its opening. The walk treats both alike: it stays in its step and looks again on the next frame.
template <typename T> T* tappableIn(engine::Node* root)
{
    T* found = openIn<T>(root);
    return found && found->isTapable() ? found : nullptr;
}

// A finger on the middle of a button part's hit area; a button drawn without one (a placeholder) runs its tap.
bool tapButton(AnimationPlayer* player, const std::string& part)
{
    // A null player or an unknown part ends up as a null button, so callers can pass a lookup's
    // result straight in and get false.
    AnimationPartSprite* button = player ? player->spriteOfPart(part) : nullptr;
    AnimationPlayer* inner = button ? button->getPlayer() : nullptr;
    ss::PartState area;
    // Without a hit area there is no spot to touch, so the tap handler is run directly, and a
    // button that has no handler is reported as not tappable.
    if (!inner || !inner->getPartState(area, "_hit_area")) {
        if (!button || !button->onTap)
            return false;
        button->activateButton();
        return true;
    }
    // The middle is taken in the hit area's own coordinates and then turned into world space,
    // where touches are given: an area of 80 by 40 is touched at its local point (40, 20). From
    // here on true says that the touch was sent, not that the button reacted to it.
    const engine::Vec2 at = inner->getPartSprite("_hit_area")->convertToWorldSpace(engine::Vec2(area.width / 2, area.height / 2));
    engine::testing::touchBegin(at);
    engine::testing::touchEnd(at);
    return true;
}

// Takes the first label among the part's direct children; deeper ones are not searched. A missing
// player, part or label gives an empty string.
std::string labelIn(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    for (engine::Node* child : sprite ? sprite->getChildren() : std::vector<engine::Node*>())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            return label->getString();
    return "";
}

// The name comes from the edit box and the other values from labels laid over the layout's parts.
// A missing box prints as "-", a missing label as nothing.
std::string describeProfile(ProfileDialog* profile)
{
    AnimationPlayer* layout = profile->getLayout();
    const engine::ui::EditBox* name = profile->getNameBox();
    return "my profile: name " + (name ? name->getText() : std::string("-")) + ", friend code " +
           labelIn(layout, "systemfont_id") + ", login days " + labelIn(layout, "systemfont_login") + ", stage " +
           labelIn(layout, "systemfont_stage");
}

// The row whose id is "headerId" is a heading among the players and is left out. Rows headerId, p1
// Ann and p2 Bob give "p1 Ann, p2 Bob"; a null page or a heading alone gives "none".
std::string rowsOf(const FriendListTab* page)
{
    std::string out;
    for (const SimplePlayerData& row : page ? page->getRows() : std::vector<SimplePlayerData>())
        if (row.getPlayerId() != "headerId")
            out += (out.empty() ? "" : ", ") + row.getPlayerId() + " " + row.getUserName();
    return out.empty() ? "none" : out;
}

// Both checks are needed: a request can wait in the queue while none is in flight, and a step
// taken then would read lists from before its reply.
bool idle()
{
    HttpInfo* http = HttpInfo::getInstance();
    return !http->getRequestInFlight() && http->getRequestQueue().empty();
}

} // namespace

FriendSample FriendSample::load(const std::string& resourcesDir)
{
    const SampleFile sample(resourcesDir, "friends.json");
    FriendSample out;
    out.friendList = jsonText(sample.array("friendList"));
    out.recommendList = jsonText(sample.array("friendRecommendList"));
    for (const auto& entry : sample.array("searchable").GetArray()) {
        const auto code = entry.IsObject() ? entry.FindMember("friendCode") : entry.MemberEnd();
        const auto player = entry.IsObject() ? entry.FindMember("player") : entry.MemberEnd();
        // The values are read below without another check, so this relies on fail() not returning.
        if (!entry.IsObject() || code == entry.MemberEnd() || !code->value.IsString() || player == entry.MemberEnd() ||
            !player->value.IsObject())
            sample.fail("a searchable entry needs \"friendCode\" (text) and \"player\" (object)");
        out.searchable.emplace_back(code->value.GetString(), jsonText(player->value));
    }
    return out;
}

void scriptFriendServer(pomuserver::GameServer& server, const FriendSample& sample,
                        std::shared_ptr<FriendServerState>& state)
{
    using pomuserver::Reply;
    // The caller's pointer is set to a new state, and the handlers below keep their own shares of
    // it, so it outlives the caller's pointer if need be.
    state = std::make_shared<FriendServerState>();
    // Every player the sample knows can be asked: the recommended ones and those found by code.
    rapidjson::Document recommended;
    // The text was written from a JSON array by FriendSample::load, which is what lets GetArray()
    // be called without a type check.
    recommended.Parse(sample.recommendList.c_str());
    for (const auto& player : recommended.GetArray())
        if (player.IsObject() && player.HasMember("playerId") && player["playerId"].IsString())
            state->players.emplace_back(player["playerId"].GetString(), jsonText(player));
    // A player who is both recommended and searchable is entered twice. That does no harm, as the
    // friend request handler stops at the first entry with the wanted id.
    for (const auto& [code, player] : sample.searchable) {
        rapidjson::Document parsed;
        parsed.Parse(player.c_str());
        if (parsed.HasMember("playerId") && parsed["playerId"].IsString())
            state->players.emplace_back(parsed["playerId"].GetString(), player);
    }
    // This reply is fixed when the script is set up; sending a request changes the offer list but
    // not the friend list.
    server.on("/friend/friendList", Reply(R"({"friendList":)" + sample.friendList + "}"));
    // Built anew for each request from the players asked so far, joined with commas: none gives
    // [], two give [A,B]. The offers received stay empty and the recommended players stay the
    // same, even after one of them has been asked.
    server.on("/friend/friendOfferList", [state, recommend = sample.recommendList](const pomuserver::ReceivedRequest&) {
        std::lock_guard<std::mutex> lock(state->mutex);
        std::string asked;
        for (const std::string& player : state->asked)
            asked += (asked.empty() ? "" : ",") + player;
        return Reply(R"({"friendOfferList":[)" + asked + R"(],"friendOfferedList":[],"friendRecommendList":)" + recommend +
                     "}");
    });
    // Needs no lock, as it reads only its own copy of the searchable players.
    server.on("/friend/searchFriend", [searchable = sample.searchable](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        const std::string code = memberText(body, "friendCode");
        std::string found;
        // Goes through the whole list, so several players under one code are all returned. An
        // unknown code gives an empty playerList rather than an error.
        for (const auto& [known, player] : searchable)
            if (known == code)
                found += (found.empty() ? "" : ",") + player;
        return Reply(R"({"playerList":[)" + found + "]}");
    });
    server.on("/friend/sendOffer", [state](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        const std::string target = memberText(body, "targetPlayerId");
        std::lock_guard<std::mutex> lock(state->mutex);
        // The stored player object is what gets recorded, since the request carries just an id and
        // the offer list has to answer with full objects.
        for (const auto& [id, player] : state->players) {
            if (id != target)
                continue;
            state->asked.push_back(player);
            return Reply("{}");
        }
        // Reached when no known player has the id; nothing is recorded.
        return Reply("{}", FriendBaseDialog::RESULT_NOT_EXIST);
    });
}

// Handles one step per frame. A step that finds its dialog not ready breaks without changing the
// step, which is how the walk waits; a wait that never ends is cut off by the deadline.
bool walkFriends(const std::function<void(const std::string& line)>& print, const std::string& friendCode,
                 std::chrono::steady_clock::time_point deadline)
{
    // Lets the walk run with an empty print function, which would throw if it were called.
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    enum class Step {
        MY_PROFILE,
        OPTIONS_SHOWN,
        PROFILE_SHOWN,
        CLOSE_OPTIONS,
        TO_RANKING,
        TO_FRIENDS,
        IN_FRIENDS,
        PROFILE_FROM_FRIENDS,
        SEARCHING,
        OFFERING,
        CLOSING
    };
    engine::Director* director = engine::Director::getInstance();
    Step step = Step::MY_PROFILE;
    // Kept across frames because the later steps look for pages and the profile inside the window
    // instead of searching the map again.
    engine::RefPtr<FriendDialog> window;
    while (nextFrame(deadline)) {
        if (messageShown(say))
            return false;
        MapWndNormal* map = runningNormalMap();
        // The map can be missing for a while, and replies can still be under way; in both cases
        // the step is tried again on the next frame.
        if (!map || !idle())
            continue;
        switch (step) {
        case Step::MY_PROFILE:
            if (!map->isTapable())
                break;
            say("open my profile from the options");
            if (!tapButton(map->getMapPlayer(), "button_all_option_1")) {
                say("pomu_host: the map's option button takes no tap");
                return false;
            }
            step = Step::OPTIONS_SHOWN;
            break;
        case Step::OPTIONS_SHOWN:
            if (OptionDialog* menu = tappableIn<OptionDialog>(map)) {
                if (!tapButton(menu->getPanel(), "button_all_opt_profile_1")) {
                    say("pomu_host: the option menu's profile entry takes no tap");
                    return false;
                }
                step = Step::PROFILE_SHOWN;
            }
            break;
        case Step::PROFILE_SHOWN:
            if (ProfileDialog* profile = tappableIn<ProfileDialog>(map)) {
                say(describeProfile(profile));
                profile->close(E_RESULT_OK);
                step = Step::CLOSE_OPTIONS;
            }
            break;
        // The option menu stayed open beneath the profile. It has to be closed too before the map
        // takes the tap on its friend button.
        case Step::CLOSE_OPTIONS:
            if (OptionDialog* menu = tappableIn<OptionDialog>(map)) {
                menu->close(E_RESULT_OK);
                step = Step::TO_RANKING;
            }
            break;
        case Step::TO_RANKING:
            if (!map->isTapable())
                break;
            say("open friend ranking");
            if (!tapButton(map->getFooterPlayer(), "button_all_foot_friend_1")) {
                say("pomu_host: the map's friend button takes no tap");
                return false;
            }
            step = Step::TO_FRIENDS;
            break;
        // One step covers two dialogs: closing the ranking leaves the step as it is, and the
        // friend window is then picked up on a later frame.
        case Step::TO_FRIENDS:
            if (RankingDialog* ranking = tappableIn<RankingDialog>(map)) {
                // What its search button does.
                say("friend ranking: search");
                ranking->close(static_cast<EResultCode>(RANKING_TO_FRIEND_SEARCH));
            } else if (FriendDialog* friends = tappableIn<FriendDialog>(map)) {
                window = friends;
                step = Step::IN_FRIENDS;
            }
            break;
        case Step::IN_FRIENDS: {
            auto* search = dynamic_cast<FriendTabSearch*>(window->getPage(FriendDialog::BAT_TYPE_SEARCH));
            engine::Label* count = window->getFriendCountLabel();
            say("friend window: friends " + (count ? count->getString() : std::string("-")) + ", recommended " +
                rowsOf(search));
            // The picture button lies in the player nested in the "dlg_friend_tab" part, so it is
            // looked up there and not in the main player.
            AnimationPlayer* tabs = window->getMainPlayer() ? window->getMainPlayer()->playerOfPart("dlg_friend_tab") : nullptr;
            say("open my profile from the friend window");
            if (!tapButton(tabs, "button_dummy_prof_icon")) {
                say("pomu_host: the friend window's picture takes no tap");
                return false;
            }
            step = Step::PROFILE_FROM_FRIENDS;
            break;
        }
        // Passes through here at least twice: first to print and close the profile, then, with the
        // step unchanged, to type the code once the profile has gone.
        case Step::PROFILE_FROM_FRIENDS:
            if (ProfileDialog* profile = tappableIn<ProfileDialog>(window.get())) {
                say(describeProfile(profile));
                profile->close(E_RESULT_OK);
                break;
            }
            // openIn also finds a profile that is still closing and takes no taps, so the search
            // does not start underneath it.
            if (auto* search = dynamic_cast<FriendTabSearch*>(window->getPage(FriendDialog::BAT_TYPE_SEARCH));
                search && window->isTapable() && !openIn<ProfileDialog>(window.get())) {
                engine::ui::EditBox* box = search->getEditBox();
                if (!box) {
                    say("pomu_host: the search page has no friend code box");
                    return false;
                }
                say("search friend code " + friendCode);
                // The code has to be in the box, and the input ended, before the button is tapped.
                // The tap's result is not looked at; the next step waits for the page to report a
                // search.
                box->simulateTyping(friendCode);
                box->simulateReturn();
                tapButton(search->getMainPlayer(), FriendTabSearch::SEARCH_BUTTON);
                step = Step::SEARCHING;
            }
            break;
        case Step::SEARCHING: {
            auto* search = dynamic_cast<FriendTabSearch*>(window->getPage(FriendDialog::BAT_TYPE_SEARCH));
            if (!search || !search->isSearched())
                break;
            say("found: " + rowsOf(search));
            AnimationPlayer* row = search->getRowPlayer(0);
            // An empty result ends the walk here, before front() is called on the rows. Row player
            // 0 and the first row stand for the same player.
            if (search->getRows().empty() || !row) {
                say("pomu_host: the friend code found nobody");
                return false;
            }
            say("send a friend request to " + search->getRows().front().getUserName());
            tapButton(row, "button_friend_application");
            step = Step::OFFERING;
            break;
        }
        case Step::OFFERING:
            // The notice is looked for in the common dialog layer, not below the map or the friend
            // window.
            if (FriendSendDialog* sent = tappableIn<FriendSendDialog>(BaseDialog::getDialogLayer())) {
                say("friend request sent to " + sent->getPlayerData().getUserName());
                sent->close(E_RESULT_OK);
                step = Step::CLOSING;
            }
            break;
        case Step::CLOSING:
            // The request is recorded when the notice has gone.
            if (below<FriendSendDialog>(BaseDialog::getDialogLayer()) || !window->isTapable())
                break;
            say("requests sent: " + rowsOf(dynamic_cast<FriendTabOffer*>(window->getPage(FriendDialog::BAT_TYPE_APPLICATION))));
            say("close friend window");
            window->close(E_RESULT_OK);
            // Gives up the walk's reference first, so that it does not keep the closed window
            // alive while the map is waited for.
            window = nullptr;
            step = Step::MY_PROFILE;
            // The map takes taps again once the window has gone.
            while (std::chrono::steady_clock::now() < deadline && !(map->isTapable() && !openIn<FriendDialog>(map))) {
                // The frames are run here directly because the surrounding loop is not reached
                // again; the yield gives other threads, such as the server's, a chance to run.
                director->mainLoop();
                std::this_thread::yield();
            }
            return map->isTapable();
        }
    }
    say("pomu_host: the walk through the friend window stopped");
    return false;
}

} // namespace pomuhost

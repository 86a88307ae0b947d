/*
 * Records the order in which a map window runs its steps while still letting the steps do their
 * work. Each override first appends a name to one shared trace and then passes its arguments on to
 * the map base, so the continuations keep driving the chain from step to step. Two switches cut
 * parts out: one leaves the stage dialogs at their trace entry or at the test map's version, the
 * other replaces the notices with an immediate continuation. A test creates the window, lets it
 * run and compares the trace, or its tail from a given step, with the expected order.
 */
#pragma once
// A scrolling test map whose road steps are recorded: every step of the result road, the opening chain and
// the notices writes its name into a trace and then does what the map base does. The stage dialog is the
// real one unless the test records it only.

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/MapInfo.h"
#include "Wnd/Map/MapWndFixture.h"

#include <string>
#include <vector>

namespace maptest {

class RoadMapWnd : public TestMapWnd
{
  public:
    // The kind is set before initWithCode so that the initialisation already sees it. On failure
    // the half-built window is deleted and null returned; on success it is autoreleased, so the
    // caller does not own it and has to add it to a parent or retain it to keep it.
    static RoadMapWnd* create(ECreateCode code, MapInfo::EMapType kind = MapInfo::NORMAL)
    {
        auto* wnd = new RoadMapWnd();
        wnd->mapType = kind;
        if (!wnd->initWithCode(code)) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }

    bool initWithCode(ECreateCode code) override
    {
        if (!TestMapWnd::initWithCode(code))
            return false;
        // The areas of the normal maps are this window's.
        _mapRows = MapInfo::getInstance()->getMapMastList(MapInfo::NORMAL);
        // Joins the trace as an entry of its own, so a test can see where the skip ticket event
        // falls between the steps. It is added after the base initialisation, so an event
        // dispatched during that is not recorded.
        getEventManager().addListener(EventName::EVENT_GET_SKIP_TICKET,
                                      [this](engine::EventCustom*) { trace.push_back("event_GetSkipTicket"); });
        return true;
    }

    // The only stage dialog with a fallback: when the real one is switched off, the call goes to
    // the test map's version. The trial, fest, dojo and craft variants below then do nothing
    // beyond their trace entry.
    void dispStageDialog(int stageId) override
    {
        trace.push_back("stageDialog " + std::to_string(stageId));
        if (realStageDialog)
            MapBaseWnd::dispStageDialog(stageId);
        else
            TestMapWnd::dispStageDialog(stageId);
    }
    void dispTrialStageDialog(int stageId) override
    {
        trace.push_back("trial " + std::to_string(stageId));
        if (realStageDialog)
            MapBaseWnd::dispTrialStageDialog(stageId);
    }
    void dispFestStageDialog(int stageId) override
    {
        trace.push_back("fest " + std::to_string(stageId));
        if (realStageDialog)
            MapBaseWnd::dispFestStageDialog(stageId);
    }
    void dispDojoStageDialog(int stageId) override
    {
        trace.push_back("dojo " + std::to_string(stageId));
        if (realStageDialog)
            MapBaseWnd::dispDojoStageDialog(stageId);
    }
    void dispCraftStageDialog(int stageId) override
    {
        trace.push_back("craft " + std::to_string(stageId));
        if (realStageDialog)
            MapBaseWnd::dispCraftStageDialog(stageId);
    }
    // This and the following steps name MapBaseWnd explicitly, so the base's own step runs and the
    // call does not come back to this override. The entry is written first, so a step started from
    // inside another one stands after it in the trace.
    void dispOvertakeDialogScore(const Continuation& next) override
    {
        trace.push_back("scoreOvertake");
        MapBaseWnd::dispOvertakeDialogScore(next);
    }
    void dispKotobukiShop(const Continuation& next, bool superOffer) override
    {
        // The two forms of the offer get different names, so a trace shows which one the road
        // asked for.
        trace.push_back(superOffer ? "kotobuki super" : "kotobuki");
        MapBaseWnd::dispKotobukiShop(next, superOffer);
    }
    void playMyIconMove(const Continuation& next) override
    {
        trace.push_back("iconMove");
        MapBaseWnd::playMyIconMove(next);
    }
    void effectAddOtomoPomu(const Continuation& done) override
    {
        trace.push_back("companionAdd");
        MapBaseWnd::effectAddOtomoPomu(done);
    }
    void playFlagOnStageBtn(const Continuation& next) override
    {
        trace.push_back("flag");
        MapBaseWnd::playFlagOnStageBtn(next);
    }
    void dispOvertakeDialogStage(const Continuation& next) override
    {
        trace.push_back("stageBrag");
        MapBaseWnd::dispOvertakeDialogStage(next);
    }
    void playStageButtonUnlock(int stageId, const Continuation& callback) override
    {
        // The stage id is part of the entry, as in "unlock 8", so a comparison has to use the
        // whole text.
        trace.push_back("unlock " + std::to_string(stageId));
        MapBaseWnd::playStageButtonUnlock(stageId, callback);
    }
    void dispAreaComplete(const Continuation& next) override
    {
        trace.push_back("areaComplete");
        MapBaseWnd::dispAreaComplete(next);
    }
    void dispOvertake(const Continuation& next) override
    {
        trace.push_back("overtake");
        MapBaseWnd::dispOvertake(next);
    }
    void checkAndPlayTutorial(const Continuation& next) override
    {
        trace.push_back("tutorial");
        MapBaseWnd::checkAndPlayTutorial(next);
    }
    void checkAndDispNotice(const Continuation& next) override
    {
        trace.push_back("notices");
        // The stub clears the news flag and goes straight on to the next step, without entering
        // the base's notice chain. The continuation has to be called here, or the steps behind the
        // notices would never run; it may be empty, hence the check.
        if (stubNotices) {
            GameManager::getInstance()->setShowNewsAtMap(false);
            if (next)
                next();
            return;
        }
        MapBaseWnd::checkAndDispNotice(next);
    }
    // As with the other notice steps below, the entry tells that the step was reached, not that a
    // dialog was shown; whether there is something to show is left to the base.
    void dispLoginBonusDialog(const Continuation& next) override
    {
        trace.push_back("loginBonus");
        MapBaseWnd::dispLoginBonusDialog(next);
    }
    void dispFriendInviteDialog(const Continuation& next) override
    {
        trace.push_back("invite");
        MapBaseWnd::dispFriendInviteDialog(next);
    }
    void dispRankingDialog(const Continuation& next) override
    {
        trace.push_back("ranking");
        MapBaseWnd::dispRankingDialog(next);
    }
    void dispBannerDialog(const Continuation& next) override
    {
        trace.push_back("banners");
        MapBaseWnd::dispBannerDialog(next);
    }
    void dispPackNewsDialog(const Continuation& next) override
    {
        trace.push_back("packNews");
        MapBaseWnd::dispPackNewsDialog(next);
    }
    void dispSpecialEventDialog(const Continuation& next) override
    {
        trace.push_back("specialEvent");
        MapBaseWnd::dispSpecialEventDialog(next);
    }
    void dispGiftGetNpcCloverDialog(const Continuation& next) override
    {
        trace.push_back("npcClover");
        MapBaseWnd::dispGiftGetNpcCloverDialog(next);
    }
    void dispPackNoticeDialog(const Continuation& next) override
    {
        trace.push_back("packNotice");
        MapBaseWnd::dispPackNoticeDialog(next);
    }
    void checkAndDailyMissionNotice(const Continuation& next) override
    {
        trace.push_back("dailyMission");
        MapBaseWnd::checkAndDailyMissionNotice(next);
    }

    /// The trace from the first entry with this name on (empty when none).
    [[nodiscard]] std::vector<std::string> traceFrom(const std::string& first) const
    {
        // Entries are compared as whole strings and the first match wins. With the trace
        // {"iconMove", "flag", "unlock 8", "notices"}, "flag" gives the last three entries, while
        // "unlock" matches nothing and gives an empty list.
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == first)
                return {trace.begin() + static_cast<std::ptrdiff_t>(i), trace.end()};
        return {};
    }

    // Only ever appended to here, so it covers the window's whole life; a test interested in a
    // later part cuts it with traceFrom or clears it.
    std::vector<std::string> trace;
    // create() returns a window that is already initialised, so a test can change these two
    // switches only afterwards; whatever runs during the initialisation sees both as true.
    bool realStageDialog = true;
    bool stubNotices = true;
};

} // namespace maptest

/*
 * Turns SDK callbacks into game actions. Callbacks that affect the game wrap their work in a task
 * and hand it to the scheduler, which runs it on the main thread, where events are dispatched and
 * the loading window is closed. The offerwall listener shows content as soon as it is ready, while
 * the check listener only reports readiness as an event. The listeners hold no state, and their
 * function-local statics keep the returned pointers valid until program exit.
 */
#include "Core/Platform/TapjoyListeners.h"

#include "Core/EventManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "UI/LoadModalWnd.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Value.h"

namespace {

void post(std::function<void()> task)
{
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

// The placement is read here, before posting, so the task carries a plain 1 or 0 and never touches
// the placement later. A null placement counts as 0. The event name is captured as a bare pointer,
// so it must outlive the task; the callers pass constants.
void postReadiness(const char* eventName, const tapjoy::TJPlacement* placement)
{
    const int ready = placement && placement->isContentAvailable() && placement->isContentReady() ? 1 : 0;
    post([eventName, ready] {
        engine::Value payload(ready);
        EventManager::dispatch(eventName, &payload);
    });
}

} // namespace

MyTJConnectListener* MyTJConnectListener::getInstance()
{
    static MyTJConnectListener listener;
    return &listener;
}

void MyTJConnectListener::onConnectSuccess()
{
    // Setting the user id calls Java and keeps a pending callback: main-thread work.
    post(&TapjoyIntegration::onConnected);
}

void MyTJConnectListener::onConnectFailure() {}

MyTJVideoListener* MyTJVideoListener::getInstance()
{
    static MyTJVideoListener listener;
    return &listener;
}

MyTJOfferwallListener* MyTJOfferwallListener::getInstance()
{
    static MyTJOfferwallListener listener;
    return &listener;
}

void MyTJOfferwallListener::onRequestFailure(tapjoy::TJPlacement* /*placement*/, int /*code*/,
                                             const std::string& /*message*/)
{
    // A failed request never reaches onContentShow, so the loading window has to be closed here as
    // well.
    post(&LoadModalWnd::close);
}

void MyTJOfferwallListener::onContentReady(tapjoy::TJPlacement* placement)
{
    if (placement && placement->isContentAvailable() && placement->isContentReady())
        placement->showContent();
}

void MyTJOfferwallListener::onContentShow(tapjoy::TJPlacement* /*placement*/)
{
    post(&LoadModalWnd::close);
}

void MyTJOfferwallListener::onContentDismiss(tapjoy::TJPlacement* /*placement*/)
{
    post([] { EventManager::dispatch(TapjoyIntegration::EVENT_ON_CONTENT_DISMISS); });
}

MyTJPlacementCheckListener* MyTJPlacementCheckListener::getInstance()
{
    static MyTJPlacementCheckListener listener;
    return &listener;
}

void MyTJPlacementCheckListener::onRequestSuccess(tapjoy::TJPlacement* placement)
{
    postReadiness(TapjoyIntegration::EVENT_ON_REQUEST_SUCCESS, placement);
}

void MyTJPlacementCheckListener::onContentReady(tapjoy::TJPlacement* placement)
{
    postReadiness(TapjoyIntegration::EVENT_ON_CONTENT_READY, placement);
}

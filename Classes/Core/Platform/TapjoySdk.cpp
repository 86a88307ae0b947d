/*
 * Passes the SDK-style static and placement calls on to whichever backend is current. The backend
 * is looked up again on every call, so installing another one takes effect from the next call and
 * nothing is replayed to it. Only a raw pointer is kept, so an installed backend must outlive its
 * use or be replaced by null first.
 */
#include "Core/Platform/TapjoySdk.h"

namespace tapjoy {

namespace {

Backend* s_backend = nullptr;

} // namespace

Backend* Backend::get()
{
    static Backend idle;
    return s_backend ? s_backend : &idle;
}

void Backend::set(Backend* backend)
{
    s_backend = backend;
}

std::shared_ptr<TJPlacement> TJPlacement::create(const std::string& name, TJPlacementListener* listener)
{
    return std::make_shared<TJPlacement>(name, listener);
}

void TJPlacement::requestContent()
{
    // shared_from_this needs a placement already owned by a shared_ptr, as create() makes it; one
    // built on the stack would fail here. The backend can copy the pointer to keep the placement
    // alive until it answers.
    Backend::get()->requestContent(shared_from_this());
}

void TJPlacement::showContent()
{
    Backend::get()->showContent(shared_from_this());
}

void Tapjoy::connect(const std::string& sdkKey, TJConnectListener* listener)
{
    Backend::get()->connect(sdkKey, listener);
}

void Tapjoy::setVideoListener(TJVideoListener* listener)
{
    Backend::get()->setVideoListener(listener);
}

void Tapjoy::setContext(jobject context)
{
    Backend::get()->setContext(context);
}

void Tapjoy::startSession()
{
    Backend::get()->startSession();
}

void Tapjoy::endSession()
{
    Backend::get()->endSession();
}

void Tapjoy::setUserLevel(int level)
{
    Backend::get()->setUserLevel(level);
}

void Tapjoy::trackPurchase(const std::string& productName, const std::string& currencyCode, double price)
{
    Backend::get()->trackPurchase(productName, currencyCode, price);
}

void Tapjoy::setPushNotificationDisabled(bool disabled)
{
    Backend::get()->setPushNotificationDisabled(disabled);
}

void Tapjoy::dismissContent()
{
    Backend::get()->dismissContent();
}

} // namespace tapjoy

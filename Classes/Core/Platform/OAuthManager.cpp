/*
 * Forwards sign-in requests to the Java layer and turns its later answers into events. login,
 * logout and refresh return no outcome: it comes back through the native entry points, which post
 * the matching completion method to the main thread. The two queries instead return the Java
 * layer's value directly.
 */
#include "Core/Platform/OAuthManager.h"

#include "Core/EventManager.h"
#include "Core/Platform/CommonPlatform.h"

#include "engine/jni/JniHelper.h"

void OAuthManager::init()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "init_OAuth");
}

void OAuthManager::login()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "login_OAuth");
}

void OAuthManager::logout()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "logout_OAuth");
}

void OAuthManager::refresh()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "refresh_OAuth");
}

bool OAuthManager::isLoggedIn()
{
    return JniHelper::callStaticBooleanMethod(CommonPlatform::getClassName(), "isLoggedIn_OAuth");
}

std::string OAuthManager::getAccessToken()
{
    return JniHelper::callStaticStringMethod(CommonPlatform::getClassName(), "getAccessToken_OAuth");
}

void OAuthManager::onLoginCompleted(const std::string& accessToken)
{
    // Uses its own dispatcher because this event carries the token.
    EventManager::dispatchOAuthLoginCompletedEvent(accessToken);
}

void OAuthManager::onLogoutCompleted()
{
    EventManager::dispatch("event_OAuthLogoutCompleted");
}

void OAuthManager::onRefreshCompleted()
{
    EventManager::dispatch("event_OAuthRefreshCompleted");
}

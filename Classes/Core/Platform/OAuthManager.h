#pragma once
// Google sign-in of the Java layer. No state on the native side: whether the
// player is signed in and the token are asked for each time. Answers arrive
// as events on the main thread.

#include <string>

class OAuthManager {
public:
    /// Prepares sign-in; once during application start.
    static void init();
    /// Starts sign-in; the outcome arrives as "event_OAuthLoginCompleted" {"accessToken"}, empty on failure.
    static void login();
    /// Signs out; "event_OAuthLogoutCompleted" follows.
    static void logout();
    /// Renews the token; "event_OAuthRefreshCompleted" follows.
    static void refresh();
    /// Whether an account is signed in.
    [[nodiscard]] static bool isLoggedIn();
    /// The current access token; empty when none.
    [[nodiscard]] static std::string getAccessToken();

    // Answers of the Java layer, run on the main thread.
    static void onLoginCompleted(const std::string& accessToken);
    static void onLogoutCompleted();
    static void onRefreshCompleted();
};

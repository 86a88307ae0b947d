#pragma once
// The account-link screen: a connect and a disconnect button per sign-in
// provider (the Apple ones only where Apple sign-in is offered). Connecting
// makes sure of a login first, asks before replacing a link, signs in, and
// links the account on the server; when the provider account owns another save
// the player chooses one. A player without a stored key, or whose last login
// ended in a link error, only keeps the sign-in: the next login sends it.
// Closes with 0.
//
// The marker "linking" lives from the start of a sign-in to every end of the
// link flow, "unlinking" from just before an unlink request to its reply; a
// server error that stops a flow leaves its marker for the title to clean up.
// The user key is never shown or logged here.

#include "Dialog/Profile/ProfileConnectBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class HttpData;

class ProfileConnectDialog : public ProfileConnectBaseDialog
{
  public:
    static constexpr const char* LAYOUT = "dlg_connect";
    static constexpr const char* CONNECT_GOOGLE = "button_connect_google";
    static constexpr const char* CONNECT_APPLE = "button_connect_apple";
    static constexpr const char* UNCONNECT_GOOGLE = "button_unconnect_google";
    static constexpr const char* UNCONNECT_APPLE = "button_unconnect_apple";

    /// A new link screen; null when init fails.
    static ProfileConnectDialog* create();
    bool init() override;
    /// Tappable, and a running tutorial's step plays on the screen.
    void opened() override;

    /// The buttons by the remembered link kind.
    void refreshParts();
    /// Signs out of every provider, redraws the buttons and takes taps again.
    void logoutAndRefreshParts();
    /// No stored key at opening, or the last login ended in a link error.
    [[nodiscard]] bool isNewOrErrPlayer() const;
    /// A handshake, then a login unless a token is held or the player is new or in a link error; then next.
    void checkLogin(const std::function<void()>& next);
    /// With a link held: the warning, the old link ended, then next; without one next at once.
    void checkAndConnectDataOnLogined(const std::function<void()>& next);
    void doGoogleConnect();
    void doAppleConnect();
    /// The sign-in's answer; an empty token is a cancelled or failed sign-in.
    void onCompleteGoogleConnect(const std::string& token);
    void onCompleteAppleConnect(const std::string& token);
    /// A provider signed in: the link request, unless the player is new or in a link error.
    void onSucceedConnect();
    void onCompleteLinkProvider(HttpData* data);
    void onCloseLinkSelectDialog(EResultCode code);
    void onDisconnectBtnTapped();

  protected:
    ProfileConnectDialog() = default;
    std::string getMotionName() override { return "dlg_connet"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* layout() const;
    /// My player data, or the screen's own stand-in before any exists (at the title), whose link kind is
    /// remembered the same way.
    [[nodiscard]] PlayerData* connectState();
    void onConnectTapped(bool apple);
    /// The flow's end: the "linking" marker removed, the buttons redrawn, taps taken again.
    void endLink();
    static void showDisconnected();

    bool _newOrErrCandidate = false;
    std::unique_ptr<PlayerData> _standIn;
};

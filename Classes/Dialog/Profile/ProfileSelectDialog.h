#pragma once
// The save choice when the signed-in provider account owns another save: both
// saves side by side, a button on each. The chosen one is confirmed, then the
// account is linked to it by force; a key other than the stored one replaces
// it and the game starts again from the title. The close button closes with 1
// (the choice abandoned), the end of a link to this device's own save with 0.
//
// The provider save's user key comes from the server's reply and is kept in
// memory only, for the request that links it.

#include "Dialog/Profile/ProfileConnectBaseDialog.h"

#include <string>
#include <vector>

class HttpData;

class ProfileSelectDialog : public ProfileConnectBaseDialog
{
  public:
    /// The choice from a link reply of result 2 ("oldPlayerInfo", "playerInfo"); null when init fails.
    static ProfileSelectDialog* createWithHttpData(HttpData* data);
    bool initWithHttpData(HttpData* data);

    /// Opens the confirmation of a save; on OK links the account to the key by force.
    void doConfirm(const std::string& userKey, const ProfileData& summary, bool linked);
    /// The forced link's end with the key the server answered.
    void onCompleteLinkProviderForce(const std::string& userKey);

  protected:
    ProfileSelectDialog() = default;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _connectType = 0;
    std::string _oldUserKey;
    ProfileData _oldSummary;
    ProfileData _currentSummary;
};

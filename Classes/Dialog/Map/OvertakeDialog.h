#pragma once
// The overtake scene over the map: my icon passes the icons of the friends I overtook, each passing
// paying its coins into the header; closes with 0 after the last coin effect (at once with no friend
// to show). Closed sooner, the coins not yet paid land as it closes.

#include "UI/NoTutorialBaseDialog.h"
#include "Wnd/Map/MapBaseWnd.h"

#include <memory>
#include <string>
#include <vector>

class OvertakeDialog : public NoTutorialBaseDialog
{
  public:
    /// At most this many coin effects play; the last one pays the remaining friends together.
    static constexpr int MAX_COIN_EFFECTS = 3;

    /// A new scene over the map window (not owned); null when init fails.
    static OvertakeDialog* createWithMap(MapBaseWnd* map);
    bool initWithMap(MapBaseWnd* map);
    void open(const ResultCallback& callback) override;
    void opened() override;
    void close(EResultCode code) override;

    /// My picture on my icon.
    void setPicture();
    /// Where a friend rests: the unlock board in front of the next map for a friend on the bridge, else
    /// the friend's stage.
    [[nodiscard]] engine::Vec2 getFriendIconPosition(const SimplePlayerData& friendData);
    /// The place of a stage's button (the highest stage with a button when it has none), in the dialog.
    [[nodiscard]] engine::Vec2 getStagePosition(int stageId);
    /// A position in the map's scroll container taken into the dialog.
    [[nodiscard]] engine::Vec2 adjustStagePosition(const engine::Vec2& position) const;
    /// The coins coin effect k (from 1) pays: its friend's own, the last one those of the friends from k on.
    [[nodiscard]] int getCoinEffect(const std::string& playerId, int index) const;

    [[nodiscard]] int getCoinEffectCount() const { return _coinEffectCount; }
    [[nodiscard]] const std::vector<std::unique_ptr<MapBaseWnd::mapIconInfo>>& getOvertaken() const
    {
        return _friends;
    }
    [[nodiscard]] AnimationPlayer* getMyIcon() const { return _myIcon; }

  protected:
    OvertakeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_map_user.ssbp"; }
    std::string getDataKey() override { return "ui_map_user"; }
    std::string getSsaeName() override { return "anm_overtake_bg"; }
    std::string getMotionName() override { return "overtake_bg"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void startFriend(int k);
    void passFriend(int k);
    void playCoinEffect(int k);
    /// Adds the coins of coin effect k to mine, unless they have landed already.
    void landCoins(int k);
    /// The friend icon k's picture.
    void setFriendPicture(int k);

    MapBaseWnd* _map = nullptr;
    AnimationPlayer* _myIcon = nullptr;
    AnimationPlayer* _effect = nullptr;
    int _coinEffectCount = 0;
    std::vector<std::unique_ptr<MapBaseWnd::mapIconInfo>> _friends;
    /// The coins each friend brings, taken when the scene starts (the notices go when it closes).
    std::vector<int> _coins;
    /// Which coin effects have paid their coins.
    std::vector<bool> _landed;
};

#pragma once
// The overtake scene over the map: my icon passes the icons of the friends I overtook, each passing
// paying its coins into the header; closes with 0 after the last coin effect.

#include "Dialog/Map/OvertakeBaseDialog.h"
#include "Wnd/Map/MapBaseWnd.h"

#include <memory>
#include <string>
#include <vector>

class OvertakeDialog : public NoTutorialBaseDialog
{
  public:
    /// A new scene over the map window (not owned); null when init fails.
    static OvertakeDialog* createWithMap(MapBaseWnd* map);
    bool initWithMap(MapBaseWnd* map);
    void open(const ResultCallback& callback) override;
    void opened() override;
    void close(EResultCode code) override;

    [[nodiscard]] int getCoinEffectCount() const { return _coinEffectCount; }
    [[nodiscard]] size_t getOvertakenCount() const { return _friends.size(); }

  protected:
    OvertakeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_map_user.ssbp"; }
    std::string getDataKey() override { return "ui_map_user"; }
    std::string getSsaeName() override { return "anm_overtake_bg"; }
    std::string getMotionName() override { return "overtake_bg"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    MapBaseWnd* _map = nullptr;
    AnimationPlayer* _myIcon = nullptr;
    AnimationPlayer* _effect = nullptr;
    int _coinEffectCount = 0;
    std::vector<std::unique_ptr<MapBaseWnd::mapIconInfo>> _friends;
};

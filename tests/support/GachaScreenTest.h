#pragma once
// A test frame for the gacha screens: the local game server (the line-up is
// fetched from it), a running scene with a physics world laid out like the
// game's scene layer (the window, the dialog node at z 200), a test project of
// the collection animation file whose window, banner strip, pager and list
// dialogs have placed parts, and lenient mode for every other animation (the
// pages), my player data and a set clock.

#include "support/GameServerTest.h"

#include "App/PlayerData.h"
#include "UI/EResultCode.h"

#include <cstdint>
#include <string>
#include <vector>

class AnimationPlayer;
class AnimationPartSprite;
class BaseWnd;
class GachaWnd;
namespace engine {
class Layer;
class Node;
class Scene;
} // namespace engine

namespace pomutest {

class GachaScreenTest : public GameServerTest
{
  protected:
    /// The test clock; gachas open by default from a day before to a day after it.
    static constexpr int64_t NOW = 1'700'000'000'000;
    static constexpr int64_t OPEN_BEGIN = NOW - 86'400'000;
    static constexpr int64_t OPEN_END = NOW + 86'400'000;

    void SetUp() override;
    void TearDown() override;

    /// Loads master tables from the members of "masterData" ("MastGacha": [...], ...).
    static void setMaster(const std::string& tables);
    /// One "lineupList" element.
    [[nodiscard]] static std::string lineup(int gachaId, int gachaType, const std::string& rows = "[]",
                                            int64_t begin = OPEN_BEGIN, int64_t end = OPEN_END);
    /// One "lineup" row.
    [[nodiscard]] static std::string row(int pomuId, int badgeFlg = 0, const std::string& rate = "1.0",
                                         int order = 0);
    /// One "gachaBannerList" element open now.
    [[nodiscard]] static std::string banner(int number, int gachaId, int gachaType, const std::string& url,
                                            int64_t end = OPEN_END);
    /// Scripts "/commodity/getGachaLineup" with the line-ups (and banners) and fetches it as the game does.
    void fetchLineup(const std::vector<std::string>& lineups, const std::vector<std::string>& banners = {});

    /// My player data.
    [[nodiscard]] static PlayerData& me();
    /// Marks the gacha tutorial done (one tutorial draw made).
    static void completeGachaTutorial();
    /// Adds a sale event open now.
    static void openSale(int seq, int saleTarget, int paramId = 0, const std::string& bannerUrl = "");

    /// Makes the gacha window, adds it to the scene, opens it and lets its open labels end.
    GachaWnd* openGachaWnd(std::vector<int>* codes = nullptr);
    /// The nested player of a part (made for placeholder parts), or null.
    [[nodiscard]] static AnimationPlayer* nested(AnimationPlayer* player, const std::string& part);
    /// Whether the part is shown (false for a missing part).
    [[nodiscard]] static bool visible(AnimationPlayer* player, const std::string& part);
    /// Taps a button part at the centre of its hit area.
    static void tap(AnimationPlayer* player, const std::string& part);
    /// The world point at the centre of a button's hit area.
    [[nodiscard]] static engine::Vec2 centerOf(AnimationPartSprite* button);
    /// Runs frames until a window or dialog has opened (is tappable).
    static void settleDialog(BaseWnd* dialog);
    /// Runs frames until the window's page change has ended.
    static void settlePage(GachaWnd* wnd);

    engine::Scene* physicsScene = nullptr;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
};

} // namespace pomutest

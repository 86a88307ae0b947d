#pragma once
// A test frame for the collection window: the local game server, a scene laid
// out like the game's scene layer (the window, the dialog node at z 200), a
// test project of the collection file whose window, books, room formation and
// page slider have placed parts (the room's slots at y 955, the book below
// the room line at 500 - 30), lenient mode for every other animation,
// my player data and a set clock the tests step.

#include "support/GameServerTest.h"
#include "support/SoundLog.h"

#include "App/PlayerData.h"
#include "UI/EResultCode.h"

#include "engine/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class Pomu;
class PomuListWnd;
namespace engine {
class Layer;
class Node;
} // namespace engine

namespace pomutest {

class CollectionWndTest : public GameServerTest
{
  public:
    static constexpr int64_t NOW = 1'700'000'000'000;
    /// World centres of the three room slots and a point in the room away from them.
    static const engine::Vec2 SLOT_AT[3];
    static const engine::Vec2 ROOM_AT;

  protected:

    void SetUp() override;
    void TearDown() override;

    /// Characters 1..count (dispOrder = id; score 100 + 10 per level), formation 1 for every room.
    static void setMaster(int count, const std::string& moreRows = "");
    /// Gives me a character at a level.
    static void own(int pomuId, int level = 1);
    /// My chosen companions, slot order.
    static void choose(const std::vector<int>& ids);
    /// My companion slots (1 to 3).
    static void setSlots(int count);
    /// A room background of mine (getDate Unix ms).
    static void ownBackground(int id, int64_t getDate = 0, bool inUse = false);
    [[nodiscard]] static PlayerData& me();

    /// Makes the window, adds it to the scene, opens it and lets its open labels end.
    PomuListWnd* openWnd(std::vector<int>* codes = nullptr);
    /// Moves the clock on (ms).
    static void advance(int64_t ms);
    /// A drag through the dispatcher: down at a, held ms, moved to b in steps, up at b.
    static void drag(const engine::Vec2& a, const engine::Vec2& b, int64_t holdMs, int steps = 4);
    /// The world centre of a book character image (page cells in order, 0..7), or of a slot's character.
    [[nodiscard]] static engine::Vec2 bookCellAt(int cell);
    [[nodiscard]] static engine::Vec2 bgCellAt(int cell);
    /// Taps a button of a player at its centre.
    static void tap(AnimationPlayer* player, const std::string& part);
    [[nodiscard]] static AnimationPlayer* nested(AnimationPlayer* player, const std::string& part);
    [[nodiscard]] static bool visible(AnimationPlayer* player, const std::string& part);
    /// Runs frames until the window has left the scene.
    static bool waitClosed(PomuListWnd* wnd);
    /// The ids the window's slots show, slot order.
    [[nodiscard]] static std::vector<int> slots(PomuListWnd* wnd);
    /// How many times the effect was started since the last clear.
    [[nodiscard]] int soundCount(int se);

    std::unique_ptr<SoundLog> sounds;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
    static int64_t now;
};

} // namespace pomutest

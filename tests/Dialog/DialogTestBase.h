#pragma once
// A frame for the collection and garden dialogs: the local game server (as
// GameServerTest), a scene laid out like the game's scene layer with its
// dialog node, the sounds made, lenient animations for every file the test
// does not write, and test projects of the collection, garden and craft files
// in which every button has a place of its own, so a tap at a button's centre
// reaches that button. Master data comes as one "masterData" object.

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/GameServerTest.h"
#include "support/SoundLog.h"
#include "support/UiProject.h"

#include "engine/Layer.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace dialogtest {

namespace et = engine::testing;

/// The parts of a pack: "b:name" a button, "i:name=pack/anime" an instance, "n:name" a null part, anything
/// else a plain part; each button gets its own place in the file.
class PartPlacer
{
  public:
    std::vector<pomutest::UiPart> parts(const std::vector<std::string>& entries);

  private:
    int _next = 0;
};

class DialogTestBase : public pomutest::GameServerTest
{
  protected:
    /// The device clock of every test, Unix ms.
    static constexpr int64_t NOW = 1700000000000;

    void SetUp() override;
    void TearDown() override;

    /// Replaces the master tables with the "masterData" object's.
    static void loadMaster(const std::string& masterDataJson);
    /// My player data (made at set-up).
    [[nodiscard]] static PlayerData* me();
    /// Gives me a character.
    static void own(int pomuId, int level, int skillLevel = 1, int bonusScore = 0, int addLimitLevel = 0,
                    int companionSlot = -1);

    /// Opens a dialog on the dialog node, recording its close codes, and lets its opening end.
    template <typename T> T* open(T* dialog, std::vector<int>* codes = nullptr)
    {
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        BaseDialog::openDialog(
            dialog,
            [codes](EResultCode code) {
                if (codes)
                    codes->push_back(code);
            },
            0);
        settle(dialog);
        return dialog;
    }
    /// Lets a window's opening end.
    static void settle(BaseWnd* wnd);
    /// Runs frames until the window has left the scene.
    static bool waitClosed(BaseWnd* wnd);
    /// Taps a part's button at its centre through the dispatcher.
    static void tap(AnimationPlayer* player, const std::string& part);
    /// The nested player of a part, or null.
    [[nodiscard]] static AnimationPlayer* nested(AnimationPlayer* player, const std::string& part);
    /// Whether the part shows (false for a missing part).
    [[nodiscard]] static bool visible(AnimationPlayer* player, const std::string& part);
    /// The number a part's number cell shows, -1 without one.
    [[nodiscard]] static int number(AnimationPlayer* player, const std::string& part);
    /// The text of the first label hung on a part, empty without one.
    [[nodiscard]] static std::string label(AnimationPlayer* player, const std::string& part);
    /// The name of the cell a part shows, empty for its own.
    [[nodiscard]] static std::string cellName(AnimationPlayer* player, const std::string& part);
    /// The first node of the type below a node, depth first.
    template <typename T> static T* find(engine::Node* node)
    {
        if (!node)
            return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (T* hit = dynamic_cast<T*>(child))
                return hit;
            if (T* deeper = find<T>(child))
                return deeper;
        }
        return nullptr;
    }
    /// The open message dialog's message, empty without one.
    [[nodiscard]] std::string messageShown() const;
    /// The parsed body of the last request to the path (an empty object without one).
    [[nodiscard]] rapidjson::Document lastBody(const std::string& path) const;

    std::unique_ptr<pomutest::SoundLog> sounds;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
};

} // namespace dialogtest

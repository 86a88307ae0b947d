#pragma once
// A frame for the friend window, the friend notices and the profile dialogs:
// the dialog test frame (local game server, dialog node, lenient animations)
// plus a test project of "ui/ui_menu_frienddata.ssbp" whose buttons each have
// a place of their own, list panels with real sizes and rows with their
// buttons, and helpers to hold players in the friend holder and to find the
// dialogs the screens open.

#include "Dialog/DialogTestBase.h"

#include "Data/FriendInfo.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "support/DialogAnswer.h"

#include <string>
#include <vector>

namespace dialogtest {

class FriendDataTest : public DialogTestBase
{
  protected:
    void SetUp() override;
    void TearDown() override;

    static FriendInfo* friends() { return FriendInfo::getInstance(); }
    /// A friend with its name, stage flags and companions; facebook 1 marks a linked social friend.
    static void addFriend(const std::string& playerId, const std::string& name, int facebookFlg = 0, int titleId = 0);
    /// My own entry in the friend list (picture 3, title 0).
    static void addMe(const std::string& name = "Me");
    /// A summary of a player (picture 2, stage 12, companions 1 and 2).
    [[nodiscard]] static SimplePlayerData summary(const std::string& playerId, const std::string& name);
    /// A player of a row list reply: "playerId", "userName" and a few numbers.
    [[nodiscard]] static std::string row(const std::string& playerId, const std::string& name);
    /// "[row(a), row(b), ...]" of player ids named after themselves.
    [[nodiscard]] static std::string rows(const std::vector<std::string>& playerIds);

    /// The dialog of a class in front of the node or on the dialog node, not closing; null when none.
    template <typename T> [[nodiscard]] T* shown(engine::Node* in = nullptr) const
    {
        if (in)
            if (T* found = pomutest::openDialogIn<T>(in))
                return found;
        return pomutest::openDialogIn<T>(dialogLayer);
    }
    /// Waits until a dialog of the class shows (in front of the node or on the dialog node).
    template <typename T> T* waitShown(engine::Node* in = nullptr)
    {
        T* found = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (found = shown<T>(in)) != nullptr && found->isTapable(); }))
            << typeid(T).name();
        return found;
    }
    /// The open message dialog, or null.
    [[nodiscard]] CommonDialog* message() const { return shown<CommonDialog>(); }
    /// Closes the open message dialog and waits for it to go; false when none shows.
    bool closeMessage();
    /// The text of the first label under a part, searching the part's children at any depth; empty without.
    [[nodiscard]] static std::string anyLabel(AnimationPlayer* player, const std::string& part);
    /// Whether the part's button is enabled (false for a missing part).
    [[nodiscard]] static bool enabled(AnimationPlayer* player, const std::string& part);
    /// Lets the list lay its rows out and taps a row's button.
    static void tapRow(ListLayer* list, ssize_t idx, const std::string& button);
    /// The row player of a shown row, or null.
    [[nodiscard]] static AnimationPlayer* rowPlayer(ListLayer* list, ssize_t idx);
    /// The name shown in a row (the "userName" box of "systemfont_name"); empty without.
    [[nodiscard]] static std::string rowName(ListLayer* list, ssize_t idx);
    /// The text a read-only name box hung on a part shows; empty without one.
    [[nodiscard]] static std::string boxText(AnimationPlayer* player, const std::string& part);
    /// How many requests reached the path.
    [[nodiscard]] size_t sent(const std::string& path) const { return server.requestCount(path); }
};

} // namespace dialogtest

#pragma once
// A frame for the reward, gift and login-bonus dialogs: the collection frame (local game server, the
// dialog node, lenient animations) plus the gift list's file with the icon cells its dialogs draw, and the
// names of the currency events the dialogs raise.

#include "Dialog/DialogTestBase.h"

#include "engine/testing/EngineTesting.h"

#include <string>
#include <vector>

namespace dialogtest {

/// The currency and gift events these dialogs raise, in the order a capture lists them.
std::vector<std::string> giftEventNames();
/// A player summary as ranking replies carry it: the id, the name "name <id>", picture 1, and the extra
/// members (written with their leading comma).
[[nodiscard]] std::string playerSummaryJson(const std::string& playerId, const std::string& extra = "");
/// The parts of a list panel: the parts plus "anc_list_item" and a "scroll_area" of 580 x 1000.
[[nodiscard]] std::vector<pomutest::UiPart> withListPanel(std::vector<pomutest::UiPart> parts);

class GiftDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override;
    void TearDown() override;

    /// The names the capture recorded, in order.
    [[nodiscard]] static std::vector<std::string> names(const et::CustomEventCapture& capture);
    /// The cell a part shows from the icon map, empty for none (also when the part is hidden).
    [[nodiscard]] static std::string icon(AnimationPlayer* player, const std::string& part);
    /// The number of the number cell hung on a part's sprite (the null part "num"), -1 without one.
    [[nodiscard]] static int hungNumber(AnimationPlayer* player, const std::string& part);
    /// Whether a node of the name hangs on the part's sprite.
    [[nodiscard]] static bool hangs(AnimationPlayer* player, const std::string& part, const std::string& name);
    /// Whether any sprite hangs on the part's sprite.
    [[nodiscard]] static bool hangsSprite(AnimationPlayer* player, const std::string& part);
    /// Puts a medal's frame into the sprite-frame cache.
    void loadMedalFrame(int titleId);
    /// Loads English texts of these keys (`KEY = "text";` lines) for the test; they go at its end.
    void useTexts(const std::vector<std::pair<std::string, std::string>>& texts);
    /// The text of the first edit box hung on a part, empty without one.
    [[nodiscard]] static std::string editText(AnimationPlayer* player, const std::string& part);

  private:
    std::vector<std::string> _medalFrames;
    bool _texts = false;
};

} // namespace dialogtest

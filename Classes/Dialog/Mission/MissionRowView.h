#pragma once
// What the rows of the mission lists and the daily mission share: the reward's gift cell, the mission text on
// two lines with its achievement count below, and the parts that tell a row's state.

#include <string>

class AnimationPlayer;

class MissionRowView
{
  public:
    /// The states of a row, as its parts show them.
    enum class EState {
        /// Received while the list is open.
        RECEIVED_NOW,
        /// Received before the list opened.
        RECEIVED_EARLIER,
        /// Achieved and not yet received: its get button shows.
        CLAIMABLE,
        /// Not achieved before its event ended.
        FAILED,
        /// Not achieved (or no progress) while it can still be.
        OPEN
    };

    /// The gift of the reward: a character (801) in its own gift part when `characterPart`, else everything in
    /// "layout_set_gift_set_gift_3"; the other part hidden.
    static void showGift(AnimationPlayer* row, int commodityId, int amount, int paramId, bool characterPart);
    /// The text wrapped to the width of "ui_dummy_systemfont_1" on "ui_systemfont_1" and "ui_systemfont_2", and
    /// "LS_TEXT_FORMAT_ACHIEVEMENT" of the count shown and the target on "ui_systemfont_3", at the size (points).
    static void showTexts(AnimationPlayer* row, const std::string& text, int shownCount, int count, float fontSize);
    /// The get button, badge, effect, cover and the none, done and failed pictures of the state; parts a state
    /// leaves as the animation shows them are not touched.
    static void showState(AnimationPlayer* row, EState state);
};

#pragma once
// The board's floating score pop-ups: one player of "ef_puzzle_num" whose digit
// parts take cells of "eff_del_num" for the score, bonus and combo forms, moved
// inwards when the piece stands in an outermost column. Main thread only.

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <functional>
#include <string>

class AnimationPlayer;

class ScoreNumberSpriteCell : public engine::Node {
public:
    using Callback = std::function<void(ScoreNumberSpriteCell*)>;

    static constexpr const char* DATA_KEY = "ef_puzzle_num";

    /// A pop-up over its own player of the file "ef_puzzle_num"; null when the file is not loaded.
    static ScoreNumberSpriteCell* create();
    ~ScoreNumberSpriteCell() override;

    /// Plays the pop-up of a type (0, 2, 4, 8, 9) for a score; the callback gets the cell when it ends,
    /// at once for an unknown type or a missing animation.
    void playScore(int type, int score, Callback callback);
    void playScore(int type, int score, int groupSize, Callback callback);
    void playPomukoroBonus(int n);
    /// Rewrites the digits of the Pomu bonus being shown.
    void modifyPomukoroBonus(int n);
    void playDrumBonus(int n);
    void playComboBonus(int n);

    /// |x| of the outermost columns (the board's largest piece x); until set, pop-ups never shift.
    static void setEdgeBound(float bound);
    /// The row of the group-size table (1..7).
    [[nodiscard]] static int groupRow(int groupSize);
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _player.get(); }
    [[nodiscard]] float getShift() const { return _shift; }

protected:
    ScoreNumberSpriteCell() = default;

private:
    // Shows n digit by digit in the 2-digit parts of the bonus forms.
    void writeBonusDigits(int n, const std::string& digitCell, int maxPositions);
    // Moves the pop-up inwards at the outermost columns; the shift is remembered and undone next time.
    void adjustPosX(int digits, float leftShift, float rightShift);
    void runCallback();

    engine::RefPtr<AnimationPlayer> _player;
    Callback _callback;
    int _type = 0;
    float _shift = 0;
    std::string _bonusDigitCell;
};

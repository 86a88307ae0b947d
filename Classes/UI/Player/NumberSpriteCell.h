#pragma once
// Digits shown through the cells of parts an animation already has, with a
// counting effect towards a target. Part names come from two printf formats of
// (digit count, position) or (position, digit count). Main thread only.

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <string>

class AnimationPlayer;

class NumberSpriteCell : public engine::Node {
public:
    /// A cell over a player (paused at frame 0; added as a child when it has no parent); null without one.
    static NumberSpriteCell* createWithFormat(AnimationPlayer* player, const std::string& frontFormat,
                                              const std::string& backFormat);
    ~NumberSpriteCell() override;

    /// Shows n at once and stops any counting.
    void setNumber(int n);
    /// Counts the shown number towards n, one step per frame.
    void setCountNumber(int n);
    /// Also shows or hides the player.
    void setVisible(bool visible) override;
    /// Resumes the player at frame 0.
    void animeResume();
    void releaseAllShaderProgramState();

    /// Row of the cell table (0..7): cell map and digit prefixes.
    void setCellTableRow(int row) { _row = row; }
    /// 0: formats take (digit count, position); 1: (position, digit count).
    void setFormatOrder(int order) { _order = order; }
    void setMinDigits(int digits) { _minDigits = digits < 1 ? 1 : digits; }
    [[nodiscard]] int getTargetNumber() const { return _target; }
    [[nodiscard]] int getShownNumber() const { return _shown; }
    [[nodiscard]] bool isCounting() const { return _counting; }
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _digits; }
    /// Hangs the cell on its own player as the named child: the player then owns the cell and the
    /// cell stops holding the player, so the two never keep each other alive.
    void addToOwnPlayer(const std::string& name);

    /// The per-frame counting step for a remaining difference.
    [[nodiscard]] static int countStep(int difference);

    void update(float dt) override;

protected:
    NumberSpriteCell() = default;

private:
    void display(int n);
    [[nodiscard]] std::string partName(const std::string& format, int count, int position) const;

    // The player drawn on; held unless the cell hangs on it (addToOwnPlayer).
    AnimationPlayer* _digits = nullptr;
    engine::RefPtr<AnimationPlayer> _player;
    engine::RefPtr<AnimationPlayer> _minusPlayer;
    int _row = 0;
    int _order = 0;
    std::string _frontFormat;
    std::string _backFormat;
    int _target = 0;
    int _shown = 0;
    int _minDigits = 1;
    bool _counting = false;
};

#pragma once
// A bar that fills smoothly: the bar cell clipped by a mask cell whose X scale is
// the shown value (0..1), filling from the left, or from the right when inverted.
// Main thread only.

#include "engine/ClippingNode.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>

class GaugeSprite : public engine::Node {
public:
    using ValueCallback = std::function<void(float)>;

    /// A gauge from two cells of one cell map of a loaded file; null when either is missing.
    static GaugeSprite* createWithCell(const std::string& dataKey, const std::string& cellMap,
                                       const std::string& barCell, const std::string& maskCell);

    /// Fills from the right instead of the left.
    void setInverted(bool inverted);
    [[nodiscard]] bool isInverted() const { return _inverted; }
    /// Shows a value (clamped to 0..1) at once, as target and display.
    void setGauge(float value);
    /// setGauge(percent / 100).
    void setPercent(float percent);
    /// Changes only the shown value.
    void setDisplayGauge(float value);
    /// Moves the shown value towards target by speed per frame; onStep gets each new value, onEnd the
    /// final one once.
    void setGauge(float target, float speed, ValueCallback onEnd, ValueCallback onStep = nullptr);

    [[nodiscard]] float getTarget() const { return _target; }
    [[nodiscard]] float getDisplay() const { return _display; }
    [[nodiscard]] engine::Sprite* getMask() const { return _mask; }
    [[nodiscard]] engine::Sprite* getBar() const { return _bar; }
    [[nodiscard]] engine::ClippingNode* getClip() const { return _clip; }

    void update(float dt) override;

protected:
    GaugeSprite() = default;

private:
    void apply();

    engine::ClippingNode* _clip = nullptr;
    engine::Sprite* _mask = nullptr;
    engine::Sprite* _bar = nullptr;
    bool _inverted = false;
    float _target = 0;
    float _display = 0;
    float _step = 0;
    ValueCallback _onEnd;
    ValueCallback _onStep;
};

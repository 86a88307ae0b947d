#pragma once
// A small tap animation where each finger lands, at z 400 of the scene layer
// (above the dialog layer). The same layer is the global input lock: while
// input is disabled it claims and swallows every touch before anything below
// sees it. Main thread only.

#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

#include <array>

class AnimationPlayer;

class TouchEffectLayer : public engine::Layer
{
  public:
    static constexpr int PLAYER_COUNT = 5;
    static constexpr const char* SSBP_PATH = "ui/ui_tap_effect.ssbp";

    /// A new layer; null when init fails.
    static TouchEffectLayer* create();
    ~TouchEffectLayer() override;

    /// Starts the next effect player at the touch; always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    /// Off: no effect is shown and the layer claims nothing.
    void setEffectEnabled(bool enabled);
    /// Shows or hides the whole layer.
    void setEffectVisible(bool visible);
    /// Input off: every touch is swallowed here, so nothing below receives it.
    void setEnabled(bool enabled);
    void playEndCallback(AnimationPlayer* player);

    [[nodiscard]] AnimationPlayer* getEffectPlayer(int index) const;
    [[nodiscard]] int getNextIndex() const { return _nextIndex; }
    [[nodiscard]] engine::EventListenerTouchOneByOne* getTouchListener() const { return _listener.get(); }

  protected:
    TouchEffectLayer() = default;
    bool init() override;

  private:
    std::array<AnimationPlayer*, PLAYER_COUNT> _players{};
    int _nextIndex = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};

#pragma once
// The small currency header: my rubies with their "+" button. It listens to
// the event bus for ruby changes and gains and updates every frame. Main
// thread only.

#include "Core/EventManager.h"
#include "engine/Layer.h"

#include <cstdint>
#include <functional>
#include <string>

class AnimationPlayer;
class NumberSpriteCell;

class MapHeaderMiniUI : public engine::Layer
{
  public:
    /// Most rubies and coins shown.
    static constexpr int RUBY_SHOWN_MAX = 9999;
    static constexpr int COIN_SHOWN_MAX = 99999999;
    /// The timers show minutes x 100 + seconds, at most this.
    static constexpr int TIME_SHOWN_MAX = 5959;

    /// A header with its own player at the top of the screen; null when init fails.
    static MapHeaderMiniUI* create();

    /// Builds the header on a player (its own, or one the window already shows).
    virtual bool initWithPlayer(AnimationPlayer* player);
    /// "menu_header/menu_header_ruby".
    [[nodiscard]] virtual std::string getMotionName() { return "menu_header/menu_header_ruby"; }

    /// Counts the shown rubies towards n.
    void setRubyCountNumber(int n);
    /// My rubies, owned minus reserved, at most 9999.
    [[nodiscard]] static int getMyRuby();
    /// minutes x 100 + seconds of a duration in seconds, or the cap when that is smaller.
    [[nodiscard]] static int convertTimeForMapHeader(int64_t seconds, int cap);
    /// Plays "anm_add_currency/" + name of "ui_menu_giftlist" on the node; the callback runs at its end.
    void playGetAnime(engine::Node* node, const std::string& name, const std::function<void()>& callback);
    /// Whether the "+" buttons dispatch their events.
    void setPlusEnabled(bool enabled) { _plusEnabled = enabled; }
    [[nodiscard]] bool isPlusEnabled() const { return _plusEnabled; }
    [[nodiscard]] AnimationPlayer* getPlayer() const { return _player; }
    [[nodiscard]] NumberSpriteCell* getRubyCell() const { return _rubyCell; }

    void update(float dt) override;

  protected:
    MapHeaderMiniUI() = default;
    bool init() override;
    /// Puts a count cell (style 3) into a null part; null when the part is missing.
    NumberSpriteCell* makeCountCell(const std::string& part, int value, float scale);
    /// Makes a "+" button that dispatches the event while the "+" flag is set.
    void makePlusButton(const std::string& part, const std::string& event);

    AnimationPlayer* _player = nullptr;
    NumberSpriteCell* _rubyCell = nullptr;
    bool _plusEnabled = true;
    EventManager _eventManager;
};

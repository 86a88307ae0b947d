#pragma once
// A scroll bar beside an engine scroll view: a nine-slice bar, optionally on a
// track, sized to the share of the content in view and placed by the offset;
// it can fade out a moment after a drag ends. Main thread only.

#include "engine/Node.h"

namespace engine::ui {
class ScrollView;
class Scale9Sprite;
} // namespace engine::ui

class ScrollBarView : public engine::Node
{
  public:
    /// 1 vertical bar, 2 vertical bar on a track, 3 horizontal bar, 4 horizontal bar on a track.
    enum BarType : int {
        BAR_VERTICAL = 1,
        BAR_VERTICAL_TRACK = 2,
        BAR_HORIZONTAL = 3,
        BAR_HORIZONTAL_TRACK = 4
    };
    /// Tag and local z of the bar beside its view.
    static constexpr int BAR_TAG = 1000;
    static constexpr const char* SHEET = "ui_scroll.plist";

    /// A bar beside the view, added to the view's parent; null when the view is null or the sheet is missing.
    static ScrollBarView* createWithView(engine::ui::ScrollView* view, int type);
    bool initWithView(engine::ui::ScrollView* view, int type);

    /// Follows the view after a scroll: fades, length and place.
    void refresh();
    void setBarFade(bool fade) { _fade = fade; }
    /// Seconds after a drag before the bar fades out.
    void setBarFadeDelayTime(float seconds) { _fadeDelay = seconds; }
    void setBarOpacity(uint8_t opacity);
    [[nodiscard]] bool getDisplayBar() const { return _displayBar; }
    void setDisplayBar(bool shown) { _displayBar = shown; }

    [[nodiscard]] engine::ui::Scale9Sprite* getBar() const { return _bar; }
    [[nodiscard]] engine::ui::Scale9Sprite* getTrack() const { return _track; }
    [[nodiscard]] float getBarLength() const { return _barLength; }

  protected:
    ScrollBarView() = default;

  private:
    [[nodiscard]] bool isVertical() const { return _type == BAR_VERTICAL || _type == BAR_VERTICAL_TRACK; }
    [[nodiscard]] float viewLength() const;
    [[nodiscard]] float contentLength() const;
    void resizeBar();
    void placeBar();
    void fadeIn();
    void fadeOut();

    int _type = BAR_VERTICAL;
    engine::ui::ScrollView* _view = nullptr;
    float _viewLength = 0;
    float _contentLength = 0;
    float _barLength = 0;
    engine::ui::Scale9Sprite* _bar = nullptr;
    engine::ui::Scale9Sprite* _track = nullptr;
    bool _fade = false;
    float _fadeDelay = 0.3f;
    bool _displayBar = true;
};

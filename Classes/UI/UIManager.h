#pragma once
// Screen helpers shared by every screen: positions relative to the visible area
// for any device shape, moving an animation's edge bars to the screen edges, and
// the text colour table. Created on first use, never destroyed. Main thread only.

#include "Game/Pomu/PomuBase.h"
#include "engine/Types.h"

#include <string>

namespace engine {
class Node;
}
class AnimationPlayer;

class UIManager
{
  public:
    static UIManager* getInstance();

    /// The device frame in design units (frame size x design width / frame width).
    [[nodiscard]] engine::Size getDisplayWindowSize() const;
    /// That size centred on the design layout.
    [[nodiscard]] engine::Rect getDisplayRect() const;
    /// x = visible width / 2 + dx, y = top (bottom) of the display rectangle + dy, in points.
    void setPositionTopCenter(engine::Node* node, float dx, float dy) const;
    void setPositionBottomCenter(engine::Node* node, float dx, float dy) const;
    /// The visible rectangle's centre; setCenterBottom keeps its x at the visible origin's y.
    void setCenter(engine::Node* node) const;
    void setCenterBottom(engine::Node* node) const;
    [[nodiscard]] engine::Vec2 getCenter() const;
    [[nodiscard]] float getCenterX() const;
    [[nodiscard]] float getCenterY() const;
    /// Half the design height above and below the centre.
    [[nodiscard]] float getTopY() const { return 667.0f; }
    [[nodiscard]] float getBottomY() const { return -667.0f; }
    void setTop(engine::Node* node) const;
    /// How far the display's top-right corner lies beyond the design size (computed once).
    [[nodiscard]] engine::Vec2 getTopPartGap();
    /// Moves a part by the top gap (or by the display rectangle's origin) through its move offset.
    void adjustPositionTop(AnimationPlayer* player, const std::string& part);
    void adjustPositionBottom(AnimationPlayer* player, const std::string& part);
    /// Forgets the gaps computed so far (the frame size changed: tests).
    void resetCachedGaps()
    {
        _topGapKnown = false;
        _bottomKnown = false;
    }

    // Feature displays several screens share.
    /// The festival score-up bonus: the point marker or the full effect, the current stage's parts, its
    /// time and the gauge of points / the maximum. Nothing for a null player.
    static void setScoreupBonusGauge(AnimationPlayer* player, int points, bool active);
    /// Shows the remaining score-up bonus time of the points on the player as minutes x 100 + seconds.
    static void setTimeCell(AnimationPlayer* player, int points);
    /// Puts the "ui_gifticon" cell of a gardening material into the part; false for an unknown material.
    static bool changeGardeningMaterialIcon(AnimationPlayer* player, const std::string& part, int material);
    /// Shows the companion formation part of the character's formation number (1 when it has none) and
    /// returns that part's nested player.
    static AnimationPlayer* getOtomoFormationPlayer(AnimationPlayer* player, int pomuId);
    /// The animation types of the three companion positions of a formation index (formation id - 1, 0..3;
    /// any other index counts as 0), for setting, stopping, selecting, hiding and waiting.
    static void getPomuSetAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                    PomuBase::EAnimeType& c);
    static void getPomuStopAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                     PomuBase::EAnimeType& c);
    static void getPomuSelectedAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                         PomuBase::EAnimeType& c);
    static void getPomuInbisibleAnimeType(int formationIndex, PomuBase::EAnimeType& a,
                                          PomuBase::EAnimeType& b, PomuBase::EAnimeType& c);
    static void getPomuWaitAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                     PomuBase::EAnimeType& c);

    /// Text colour by index (0..5); black for any other.
    [[nodiscard]] static engine::Color3B getColor(int index);

  private:
    UIManager() = default;
    bool _topGapKnown = false;
    engine::Vec2 _topGap;
    bool _bottomKnown = false;
    engine::Vec2 _bottomOrigin;
};

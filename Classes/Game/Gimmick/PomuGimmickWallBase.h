#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Base of the walls standing on the sides between two cells. Walls never leave the cells' wall maps; each
/// draws the joint piece that matches the walls next to it.
class PomuGimmickWallBase : public PomuGimmick
{
  public:
    /// Joint variants of a wall's picture.
    enum EJoint : int { JOINT_NONE, CENTER, L_ALL, L_BACK, L_SIDE, L_CENTER, R_ALL, R_SIDE, R_BACK, R_CENTER };

    /// Whether the wall still stops pieces; a spent wall stays in the cells' maps and answers false.
    [[nodiscard]] virtual bool isValidWall() const { return false; }
    /// Stores the wall type of the stage's wall row (its meaning depends on the kind).
    virtual void setWallType(int type) { _wallType = type; }
    [[nodiscard]] int getWallType() const { return _wallType; }
    /// Resting animation of the wall.
    virtual void playDefaultWallAnime();
    /// The board's update after a move; returns whether the wall is up afterwards. fn runs once.
    virtual bool changeWallType(std::function<void()> fn);

    /// Joint variant from the wall's side and the walls around its cell.
    [[nodiscard]] EJoint getJoint() const;
    /// Variant name without prefix ("center", "l_all" ... "r_center"); empty for no variant.
    [[nodiscard]] static const char* jointName(EJoint joint);

    void clearCell() override;
    [[nodiscard]] engine::Vec2 calcPosition() const override;

    PomuGimmickWallBase() = default;

  protected:
    /// Resting look of a wall that can be lowered: up, or lowered (the down motion the first time only).
    void playRestingWallAnime(bool valid);

    int _wallType = 0;
    bool _loweredMotionPlayed = false;
};

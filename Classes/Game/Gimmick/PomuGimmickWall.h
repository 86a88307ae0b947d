#pragma once

#include "Game/Gimmick/PomuGimmickWallBase.h"

/// The plain wall (151): always up.
class PomuGimmickWall : public PomuGimmickWallBase
{
  public:
    [[nodiscard]] bool isValidWall() const override { return true; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// The protruding wall (152): up while its wall type is 0; the board toggles it after moves.
class PomuGimmickWallProtrude : public PomuGimmickWallBase
{
  public:
    [[nodiscard]] bool isValidWall() const override { return _wallType == 0; }
    void playDefaultWallAnime() override;
    bool changeWallType(std::function<void()> fn) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
};

/// The white wall (153): up only in the mission phases its wall type marks.
class PomuGimmickWallWhite : public PomuGimmickWallBase
{
  public:
    PomuGimmickWallWhite();

    /// Decimal digits of the type mark phases 1-3 (below 1000) or 1-4; a digit 1 raises the wall.
    void setWallType(int type) override;
    [[nodiscard]] bool isValidWall() const override;
    void playDefaultWallAnime() override;
    bool changeWallType(std::function<void()> fn) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    [[nodiscard]] bool isPhaseValid(int phase) const;

  private:
    bool _shownValid;
    bool _phases[4];
};

#pragma once

#include "Game/Gimmick/PomuGimmick.h"

/// Neriame (4401): sticky candy over a cell, drawn over its piece; deletable whether or not the cell holds
/// a piece.
class PomuGimmickNeriame : public PomuGimmick
{
  public:
    [[nodiscard]] bool isDeletable(const PomuCell*) const override { return true; }
    void changePartCell(EAnimeType) override { hideJellyCoverParts(); }
};

/// Creeping neriame (5270): neriame that the board lets grow into a neighbouring cell after a move, with
/// its creeping growth (type 56).
class PomuGimmickExtendNeriame : public PomuGimmick
{
  public:
    [[nodiscard]] bool isDeletable(const PomuCell*) const override { return true; }
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    void changePartCell(EAnimeType) override { hideJellyCoverParts(); }
};

/// Neriame bottle (4402): a hit breaks it and splashes neriame onto its own cell and its four cross
/// neighbours on its side of any wall.
class PomuGimmickNeriameBottle : public PomuGimmick
{
  public:
    void deleteGimmick(std::function<void()> fn, int delayFrames) override;

  protected:
    /// The neriame the bottle releases.
    [[nodiscard]] virtual GimmickId getNeriameId() const { return 4401; }
};

/// Creeping neriame bottle (5271): splashes creeping neriame (5270).
class PomuGimmickExtendNeriameBottle : public PomuGimmickNeriameBottle
{
  protected:
    [[nodiscard]] GimmickId getNeriameId() const override { return 5270; }
};

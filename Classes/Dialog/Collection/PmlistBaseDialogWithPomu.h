#pragma once
// A collection dialog about one character: it keeps the character's id and
// shows the character in its layout.

#include "Dialog/Collection/PmlistBaseDialog.h"

class PmlistBaseDialogWithPomu : public PmlistBaseDialog
{
  public:
    /// Collection animation the shown character plays, looped.
    static constexpr int POMU_WAIT_ANIME = 52;

    /// Keeps the id, builds the dialog and puts the character into the layout; false when the build fails.
    virtual bool initWithPomuId(int pomuId);
    [[nodiscard]] int getPomuId() const { return _pomuId; }
    /// The part of the main player whose nested player holds the dialog's layout.
    [[nodiscard]] virtual std::string getLayoutName() { return getMotionName(); }
    /// The layout's player, or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();

  protected:
    PmlistBaseDialogWithPomu() = default;

    int _pomuId = 0;
};

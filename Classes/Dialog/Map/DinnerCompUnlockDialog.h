#pragma once
// A dinner area can be unlocked now (challenge stars complete or three
// materials): the materials in the key slots, and the bridge button, which
// closes with 501 (stars) below three materials and 503 (materials) from three on.

#include "Dialog/Map/CompUnlockDialog.h"

class DinnerCompUnlockDialog : public CompUnlockDialog
{
  public:
    /// The dialog of a dinner area; null when init fails.
    static DinnerCompUnlockDialog* createWithMapId(int mapId);

  protected:
    DinnerCompUnlockDialog() = default;
    bool initWithMapId(int mapId) override;
};

#pragma once
// The unlock dialog of the first areas: the ways of MapUnlockDialog plus an
// unlock key for watching a video. A key that completes three closes this
// dialog through the complete-unlock dialog with that dialog's code.

#include "Dialog/Map/MapUnlockDialog.h"

class BeginnerMapUnlockDialog : public MapUnlockDialog
{
  public:
    static BeginnerMapUnlockDialog* createWithMapId(int mapId);
    void closed() override;
    /// Shows the rewarded video of an unlock key.
    void playVideo(int mapId);
    /// The video's end (0.5 s later): the key, the too-short notice or the error and then the key.
    void afterPlayVideo(bool ok, int mapId);

  protected:
    BeginnerMapUnlockDialog() = default;
    bool initWithMapId(int mapId) override;
    std::string getMotionName() override { return "dlg_maplock_beginner"; }
    /// Sends the granting movie bonus; on its reply redraws the keys and opens the complete dialog at three.
    void grantVideoKey(int mapId);
};

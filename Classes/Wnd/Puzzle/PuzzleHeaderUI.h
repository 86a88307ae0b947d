#pragma once

#include "engine/Node.h"

#include <vector>

/// The puzzle window's header: the state of each stage mission. The running header is the one created last;
/// pieces ask it whether their kind is still wanted and put their notices on it.
class PuzzleHeaderUI : public engine::Node
{
  public:
    /// Animation state of one mission.
    enum EMissionAnimeType : int { ACTIVE = 0, GET = 1, OK = 2, LOCK = 3, UNLOCK = 4 };

    /// A header for the missions of the play in progress; it becomes the running header.
    static PuzzleHeaderUI* create();
    ~PuzzleHeaderUI() override;

    /// The running header, or null when no puzzle window is open.
    [[nodiscard]] static PuzzleHeaderUI* getInstance() { return _instance; }

    [[nodiscard]] bool isMissionOK(int index) const;
    /// A valid mission index whose mission is not done.
    [[nodiscard]] bool isMissionOngoing(int index) const;
    /// The stage still has an open mission for that kind and character.
    [[nodiscard]] bool isMissionOngoing(int gimmickId, int pomuId) const;

  protected:
    bool init() override;

  private:
    /// One per mission of the stage rule, in mission order.
    std::vector<EMissionAnimeType> _missionAnimeTypes;
    static PuzzleHeaderUI* _instance;
};

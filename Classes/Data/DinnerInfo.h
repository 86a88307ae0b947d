#pragma once
// The dinner map's state as the map holder asks it: the highest unlocked dinner map.

class DinnerInfo {
public:
    /// The holder the game manager owns.
    static DinnerInfo* getInstance();
    virtual ~DinnerInfo();

    /// True when the dinner map's highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    void setUnlockedMapId(int mapId) { _unlockedMapId = mapId; }

private:
    int _unlockedMapId = 0;
};

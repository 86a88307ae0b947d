#pragma once
// The state of the play in progress: which kind of map it belongs to.

class GameData {
public:
    /// Map kinds of MapInfo::EMapType: 0 normal, 1 event, 2 festival, 3 dinner, 4 board game, 5 dojo, 6 craft.
    void setMapType(int mapType) { _mapType = mapType; }
    [[nodiscard]] int getMapType() const { return _mapType; }
    [[nodiscard]] bool isEventMap() const { return _mapType == 1; }
    [[nodiscard]] bool isFestMap() const { return _mapType == 2; }
    [[nodiscard]] bool isDinnerMap() const { return _mapType == 3; }
    [[nodiscard]] bool isSugorokuMap() const { return _mapType == 4; }

private:
    int _mapType = 0;
};

#pragma once
// The node of one part of a player: it takes the part's state each rendered frame,
// holds the part's cell and, for instance parts, the nested player as a child.

#include "engine/Sprite.h"
#include "engine/RefPtr.h"
#include "engine/anim/ProjectData.h"

#include <cstdint>

namespace ss {

class Player;

class CustomSprite : public engine::Sprite {
public:
    static CustomSprite* create();

    /// Applies a rendered state: position, rotation, scale, opacity (times the player's alpha, 0..255),
    /// size, pivot as anchor, visibility, and the cell drawn from a texture (no cell or texture: no image).
    virtual void applyState(const PartState& state, int alpha, const Cell* cell, engine::Texture2D* texture);
    /// The cell shown, or null.
    [[nodiscard]] const Cell* getShownCell() const { return _shownCell; }

    /// Whether the part draws an image of its own this frame.
    [[nodiscard]] bool hasImage() const { return _shownCell != nullptr; }

    /// The nested player of the part, or null; it is a child of this sprite.
    [[nodiscard]] Player* getInstancePlayer() const { return _instancePlayer.get(); }
    /// Makes a player the nested player (null drops it; the old one is removed).
    void setInstancePlayer(Player* player);
    /// Rises whenever any part sprite gets or loses a nested player.
    [[nodiscard]] static uint64_t getInstancePlayerChanges() { return s_instancePlayerChanges; }
    /// The owning player counts the changes of its parts (from outside as from its own frames).
    using engine::Node::countChangesIn;

    [[nodiscard]] int getPartIndex() const { return _partIndex; }
    void setPartIndex(int index) { _partIndex = index; }
    /// The player that owns this part (weak).
    [[nodiscard]] Player* getOwnerPlayer() const { return _owner; }
    void setOwnerPlayer(Player* owner) { _owner = owner; }

    ~CustomSprite() override;

protected:
    CustomSprite() = default;

    engine::RefPtr<Player> _instancePlayer;
    const Cell* _shownCell = nullptr;
    engine::Texture2D* _shownTexture = nullptr;
    Player* _owner = nullptr;
    int _partIndex = -1;

private:
    inline static uint64_t s_instancePlayerChanges = 0;
};

} // namespace ss

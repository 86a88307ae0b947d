#pragma once

#include "Game/Pomu/PomuBase.h"

#include "engine/RefPtr.h"
#include "engine/Sprite.h"

#include <vector>

/// The character piece: ordinary, Pomuling, special, combined special and item-target pieces, and the
/// image-only pictures of characters in lists and headers.
class Pomu : public PomuBase
{
  public:
    /// Data key of the shared character data file of loose character sprites.
    static const char* const CH_ALL_DATA_KEY;

    /// A board piece, owned by reference counting; null when initialisation fails.
    static Pomu* createWithVariables(GimmickId gimmickId, int pomuId);
    static Pomu* createWithPomuIdForImageOnly(int pomuId);
    static Pomu* createWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId);
    static Pomu* createWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId, bool shadowVisible);
    static Pomu* createWithSuperPomuIdForImageOnly(GimmickId gimmickId, int pomuId);
    static Pomu* createWithSuperPomuIdForImageOnly(GimmickId gimmickId);

    ~Pomu() override;

    void update(float dt) override;
    void clearCell() override;
    /// The delete before a slide to another cell: fn runs at the animation's end, the piece stays in its cell
    /// until the caller takes it off.
    void playDeleteAction(const std::function<void()>& fn, int frames) override;
    /// An image-only copy plays the delete animation after `frames` frames while the piece shows its new kind.
    void playDeleteNormalPomuAnime(int frames, std::function<void()> fn) override;
    void playPomuPushed() override;
    void playPomuUnselectable() override;
    [[nodiscard]] bool isDeletable(const PomuCell* cell) const override;
    [[nodiscard]] bool isMovable() const override;
    /// The animation of an active skill (by type and mode) after `delayFrames` frames; fn runs once when it
    /// ends, at once for a skill with no animation. Value: the frames of a move step where there is one.
    void playActiveSkillAnime(SkillType type, int mode, std::function<void()> fn, int delayFrames,
                              int value) override;
    void stopActiveSkillAnime() override;
    void deleteProc(int frames, bool flag) override;
    const std::string& getAnmName(EAnimeType type, int& loop) override;
    int playPomuAnimeCore(EAnimeType type, AnimationPlayer* player, const std::string& name, int loop,
                          int startFrame, int endFrame) override;
    void decrementCountOnDeleteFromCell() override;
    void setSsbpData(EAnimeType type) override;
    /// Picks the data keys of the main and effect players for the type.
    void chooseSsbpData(EAnimeType type);
    void changePartCell(EAnimeType type) override;
    [[nodiscard]] float getButtonSpriteOffsetY(EAnimeType type) const override;
    virtual bool initWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId, bool shadowVisible);
    virtual bool initWithSuperPomuIdForImageOnly(GimmickId gimmickId, int pomuId, bool shadowVisible);

    /// Delete animation with a main and an effect type, after `frames` frames.
    void deleteProc(int frames, EAnimeType mainType, EAnimeType effectType);
    void playPomuSurprised();
    void playStartEff(std::function<void()> fn);
    void playPmlistAnime(EAnimeType type, bool loop, PlayEndCallback fn);
    /// Turns into a random special piece of SUPER_POMU_IDS.
    void changeRandom(std::function<void()> fn);
    /// The release from a doughnut after `delayFrames` frames; fn once when the piece rests again.
    void playReleaseDounut(std::function<void()> fn, int delayFrames);
    /// The release from agar after `delayFrames` frames.
    void playReleaseAgar(int delayFrames);

    // Skill effects.
    /// The move step of a skill: type once while the main player moves to a board position in `frames`
    /// frames (0: the animation's own length); then the skill callback.
    void playActiveSkillMoveAnime(const engine::Vec2& position, EAnimeType type, int frames);
    /// Calls and empties the skill callback; nothing is pending afterwards.
    void doSkillCallback();
    /// A skill reaction (playActiveSkillAnime) is under way on the piece.
    [[nodiscard]] bool isActiveSkillPlaying() const { return _activeSkillPlaying; }
    /// An effect player at the main player's position, playing the animation for ever (loop) or once, after
    /// which it leaves its parent. The caller adds it. Null when it cannot be made.
    AnimationPlayer* makePlayer(const std::string& dataKey, const std::string& animation, bool loop);
    /// The score-up effect of the skill score-up character; a directional one faces the board's way.
    AnimationPlayer* makeScoreupPlayer(bool loop, bool directional);
    [[nodiscard]] engine::Node* getScoreUpEffect() const { return _scoreUpEffect; }
    /// The character id a running change applies at its swap point; -1 none.
    void setPendingPomuId(int pomuId) { _pendingPomuId = pomuId; }
    [[nodiscard]] int getPendingPomuId() const { return _pendingPomuId; }
    /// Shows the part "ch_glow".
    void playGlowPart();

    // Coins.
    /// The piece turns into `value` coins and leaves the board; fn when the coin animation ends.
    void changeCoin(int value, std::function<void()> fn);
    /// A coin gain of `value` shown beside the piece.
    void playGetCoin(int value);

    // Propeller Pomuling pieces.
    /// After `delayFrames` frames the piece takes off and flies to its cell in `frames` frames; fn on arrival.
    void playPropellerPomulingMoveAnime(std::function<void()> fn, int delayFrames, int frames);
    /// The flight: type once while moving to a board position in `frames` frames (0: the animation's length).
    void playPropellerPomulingMoveAnime(const engine::Vec2& position, EAnimeType type, int frames);
    /// Calls and empties the propeller callback; nothing is pending afterwards.
    void doPropellerPomulingCallback();

    // Loose character sprites for lists, dialogs and headers; null when the character data is missing.
    /// A cell of the cell map "ch_dummy" of CH_ALL_DATA_KEY drawn with the character's texture (pomu id 0's
    /// when the character has none).
    static engine::Sprite* makePomuSprite(const std::string& cellName, int pomuId);
    /// "ch_0000_r" facing right, else "ch_0000_l".
    static engine::Sprite* makePomuSpriteWithDirection(int pomuId, bool right);
    /// Facing right unless the board is turned around.
    static engine::Sprite* makePomuSprite(int pomuId);
    /// "ch_0000_r_glow", "ch_0000_l_glow" while the board is turned around.
    static engine::Sprite* makePomuGlowSprite(int pomuId);
    /// "ch_item_rainbow_0000_<facing>" placed at (-2, 15).
    static engine::Sprite* makeRainbowPomuPartSprite(int pomuId, const std::string& facing);

    /// Data key chosen for the main and the effect player by the last animation.
    [[nodiscard]] const std::string& getMainDataKey() const { return _mainDataKey; }
    [[nodiscard]] const std::string& getEffectDataKey() const { return _effectDataKey; }
    /// Character texture file of a pomu id ("ch/texture/ch_%04d.png", or the "_b" variant).
    [[nodiscard]] static std::string getTexturePath(int pomuId, bool alternative);

  protected:
    /// The part names the cells of one animation type go to.
    struct PartNames {
        std::string item = "ch_item_dummy";
        std::string character = "ch_dummy";
        std::string glow = "ch_dummy_r_glow";
        std::string glowAdd = "ch_glow_dummy_add";
        std::string rainbow = "ch_item_rainbow_dummy_r";
    };

    Pomu() = default;
    /// Puts a character's texture on the main player's cell map "ch_dummy" (the "_b" variant when asked).
    void setCharacterTexture(int pomuId, bool alternative);
    /// "r" or "l": the facing the cells of the type show.
    [[nodiscard]] std::string facingLetter(EAnimeType type) const;
    /// The cells of a kind on the parts, with or without the glow, on the character or the item part.
    void setKindCells(const PartNames& parts, const std::string& facing, bool glow, bool onItemPart, GimmickId kind);
    [[nodiscard]] bool underBlockingGimmick() const;
    [[nodiscard]] bool facingForNames() const;
    /// Keeps the score-up effect on the character part of the current frame.
    void followScoreUpEffect();
    /// The step of a skill animation once its delay has passed.
    void playActiveSkillStep(SkillType type, int mode, int value);
    /// The main player's end runs the skill callback, while the reaction is still the piece's current one.
    void setSkillEnd();
    /// The reaction a later step belongs to is still under way: no newer reaction or deletion took its place.
    [[nodiscard]] bool isCurrentSkillReaction(int reaction) const
    {
        return _activeSkillPlaying && reaction == _skillReaction;
    }
    /// A new looping score-up effect, directional, in place of the old one.
    void replaceScoreUpEffect(bool directional);
    /// Plays an animation of any data on the main player once, ending after the fixed wait without it.
    void playOnMainOnce(const std::string& name);
    /// Moves the main player to a board position over frames (0: the current animation's length), then fn.
    void moveMainPlayer(const engine::Vec2& position, int frames, std::function<void()> fn);

    std::function<void()> _skillCallback;
    bool _activeSkillPlaying = false;
    // Counts the reactions begun and stopped, so a delayed step of an older one knows it is stale.
    int _skillReaction = 0;
    std::function<void()> _propellerCallback;
    std::string _mainDataKey;
    std::string _effectDataKey;
    bool _imageOnly = false;
    // Character textures this piece has looked up (a miss as null): every animation change puts the texture
    // back on its cells, and a lookup goes to the file system when the picture is not loaded.
    struct CharacterTexture {
        int pomuId;
        bool alternative;
        engine::RefPtr<engine::Texture2D> texture;
    };
    std::vector<CharacterTexture> _characterTextures;
};

#pragma once
// The game's animation player: the platform player plus label stretches, buttons
// and the touch menu, sliders, texts, numbers, badges, gauges, nodes in parts,
// part offsets, colours and cell swaps. Part names are names in the current
// animation; a missing part makes an operation do nothing and return null.
// Main thread only.

#include "Core/AudioManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "engine/anim/Player.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SS5Menu;
class NumberSprite;

class AnimationPlayer : public ss::Player {
public:
    using ss::Player::play;
    using TapCallback = AnimationPartSprite::SpriteCallback;

    /// A player bound to a data key ("" for none yet); null only when allocation fails.
    static AnimationPlayer* create(const std::string& dataKey = "");
    ~AnimationPlayer() override;

    // --- sliders and the button sound (virtual, in this order, after the node's own) ---
    /// Knob offset of the slider built on this player, in pixels.
    virtual float getSliderValue() { return _sliderValue; }
    virtual void setSliderValue(float value) { _sliderValue = value; }
    /// Sound effect of buttons whose nested player is this player; 0 silences them.
    virtual AudioManager::SE getButtonSe() { return _buttonSe; }
    virtual void setButtonSe(AudioManager::SE se) { _buttonSe = se; }

    // --- buttons ---
    /// Makes a part a button in this player's menu (created by the first call with that swallowing).
    AnimationPartSprite* makeButton(const std::string& part, TapCallback onTap, bool swallowTouches = true,
                                    bool oneShot = false, TapCallback onSelect = nullptr,
                                    TapCallback onUnselect = nullptr);
    /// Removes the menu and forgets it.
    void removeButtonAll();
    /// Drops every button but the selected one. clearButtonForce drops all and the selection; a touch that is
    /// down goes on with a button made again under it.
    void clearButton();
    void clearButtonForce();
    [[nodiscard]] SS5Menu* getMenu() const { return _menu.get(); }
    [[nodiscard]] AnimationPartSprite* getButton(const std::string& part);
    /// Enables or disables a button; its look becomes "normal" or "disable".
    AnimationPartSprite* enabledButton(const std::string& part, bool enabled);
    /// As enabledButton, then also pauses its nested player on that look and shows it at once.
    AnimationPartSprite* enabledButtonForce(const std::string& part, bool enabled);
    void setButtonFrame(const std::string& part, int frame);
    void setButtonFrameWithLabelName(const std::string& part, const std::string& label);
    /// Whether a tap of the button also dispatches "event_ButtonTapCallback".
    void enabledButtonTapEvent(const std::string& part, bool on);
    /// On a button's own player: shows the cell in "_hit_area", "normal", "tap" and "disable".
    void setButtonCell(const std::string& cellMap, const std::string& cell);
    /// Two buttons showing one bool: tapping onPart reports false, offPart true.
    void makeCheckButton(const std::string& onPart, const std::string& offPart, bool value,
                         std::function<void(bool)> onChange, bool swallowTouches = true, bool oneShot = false);
    /// Shows onPart when value is true, else offPart, without calling back.
    void checkButton(const std::string& onPart, const std::string& offPart, bool value);
    /// A slider on a part's nested player: the knob moves 0..width pixels; onChange(value 0..1, moving).
    /// Width 0 takes the X scale of the nested "_hit_area".
    void makeSlider(const std::string& part, const std::string& knobPart, float width, float value,
                    std::function<void(float, bool)> onChange);
    void makeSlider(const std::string& part, float value, std::function<void(float, bool)> onChange);

    // --- label playback ---
    /// Plays a stretch between two labels (or frames) of an animation, loop passes (0 endless);
    /// unknown animations or missing labels leave the player unchanged. True when it plays. On the
    /// nested player of an instance part, a stretch that is not independent follows the parent's
    /// frame; an independent one runs on its own time.
    bool play(const std::string& animation, const std::string& startLabel, const std::string& endLabel, int loop = 1,
              bool independent = false, bool reverse = false);
    bool play(const std::string& startLabel, const std::string& endLabel, int loop = 1, bool independent = false,
              bool reverse = false);
    bool play(const std::string& animation, int startFrame, int endFrame, int loop, bool independent = false,
              bool reverse = false);
    bool play(int startFrame, int endFrame, int loop, bool independent = false, bool reverse = false);
    /// Replays the current animation whole from frame 0 with this loop count.
    bool play(int loop);

    void animePause() { ss::Player::animePause(); }
    void animeResume() { ss::Player::animeResume(); }
    /// Pauses showing a frame (or a label's frame) at once.
    void animePause(int frame);
    void animePause(const std::string& label);
    /// Shows a frame (or a label's frame) and continues from it.
    void animeResume(int frame);
    void animeResume(const std::string& label);
    /// The same for this player and the nested player of every part that has one.
    void animePauseAllPlayer(int frame);
    void animeResumeAllPlayer(int frame);
    /// The next updates count this many frames down and play nothing.
    void setWaitFrameNum(float frames) { _waitFrame = frames; }
    [[nodiscard]] float getWaitFrameNum() const { return _waitFrame; }
    /// Runs the play-end callback now, when set.
    void forcedEndCallback();
    [[nodiscard]] bool isPlayable(const std::string& animation) const;
    [[nodiscard]] bool isAnimeExist(const std::string& animation) const;
    [[nodiscard]] bool isAnimeExist(const std::string& pack, const std::string& animation) const;

    // --- nested players ---
    /// The part's nested player, made (same data key, child of the part's sprite) when missing.
    AnimationPlayer* playerOfPart(const std::string& part);
    AnimationPlayer* playInstanceAnime(const std::string& part, int loop);
    AnimationPlayer* playInstanceAnime(const std::string& part, int startFrame, int endFrame, int loop);
    AnimationPlayer* playInstanceAnime(const std::string& part, const std::string& startLabel,
                                       const std::string& endLabel, int loop);
    AnimationPlayer* playInstanceAnime(const std::string& part, const std::string& animation, int startFrame,
                                       int endFrame, int loop, bool independent, bool reverse);
    AnimationPlayer* pauseInstanceAnime(const std::string& part);
    AnimationPlayer* pauseInstanceAnime(const std::string& part, int frame);
    AnimationPlayer* pauseInstanceAnime(const std::string& part, const std::string& label);
    AnimationPlayer* resumeInstanceAnime(const std::string& part);
    AnimationPlayer* resumeInstanceAnime(const std::string& part, int frame);
    AnimationPlayer* resumeInstanceAnime(const std::string& part, const std::string& label);
    AnimationPlayer* setInstanceAnimeUserDataCallback(const std::string& part, UserDataCallback callback);
    AnimationPlayer* setInstanceAnimePlayEndCallback(const std::string& part, PlayEndCallback callback);
    /// Alpha 0..255 of the nested player.
    AnimationPlayer* setInstanceAnimeAlpha(const std::string& part, int alpha);
    AnimationPlayer* setInstanceAnimeColor(const std::string& part, int r, int g, int b);

    // --- nodes, cells and colours in parts ---
    /// Adds a node to the part's sprite at z (and with a name when not empty); it fades with the part.
    void addChildNode(const std::string& part, engine::Node* node, int z);
    void addChildNodeByName(const std::string& part, engine::Node* node, int z, const std::string& name);
    void removeAllChildNode(const std::string& part);
    void removeChildNodeByName(const std::string& part, const std::string& name);
    /// Empties the part's own image and returns its sprite, the place to hang a node.
    AnimationPartSprite* getNullPartSprite(const std::string& part);
    void changeNullPart(const std::string& part);
    /// The sprite of the root part, or null.
    [[nodiscard]] AnimationPartSprite* getRootCustomSprite() const;
    [[nodiscard]] AnimationPartSprite* spriteOfPart(const std::string& part);
    /// Offset (pixels) added to the part's position on every rendered frame.
    void movePart(const std::string& part, float x, float y);
    void movePart(const std::string& part, const engine::Vec2& offset);
    void movePart(int partIndex, float x, float y);
    void movePartClear(const std::string& part);
    /// Colour 0..255 per channel multiplied into the part's own.
    void setPartColor(const std::string& part, int r, int g, int b);
    void setPartColorClear(const std::string& part);
    /// Drops every visibility (cell) override of this player.
    void resetPartVisible() { ss::Player::resetPartVisible(); }
    void resetPartCell();
    /// This player's cell override of a part: -1 own, -2 no image, else a cell index.
    [[nodiscard]] int getCellOverride(int partIndex) const;

    /// A cell of a loaded file: the texture it is drawn from (null when the image is missing) and its
    /// rectangle in pixels from the image's top-left.
    struct CellRef {
        const ss::Cell* cell = nullptr;
        engine::Texture2D* texture = nullptr;
        engine::Rect rect;
    };
    /// Cell-map image path -> texture drawn instead of the file's own.
    using CellMapTextureTable = std::map<std::string, engine::RefPtr<engine::Texture2D>>;

    /// A sprite showing one cell of the file loaded under the data key; null when file or cell is missing.
    /// The flag is kept for callers and changes nothing here.
    static engine::Sprite* createSprite(const std::string& dataKey, const std::string& cellMap,
                                        const std::string& cell, bool flag = false);
    /// The same from this player's own file.
    engine::Sprite* createSpriteWithCell(const std::string& cellMap, const std::string& cell);
    /// Turns an existing sprite into such a cell sprite; false when file or cell is missing.
    static bool initSpriteWithCell(engine::Sprite* sprite, const std::string& dataKey, const std::string& cellMap,
                                   const std::string& cell, bool flag = false);
    [[nodiscard]] static std::optional<CellRef> getCellRef(const std::string& dataKey, const std::string& cellMap,
                                                           const std::string& cell);
    /// Draws the named cell map of this player from a texture; an unknown name changes nothing.
    void changeCellMapTexture(const std::string& cellMap, engine::Texture2D* texture);
    /// The same for this player and every nested player.
    void changeAllPlayerCellMapTexture(const std::string& cellMap, engine::Texture2D* texture);
    /// Replaces this player's table with a copy of the given one.
    void applyCellMapTexture(const CellMapTextureTable& table);
    [[nodiscard]] const CellMapTextureTable& getCellMapTextureTable() const { return _cellMapTextures; }

    // --- texts (alignment: horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 centre, 2 bottom) ---
    /// The font of the current language: "fonts/NotoSansTC-Bold.otf" for language 3, else
    /// "fonts/TT_SPSeurat-EB.ttf". While those files are absent, labels in them measure with the
    /// installed bold sans faces (Latin, then CJK).
    [[nodiscard]] static std::string getLanguageFont();
    /// Replaces the part's label "label" with the text in the language font at a size in points.
    void setSystemText(const std::string& part, const std::string& text, float size, const engine::Color3B& color,
                       int hAlign = 1, int vAlign = 1);
    void clearSystemText(const std::string& part);
    /// Finds or makes the named label in the part and sets colour, anchor, alignment and the text.
    engine::Label* setTTFText(const std::string& part, const std::string& text, const std::string& font, float size,
                              const engine::Color3B& color, int hAlign, int vAlign,
                              const std::string& labelName = "ttflabel");
    void clearTTFText(const std::string& part, const std::string& labelName = "ttflabel");

    // --- numbers (each hides the part's own image and shows a NumberSprite named "number") ---
    /// The value in digit sprites of a type, aligned (0 left, 1 centre, 2 right), with sign flags.
    NumberSprite* setNumber(const std::string& part, int value, int type = 0, int alignment = 2, unsigned flags = 0,
                            int minDigits = 0);
    /// The same in decimal mode: two decimals of decimal / 10.
    NumberSprite* setNumber(const std::string& part, int value, int decimal, int type, int alignment,
                            unsigned flags, int minDigits);
    /// value, slash, denominator.
    NumberSprite* setNumberDenom(const std::string& part, int value, int denominator, int type = 0,
                                 int alignment = 2);
    /// Milliseconds as seconds with two decimal digits.
    NumberSprite* setMillisec(const std::string& part, int milliseconds, int type = 0, int alignment = 2,
                              unsigned flags = 0);
    /// The part's "number" child, or null.
    [[nodiscard]] NumberSprite* getNumberSprite(const std::string& part);

    // --- badges and gauges ---
    /// The count (empty below 1) as system text in "text_anc_info" at size 24.
    void setBadge(int count, const engine::Color3B& color);
    void setBadge(const std::string& part, int count, const engine::Color3B& color, bool visible);
    /// Pauses on frame percent (clamped to 0..100).
    void setGauge(int percent);
    void setGauge(const std::string& part, int percent);

    /// Frames advance by the engine's fixed animation interval (off, the default) or by the measured dt.
    static void setFrameSkipEnabled(bool on);
    [[nodiscard]] static bool isFrameSkipEnabled();

    void update(float dt) override;

protected:
    AnimationPlayer() = default;

    ss::CustomSprite* createPartSprite() override;
    ss::Player* createNestedPlayer() override;
    void adjustPartState(int partIndex, ss::PartState& state) override;
    bool adjustsPartStates() override;
    void checkUserData(int frame) override;
    engine::Texture2D* textureForCellMap(int cellMapIndex) override;
    /// A swapped cell-map texture is found through the resource manager's entry, which this player
    /// does not watch.
    [[nodiscard]] bool shownFrameReusable() const override { return _cellMapTextures.empty(); }

    /// Starts a stretch of frames (the animation when not empty); false when it is missing.
    bool playStretch(const std::string& animation, int startFrame, int endFrame, int loop, bool independent,
                     bool reverse);
    [[nodiscard]] AnimationPartSprite* partSprite(int partIndex) const;
    [[nodiscard]] AnimationPlayer* nestedOf(const std::string& part);
    void ensureTables();
    /// Forgets the per-part tables when the part set they were made for has been rebuilt.
    void dropStaleTables();
    NumberSprite* numberOfPart(const std::string& part, int type, int alignment, unsigned flags, int minDigits);

    engine::RefPtr<SS5Menu> _menu;
    float _sliderValue = 0;
    AudioManager::SE _buttonSe = static_cast<AudioManager::SE>(1);
    float _waitFrame = 0;
    std::vector<int> _cellOverrideEx; // -2 where the part shows no image of its own
    bool _anyPartDimmed = false; // as of the last render that looked at the part sprites
    std::vector<engine::Vec2> _moveOffset;
    // Root sprite of the part set the two tables above belong to; held so its address is never reused.
    engine::RefPtr<ss::CustomSprite> _tablesRoot;
    CellMapTextureTable _cellMapTextures;
};

#pragma once
// The animation player: a node that shows one animation of a registered project,
// advances its frames from the animation's fps with the scheduler's dt and keeps
// one CustomSprite per part (children follow the part tree). Instance parts carry
// nested players: unless independent (or paused), a nested player follows its
// parent's frame, so jumps, reverse play and restarts of the parent reach it;
// an independent one runs on its own clock. Main thread only.

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"
#include "engine/anim/CustomSprite.h"
#include "engine/anim/ProjectData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ss {

class Player : public engine::Node {
public:
    using UserDataCallback = std::function<void(Player*, const UserData*)>;
    using PlayEndCallback = std::function<void(Player*)>;

    /// A player bound to a data key ("" for none yet).
    static Player* create(const std::string& dataKey = "");
    ~Player() override;

    /// Binds the player to a registered project (lenient mode registers a placeholder for an unknown
    /// key). Drops the current animation when the key changes. False when the key is not registered.
    bool setData(const std::string& dataKey);
    [[nodiscard]] const std::string& getDataKey() const { return _dataKey; }
    [[nodiscard]] bool hasData() const { return _project != nullptr; }

    /// Plays an animation ("pack/anime" or a bare name) from a start frame; loop is the number of passes,
    /// 0 endless. False (player unchanged) when the animation is missing and lenient mode is off.
    bool play(const std::string& animeName, int loop = 0, int startFrame = 0);
    /// Whether the project holds the animation.
    [[nodiscard]] bool hasAnimation(const std::string& animeName) const;

    /// Pause flag: a paused player keeps showing its frame.
    void animePause() { _paused = true; }
    void animeResume() { _paused = false; }
    [[nodiscard]] bool isPaused() const { return _paused; }
    /// True from play until the loop count is reached.
    [[nodiscard]] bool isPlaying() const { return _playing; }
    /// Playback speed (1 normal; negative plays backwards).
    void setStep(float step) { _step = step; }
    [[nodiscard]] float getStep() const { return _step; }
    /// Number of passes to play, 0 endless; the passes already made are kept.
    void setLoop(int loop) { _loop = loop < 0 ? 0 : loop; }
    [[nodiscard]] int getLoop() const { return _loop; }
    /// Passes completed since play.
    [[nodiscard]] int getLoopCount() const { return _loopCount; }
    /// Limits whole-animation playback to a frame range (-1 for the animation's own end).
    void setStartFrame(int frame) { _rangeStart = frame < 0 ? 0 : frame; }
    void setEndFrame(int frame) { _rangeEnd = frame; }

    /// Shows a frame at once (clamped to the animation).
    void setFrameNo(int frame);
    [[nodiscard]] int getFrameNo() const { return _frame; }
    /// Frame count of the current animation (0 without one).
    [[nodiscard]] int getMaxFrame() const;
    /// Frames per second of the current animation (0 without one).
    [[nodiscard]] int getFps() const;
    /// "pack/anime" of the current animation, "" without one.
    [[nodiscard]] const std::string& getPlayAnimeName() const { return _animeName; }
    /// Canvas size of the current animation, or of a named one; zero when missing.
    [[nodiscard]] engine::Size getCanvasSize() const;
    [[nodiscard]] engine::Size getCanvasSize(const std::string& animeName) const;
    /// Frame of a label of the current animation, -1 when missing (lenient placeholders make it, at 0).
    [[nodiscard]] int getLabelToFrame(const std::string& label);

    /// Parts of the current animation's pack.
    [[nodiscard]] int getPartNum() const;
    /// Index of a part, -1 when missing (lenient placeholders make it on first lookup).
    [[nodiscard]] int indexOfPart(const std::string& partName);
    [[nodiscard]] const std::string& getPartName(int partIndex) const;
    [[nodiscard]] const PartInfo* getPartInfo(int partIndex) const;
    /// State of a part at a frame (-1: the current frame) with this player's visibility and cell
    /// overrides; false for a missing part.
    [[nodiscard]] bool getPartState(PartState& out, const std::string& partName, int frame = -1);
    /// The part's user data at a frame (empty when none).
    [[nodiscard]] std::vector<const UserData*> getPartUserData(const std::string& partName, int frame);

    /// Visibility override of a part until resetPartVisible.
    void setPartVisible(const std::string& partName, bool visible);
    void setPartVisible(int partIndex, bool visible);
    void resetPartVisible();
    /// Shows a cell of a cell map in a part until resetPartCell; false when part or cell is missing.
    bool setPartCell(const std::string& partName, const std::string& cellMapName, const std::string& cellName);
    bool setPartCell(int partIndex, int cellIndex);
    void resetPartCell();
    /// The platform's cell override of a part, -1 for none.
    [[nodiscard]] int getPartCellOverride(int partIndex) const;

    /// The sprite of a part (owned by the player), or null.
    [[nodiscard]] CustomSprite* getPartSprite(int partIndex) const;
    [[nodiscard]] CustomSprite* getPartSprite(const std::string& partName);
    /// The nested player of an instance part, or null.
    [[nodiscard]] Player* getInstancePlayer(const std::string& partName);
    /// The player whose part holds this one, or null (weak).
    [[nodiscard]] Player* getParentPlayer() const { return _parentPlayer; }
    /// Whether this player shows the frame its parent's frame maps to rather than running on its own:
    /// the nested player of an instance part, neither independent nor paused.
    [[nodiscard]] bool followsParent() const
    {
        return _parentPlayer && _instanceOfPart && !_instance.independent && !_paused;
    }
    /// How this player runs as a nested player; callers that drive playback themselves keep their
    /// stretch here too.
    [[nodiscard]] InstanceParam& getInstanceParam() { return _instance; }
    [[nodiscard]] const InstanceParam& getInstanceParam() const { return _instance; }

    /// Called for each user-data entry of every frame the playback reaches.
    void setUserDataCallback(UserDataCallback callback) { _userDataCallback = std::move(callback); }
    /// Called once when playback reaches its loop count.
    void setPlayEndCallback(PlayEndCallback callback) { _playEndCallback = std::move(callback); }
    [[nodiscard]] const UserDataCallback& getUserDataCallback() const { return _userDataCallback; }
    [[nodiscard]] const PlayEndCallback& getPlayEndCallback() const { return _playEndCallback; }

    /// Alpha (0..255) multiplied into every part's opacity.
    void setAlpha(int alpha);
    [[nodiscard]] int getAlpha() const { return _alpha; }

    /// The loaded project and the current animation (null without).
    [[nodiscard]] const ProjectData* getProject() const { return _project.get(); }
    [[nodiscard]] const AnimationData* getAnimation() const { return _anim; }
    [[nodiscard]] const AnimePack* getPack() const
    {
        return _project && _packIndex >= 0 ? &_project->packs[static_cast<size_t>(_packIndex)] : nullptr;
    }
    [[nodiscard]] const Cell* getCell(int cellIndex) const;

    /// Nothing to drop: no GPU state is kept. Kept for callers that free it after going to background.
    void releaseAllShaderProgramState() {}

    /// Advances playback by dt seconds (scheduled while the player is in a running scene).
    void update(float dt) override;
    void onEnter() override;

protected:
    Player() = default;
    bool initPlayer(const std::string& dataKey);

    /// Part sprites and nested players come from these, so a subclass gets its own kinds.
    virtual CustomSprite* createPartSprite();
    virtual Player* createNestedPlayer();
    /// Last say over a part's state before it is shown (offsets, hidden images, ...).
    virtual void adjustPartState(int partIndex, PartState& state);
    /// Asked once as a frame renders, before its parts: whether adjustPartState has anything to give this
    /// frame. When not, it is not called for the frame's parts.
    virtual bool adjustsPartStates() { return false; }
    /// The texture a cell map's cells are drawn from (the file's own unless a subclass swaps it).
    virtual engine::Texture2D* textureForCellMap(int cellMapIndex);
    /// Delivers the user data of a frame the playback reached.
    virtual void checkUserData(int frame);

    /// Makes an animation current (rebuilding the part set when the pack differs); false when missing.
    bool selectAnimation(const std::string& animeName);
    /// Starts a playback: current frame, loop count, pass counter 0, playing, not paused.
    void startPlayback(int frame, int loop);
    /// Walks frames from the current one within start..end (backwards when reverse), counting a pass
    /// each time the range wraps and delivering user data of each frame reached. True when the loop
    /// count was reached (the frame then stays on the last shown one).
    bool walkFrames(double frames, int start, int end, bool reverse);
    /// Shows a frame (the current one stays as it is).
    void renderFrame(int frame);
    /// renderFrame for the frames playback steps through: a frame already shown exactly so (the same
    /// animation, frame, alpha and parts, no part sprite changed since) is not applied again, so a held
    /// player costs a check; the players that follow this one are still shown their frame.
    void showFrame(int frame);
    /// Whether what adjustPartState and textureForCellMap give can change only through calls that render
    /// again; a subclass answers false while it cannot tell.
    [[nodiscard]] virtual bool shownFrameReusable() const { return true; }
    /// While a frame renders: whether no part sprite has changed since the last render, so each still has all it
    /// was given then (a subclass need not give again what does not change from frame to frame).
    [[nodiscard]] bool partsUnchangedSinceLastRender() const { return _partsUnchanged; }
    /// Stops playing and calls the play-end callback.
    void finishPlay();
    [[nodiscard]] bool isAdvancing() const { return _anim && _playing && !_paused && !loopReached(); }
    /// A following player's frame for its parent's frame: parent frame x speed, through the stretch
    /// (backwards when reverse) pass after pass; after the last pass it holds the stretch's end. The
    /// user data of the frame it lands on is delivered when the frame changes, and the play-end
    /// callback runs once when the last pass is reached.
    void followParentFrame(int parentFrame);
    /// A player that does not advance shows its frame (its first user data once); false when it advances.
    bool showHeldFrame();
    [[nodiscard]] bool loopReached() const { return _loop != 0 && _loopCount >= _loop; }
    /// Lenient mode's additions: the player moves to the view of its project with the change applied
    /// (made once per project and change, then shared and never changed). `change` names the change.
    void changeProject(const std::string& change, const std::function<void(ProjectData&)>& apply);
    /// Creates the sprites (and nested players) of parts that have none yet.
    void ensurePartSprites();

    std::string _dataKey;
    std::shared_ptr<ProjectData> _project;
    std::shared_ptr<std::vector<engine::RefPtr<engine::Texture2D>>> _textures;
    bool _ownsProject = false; // a lenient view, not the registered project
    int _packIndex = -1;
    int _animeIndex = -1;
    const AnimationData* _anim = nullptr;
    std::string _animeName;

    int _frame = 0;
    double _frameCarry = 0;
    float _step = 1.0f;
    int _loop = 0;
    int _loopCount = 0;
    bool _playing = false;
    bool _paused = false;
    bool _checkFirstUserData = false;
    int _rangeStart = 0;
    int _rangeEnd = -1;
    unsigned _playGeneration = 0;
    int _alpha = 255;
    InstanceParam _instance;

    std::vector<engine::RefPtr<CustomSprite>> _sprites;
    std::vector<int8_t> _visibleOverride; // -1 none, 0 hidden, 1 shown
    std::vector<int> _cellOverride;       // -1 none
    Player* _parentPlayer = nullptr;
    bool _instanceOfPart = false; // made for an instance part of the parent's animation

    UserDataCallback _userDataCallback;
    PlayEndCallback _playEndCallback;

private:
    // What the last full render applied: while it still stands, applying the frame again changes nothing.
    struct ShownFrame {
        const AnimationData* anim = nullptr;
        const ProjectData* project = nullptr;
        int frame = -1;
        int alpha = 0;
        size_t parts = 0;
        uint64_t textureSwaps = 0;
        uint32_t partChanges = 0;
        bool valid = false;
    };
    static constexpr uint64_t NESTED_PARTS_UNKNOWN = UINT64_MAX;
    [[nodiscard]] bool isShown(int frame) const;
    void showFollowers(int frame);

    ShownFrame _shown;
    uint32_t _partChanges = 0; // every change of a part sprite, counted by the sprites
    bool _partsUnchanged = false;
    // Indices of the parts with a nested player, as of that many nested-player changes of all part sprites.
    std::vector<uint32_t> _nestedParts;
    uint64_t _nestedPartsAt = NESTED_PARTS_UNKNOWN;
    size_t _nestedPartsOf = 0;

    void clearParts();
    void resolveAnimationPointer();
};

} // namespace ss

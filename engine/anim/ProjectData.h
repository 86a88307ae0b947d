#pragma once
// In-memory form of an animation project: cell maps, animation packs with their
// parts, and animations baked to one state per part and frame so that playing
// never interpolates. The file format is described in FORMAT.md.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ss {

/// One rectangle of a cell map's image.
struct Cell {
    std::string name;
    int cellMapIndex = 0;
    float x = 0, y = 0, width = 0, height = 0; // pixels in the image
    float pivotX = 0, pivotY = 0;               // -0.5..0.5 around the centre
};

/// One image and the cells cut from it.
struct CellMap {
    std::string name;
    std::string imagePath; // as written in the file, relative to the image directory
    std::vector<int> cells; // indexes into ProjectData::cells
};

enum class PartType { NORMAL, NULL_PART, INSTANCE, TEXT };

/// Instance parameters of an instance part: how its nested player plays.
struct InstanceParam {
    bool overrideFlag = false; // set by callers that drive the stretch themselves
    int startFrame = 0;
    int endFrame = -1; // -1: last frame of the animation
    float speed = 1.0f;
    int loopNum = 0; // passes, 0 endless
    bool infinity = true;
    bool reverse = false;
    bool pingpong = false;
    bool independent = false; // runs even while the parent is paused
};

/// A part of a pack: the same part set is shared by every animation of the pack.
struct PartInfo {
    std::string name;
    int index = 0;
    int parent = -1;
    PartType type = PartType::NORMAL;
    std::string refAnime;      // instance parts: "pack/anime" of the same project
    InstanceParam instance;    // instance parts
};

/// State of one part at one frame.
struct PartState {
    float x = 0, y = 0;         // pixels, relative to the parent part
    float rotation = 0;         // degrees, clockwise as nodes turn
    float scaleX = 1, scaleY = 1;
    int opacity = 255;          // 0..255
    float width = 0, height = 0; // pixels (the part's size attribute)
    float boundingRadius = 0;   // pixels (the collision radius)
    float pivotX = 0, pivotY = 0;
    bool visible = true;
    int cell = -1;              // index into ProjectData::cells, -1 none
};

/// One user-data entry of a part at a frame; the flags say which values are set.
struct UserData {
    enum : uint32_t { FLAG_INTEGER = 1, FLAG_RECT = 2, FLAG_POINT = 4, FLAG_STRING = 8 };
    std::string partName;
    int frameNo = 0;
    uint32_t flags = 0;
    int integer = 0;
    int rect[4] = {0, 0, 0, 0};
    int point[2] = {0, 0};
    std::string str;
};

struct AnimationData {
    std::string name; // name within the pack
    float canvasWidth = 750, canvasHeight = 1334;
    int fps = 30;
    int frameCount = 1;
    std::unordered_map<std::string, int> labels;
    // states[frame * partCount + partIndex]
    std::vector<PartState> states;
    // user data by frame, in file order
    std::unordered_map<int, std::vector<UserData>> userData;
    bool placeholder = false;

    [[nodiscard]] int labelToFrame(const std::string& label) const;
};

struct AnimePack {
    std::string name;
    std::vector<PartInfo> parts;
    std::vector<AnimationData> animations;

    [[nodiscard]] int partIndex(const std::string& partName) const;
    [[nodiscard]] int animationIndex(std::string_view animeName) const;
};

class ProjectData {
public:
    std::string imageBaseDir; // optional; empty means the file's directory
    std::vector<CellMap> cellMaps;
    std::vector<Cell> cells;
    std::vector<AnimePack> packs;
    bool placeholder = false;

    /// Builds a project from file contents; null and a message in error when the
    /// data is not a well-formed project (never aborts on bad data).
    [[nodiscard]] static std::shared_ptr<ProjectData> parse(const std::string& json, std::string& error);

    /// An empty project that lenient mode registers for a missing file.
    [[nodiscard]] static std::shared_ptr<ProjectData> makePlaceholder();

    /// Adds a placeholder animation (default canvas, the open/close labels, a short length) to a pack,
    /// creating the pack when missing; returns the pack index.
    int addPlaceholderAnimation(const std::string& packName, const std::string& animeName);

    /// Adds a part under the root of a pack (lenient mode: parts made on first lookup); every animation of
    /// the pack gets a default track for it. A part named "_hit_area" gets a touch radius so placeholder
    /// buttons can be tapped. Returns the part index, -1 when the pack is full.
    int addPlaceholderPart(int pack, const std::string& partName);

    /// Finds "pack/anime", or a bare animation name in any pack; false when missing.
    [[nodiscard]] bool findAnimation(const std::string& fullName, int& pack, int& anime) const;
    /// The animation of that name in the first pack of that name; false when missing.
    [[nodiscard]] bool findAnimation(std::string_view packName, std::string_view animeName, int& pack,
                                     int& anime) const;

    /// Why the nested players of instance parts cannot be played ("" when they can): an instance part shows,
    /// directly or through others, an animation of its own pack; players nest more than MAX_INSTANCE_DEPTH
    /// levels deep; or one player would show more than MAX_SHOWN_PARTS parts, its nested players' included.
    [[nodiscard]] std::string instanceNestingError() const;

    [[nodiscard]] int cellMapIndex(const std::string& name) const;
    /// Index of a cell of a cell map into cells, -1 when missing.
    [[nodiscard]] int cellIndex(const std::string& cellMapName, const std::string& cellName) const;
    [[nodiscard]] int cellIndex(int cellMap, const std::string& cellName) const;

    /// Placeholder animations: this many frames at PLACEHOLDER_FPS.
    static constexpr int PLACEHOLDER_FRAMES = 10;
    static constexpr int PLACEHOLDER_FPS = 30;
    static constexpr float PLACEHOLDER_HIT_RADIUS = 50;
    static constexpr const char* PLACEHOLDER_PART_PACK = "__placeholder_part";
    /// Limits that keep a hostile file from exhausting memory.
    static constexpr int MAX_PARTS = 512;
    static constexpr int MAX_FRAMES = 100000;
    /// Baked part states of all animations of one project together (about 60 bytes each).
    static constexpr size_t MAX_BAKED_STATES = 2u * 1024u * 1024u;
    /// Levels of nested players below a player: every level is a stretch of the node tree, and a frame walks
    /// them all. Real projects nest a button in a window or two.
    static constexpr int MAX_INSTANCE_DEPTH = 8;
    /// Parts one player shows, its nested players' included: instance parts multiply the parts of what they show.
    static constexpr size_t MAX_SHOWN_PARTS = 65536;
};

} // namespace ss

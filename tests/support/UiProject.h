#pragma once
// Animation projects for window and dialog tests, written as files of the
// player's JSON format: packs of positioned parts (buttons with a 100 x 60 hit
// area centred on the part, null parts with a size, instance parts of another
// pack) and animations with labels. Every window animation gets the four
// labels "open" 0, "opened" 4, "close" 5, "closed" 9 of a 10-frame, 30 fps play.

#include <string>
#include <utility>
#include <vector>

namespace pomutest {

struct UiPart
{
    UiPart(std::string partName, std::string partType = "normal", float px = 0, float py = 0, float w = 0,
           float h = 0, std::string ref = "", int parentIndex = 0)
        : name(std::move(partName)), type(std::move(partType)), x(px), y(py), width(w), height(h),
          refAnime(std::move(ref)), parent(parentIndex)
    {
    }
    std::string name;
    /// "button" (an instance of the project's "button/button"), "null", "normal", "instance" (of refAnime).
    std::string type = "normal";
    float x = 0;
    float y = 0;
    /// Size attribute (null parts that size a list).
    float width = 0;
    float height = 0;
    /// "pack/anime" of an instance part.
    std::string refAnime;
    /// Index of the parent part (0: the root).
    int parent = 0;
    /// The cell the part shows over the whole animation (none when the map is empty).
    std::string cellMap;
    std::string cell;
    /// Whether the part shows at all.
    bool visible = true;
    /// An instance part that plays on its own time, once, instead of following its parent's frames.
    bool independent = false;

    /// The same instance part playing on its own time, once.
    UiPart playingOnItsOwn() const
    {
        UiPart copy = *this;
        copy.independent = true;
        return copy;
    }
    /// The same part showing a cell of a map.
    UiPart withCell(std::string map, std::string cellName) const
    {
        UiPart copy = *this;
        copy.cellMap = std::move(map);
        copy.cell = std::move(cellName);
        return copy;
    }
};

struct UiAnime
{
    explicit UiAnime(std::string animeName, int frames = 10) : name(std::move(animeName)), frameCount(frames)
    {
    }
    std::string name;
    int frameCount = 10;
    /// Canvas size (pixels).
    float canvasWidth = 750;
    float canvasHeight = 1334;
    std::vector<std::pair<std::string, int>> labels = {
        {"open", 0}, {"opened", 4}, {"close", 5}, {"closed", 9}};
};

struct UiPack
{
    UiPack(std::string packName, std::vector<UiPart> packParts, std::vector<UiAnime> animes)
        : name(std::move(packName)), parts(std::move(packParts)), animations(std::move(animes))
    {
    }
    std::string name;
    std::vector<UiPart> parts;
    std::vector<UiAnime> animations;
};

/// A cell map of 10 x 10-pixel cells side by side; its picture need not exist.
struct UiCellMap
{
    std::string name;
    std::vector<std::string> cells;
};

/// The JSON text of a project of the packs plus the "button" pack (labels normal 0, tap 1, disable 2, active
/// 3).
[[nodiscard]] std::string uiProjectJson(const std::vector<UiPack>& packs,
                                        const std::vector<UiCellMap>& cellMaps = {});
/// Animations of the names, each with the default length and labels.
[[nodiscard]] std::vector<UiAnime> uiAnimes(const std::vector<std::string>& names);

/// Writes the project to the path (directories made); throws when it cannot be written.
void writeUiProject(const std::string& path, const std::vector<UiPack>& packs,
                    const std::vector<UiCellMap>& cellMaps = {});

/// Writes the project, registers it under its data key (the file's stem) and makes every animation of the
/// packs not named strict a lenient placeholder: a part the packs do not list is made on first lookup, so
/// a test fixes only the parts whose place, size or contents it checks. Throws when it cannot be loaded.
void writeLenientUiProject(const std::string& path, const std::vector<UiPack>& packs,
                           const std::vector<std::string>& strictPacks = {},
                           const std::vector<UiCellMap>& cellMaps = {});

/// A dialog's pack for writeDialogProject: its main animations and the layout parts that hold players whose
/// own parts can be buttons.
struct DialogPack
{
    std::string name;
    std::vector<std::string> animations;
    std::vector<std::string> layouts;
};

/// A dialog's file whose main animations make their parts on first lookup, written and registered under its
/// data key (the file's stem) in place of one loaded before. Throws when it cannot be loaded.
void writeDialogProject(const std::string& path, const std::vector<DialogPack>& dialogPacks);

/// The help pages' file ("ui/ui_menu_option.ssbp" as its path says): "anm_dlg_tutorial/tutorial_page" whose page
/// part "dlg_option_tutorial_dlg_tutori_2" has a scroll area of the size, its list anchor at its top left.
void writeHelpPageProject(const std::string& path, float width, float height);

/// A window animation of one pack and one animation "pack/anime".
[[nodiscard]] UiPack windowPack(const std::string& pack, const std::string& anime, std::vector<UiPart> parts);

} // namespace pomutest

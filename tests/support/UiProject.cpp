/*
 * Builds animation projects as JSON text, writes them to disk and, for the lenient kinds, loads
 * them into the shared resource manager. uiProjectJson() makes the text, with a "button" pack
 * added at the end, and writeUiProject() stores it. writeLenientUiProject() builds on that and
 * then changes the loaded data, while writeDialogProject() first turns dialog descriptions into
 * packs. The file must be written before it is registered, because loading goes by its path.
 */
#include "support/UiProject.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pomutest {

namespace {

std::string quoted(const std::string& text)
{
    // Only quotes and backslashes are escaped, so a"b becomes "a\"b". Control characters pass
    // through unchanged, and names must not hold any.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void writePack(std::ostringstream& out, const UiPack& pack)
{
    // The root takes index 0, so the first listed part has index 1, and a parent number counts
    // from there.
    out << "{\"name\":" << quoted(pack.name) << ",\"parts\":[{\"name\":\"root\",\"type\":\"null\"}";
    for (const UiPart& part : pack.parts) {
        out << ",{\"name\":" << quoted(part.name) << ",\"parent\":" << part.parent;
        // "button" is shorthand of this builder: it is written as an instance of the shared button
        // animation, and the part's own refAnime is ignored.
        if (part.type == "button")
            out << ",\"type\":\"instance\",\"refAnime\":\"button/button\"";
        else if (part.type == "instance")
            out << ",\"type\":\"instance\",\"refAnime\":" << quoted(part.refAnime)
                << (part.independent ? ",\"instance\":{\"independent\":true,\"loop\":1}" : "");
        else
            out << ",\"type\":" << quoted(part.type);
        out << "}";
    }
    out << "],\"animations\":[";
    for (size_t a = 0; a < pack.animations.size(); ++a) {
        const UiAnime& anime = pack.animations[a];
        out << (a ? "," : "") << "{\"name\":" << quoted(anime.name)
            << ",\"canvasWidth\":" << anime.canvasWidth << ",\"canvasHeight\":" << anime.canvasHeight
            << ",\"fps\":30,\"frameCount\":" << anime.frameCount
            << ",\"labels\":{";
        for (size_t l = 0; l < anime.labels.size(); ++l)
            out << (l ? "," : "") << quoted(anime.labels[l].first) << ":" << anime.labels[l].second;
        out << "},\"parts\":{";
        bool first = true;
        // Every animation of the pack gets the same single key at frame 0 for each listed part, so
        // parts stand still throughout.
        for (const UiPart& part : pack.parts) {
            out << (first ? "" : ",") << quoted(part.name) << ":{";
            // A cell name without a map is not written.
            if (!part.cellMap.empty())
                out << "\"cellMap\":" << quoted(part.cellMap) << ",\"cell\":" << quoted(part.cell) << ",";
            out << "\"keys\":[{\"frame\":0,\"x\":" << part.x << ",\"y\":" << part.y;
            if (!part.visible)
                out << ",\"visible\":false";
            // One positive size is enough to write both; with neither, the attributes are left
            // out.
            if (part.width > 0 || part.height > 0)
                out << ",\"width\":" << part.width << ",\"height\":" << part.height;
            out << "}]}";
            first = false;
        }
        out << "}}";
    }
    out << "]}";
}

} // namespace

std::string uiProjectJson(const std::vector<UiPack>& packs, const std::vector<UiCellMap>& cellMaps)
{
    std::ostringstream out;
    out << "{\"cellMaps\":[";
    for (size_t m = 0; m < cellMaps.size(); ++m) {
        out << (m ? "," : "") << "{\"name\":" << quoted(cellMaps[m].name)
            << ",\"imagePath\":" << quoted(cellMaps[m].name + ".png") << ",\"cells\":[";
        // Cells lie in a row by index: the third starts at x 20.
        for (size_t c = 0; c < cellMaps[m].cells.size(); ++c)
            out << (c ? "," : "") << "{\"name\":" << quoted(cellMaps[m].cells[c]) << ",\"x\":" << c * 10
                << ",\"y\":0,\"width\":10,\"height\":10}";
        out << "]}";
    }
    out << "],\"animePacks\":[";
    for (const UiPack& pack : packs) {
        writePack(out, pack);
        // The comma can follow every pack because the button pack always comes after; with no
        // packs that one stands alone.
        out << ",";
    }
    // Four frames, one for each button state, with the hit area's size set by its only key.
    out << "{\"name\":\"button\",\"parts\":[{\"name\":\"root\",\"type\":\"null\"},{\"name\":\"_hit_area\"}],"
           "\"animations\":[{\"name\":\"button\",\"fps\":30,\"frameCount\":4,"
           "\"labels\":{\"normal\":0,\"tap\":1,\"disable\":2,\"active\":3},"
           "\"parts\":{\"_hit_area\":{\"keys\":[{\"frame\":0,\"width\":100,\"height\":60}]}}}]}";
    out << "]}";
    return out.str();
}

void writeUiProject(const std::string& path, const std::vector<UiPack>& packs,
                    const std::vector<UiCellMap>& cellMaps)
{
    const std::filesystem::path file(path);
    // A bare file name has no parent path, and there is then no directory to make.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(path);
    stream << uiProjectJson(packs, cellMaps);
    // A stream that failed to open carries the same failed state, so this one check covers opening
    // too.
    if (!stream)
        throw std::runtime_error("ui project: cannot write " + path);
}

void writeLenientUiProject(const std::string& path, const std::vector<UiPack>& packs,
                           const std::vector<std::string>& strictPacks, const std::vector<UiCellMap>& cellMaps)
{
    writeUiProject(path, packs, cellMaps);
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    const std::string dataKey = resources->addData(path);
    // An empty key is treated as a failed load, reported with the manager's last error.
    ss::DataEntry* entry = dataKey.empty() ? nullptr : resources->getEntry(dataKey);
    if (!entry)
        throw std::runtime_error("ui project: cannot load " + path + ": " + resources->getLastError());
    // The mark is set on the loaded data only, not in the file, so loading the file afresh loses
    // it. A strict name that matches no pack changes nothing.
    for (ss::AnimePack& pack : entry->project->packs)
        if (std::find(strictPacks.begin(), strictPacks.end(), pack.name) == strictPacks.end())
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
}

void writeDialogProject(const std::string& path, const std::vector<DialogPack>& dialogPacks)
{
    std::vector<UiPack> packs;
    for (const DialogPack& pack : dialogPacks) {
        std::vector<UiPart> parts;
        // Each layout becomes an instance at the origin that plays the shared "lenient/lenient"
        // animation.
        for (const std::string& layout : pack.layouts)
            parts.emplace_back(layout, "instance", 0, 0, 0, 0, "lenient/lenient");
        packs.emplace_back(pack.name, parts, uiAnimes(pack.animations));
    }
    // The target of those layout instances. It lists no parts, and as no pack is named strict
    // below, its parts are made when looked up.
    packs.emplace_back("lenient", std::vector<UiPart>{}, std::vector<UiAnime>{UiAnime("lenient")});
    // The key is the file name without directory and extension: "ui/dialog.ssbp" gives "dialog".
    // The old entry must go before the new file is registered under the same key.
    ss::ResourceManager::getInstance()->removeData(std::filesystem::path(path).stem().string());
    writeLenientUiProject(path, packs);
}

std::vector<UiAnime> uiAnimes(const std::vector<std::string>& names)
{
    std::vector<UiAnime> out;
    for (const std::string& name : names)
        out.emplace_back(name);
    return out;
}

UiPack windowPack(const std::string& pack, const std::string& anime, std::vector<UiPart> parts)
{
    // The animation takes the default 10 frames and window labels.
    return UiPack(pack, std::move(parts), {UiAnime(anime)});
}

void writeHelpPageProject(const std::string& path, float width, float height)
{
    // The first pack's part plays "page" of the second, so the two names must agree. The area is
    // centred on the origin with y upwards: for 600 x 800 the list anchor is at (-300, 400).
    writeUiProject(path,
                   {UiPack("anm_dlg_tutorial",
                           {UiPart("dlg_option_tutorial_dlg_tutori_2", "instance", 0, 0, 0, 0, "tutorial_panel/page")},
                           {UiAnime("tutorial_page")}),
                    UiPack("tutorial_panel",
                           {{"anc_list_item", "null", -width / 2, height / 2}, {"scroll_area", "null", 0, 0, width, height}},
                           {UiAnime("page")})});
}

} // namespace pomutest

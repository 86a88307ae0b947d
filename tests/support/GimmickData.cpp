/*
 * Writes a project as JSON text piece by piece, saves it in the object's temporary directory and
 * has the resource manager load it from there. Keys that loaded are remembered, and the destructor
 * removes exactly those from the shared manager.
 */
#include "support/GimmickData.h"

#include "engine/anim/ResourceManager.h"

#include <fstream>
#include <sstream>

namespace pomutest {

namespace {

// Adds the quotes but escapes nothing, so names must hold no quotes, backslashes or control
// characters.
std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

GimmickData::~GimmickData()
{
    ss::ResourceManager* files = ss::ResourceManager::getInstance();
    for (const std::string& key : _keys)
        files->removeData(key);
}

bool GimmickData::add(const std::string& key, const std::vector<Pack>& packs,
                      const std::vector<CellMap>& cellMaps)
{
    std::ostringstream json;
    json << "{ \"cellMaps\": [";
    for (size_t m = 0; m < cellMaps.size(); ++m) {
        json << (m == 0 ? "" : ", ") << "{ \"name\": " << quoted(cellMaps[m].name)
             << ", \"imagePath\": " << quoted(cellMaps[m].name + ".png") << ", \"cells\": [";
        // Cells lie in one row in list order: three cells get x = 0, 10 and 20.
        for (size_t c = 0; c < cellMaps[m].cells.size(); ++c)
            json << (c == 0 ? "" : ", ") << "{ \"name\": " << quoted(cellMaps[m].cells[c])
                 << ", \"x\": " << 10 * c << ", \"y\": 0, \"width\": 10, \"height\": 10 }";
        json << "] }";
    }
    json << "], \"animePacks\": [";
    for (size_t p = 0; p < packs.size(); ++p) {
        json << (p == 0 ? "" : ", ") << "{ \"name\": " << quoted(packs[p].name)
             << ", \"parts\": [ { \"name\": \"root\", \"type\": \"null\" }";
        // The root written above is part 0, so parent 0 hangs each listed part directly under it,
        // with no deeper nesting.
        for (const Part& part : packs[p].parts) {
            json << ", { \"name\": " << quoted(part.name)
                 << ", \"parent\": 0, \"type\": " << quoted(part.type);
            if (!part.refAnime.empty())
                json << ", \"refAnime\": " << quoted(part.refAnime);
            json << " }";
        }
        json << " ], \"animations\": [";
        for (size_t a = 0; a < packs[p].animes.size(); ++a)
            json << (a == 0 ? "" : ", ") << "{ \"name\": " << quoted(packs[p].animes[a].name)
                 << ", \"fps\": 60, \"frameCount\": " << packs[p].animes[a].frames << " }";
        json << " ] }";
    }
    json << " ] }";

    const std::string path = _dir.file(key + ".ssbp");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before addData reads it.
    std::ofstream(path) << json.str();
    ss::ResourceManager* files = ss::ResourceManager::getInstance();
    const std::string added = files->addData(path);
    // A failed key is not remembered, so the destructor leaves it alone. The error text is not
    // cleared by a later success and means something only after a false.
    if (added != key) {
        _error = files->getLastError();
        return false;
    }
    _keys.push_back(key);
    return true;
}

} // namespace pomutest

#pragma once
// Animation data for gimmick tests: small projects of the player's JSON format,
// written to a temporary directory and registered under their data keys for the
// life of the object. Every pack gets a root null part; the parts listed hang
// under it.

#include "support/TempDir.h"

#include <string>
#include <utility>
#include <vector>

namespace pomutest {

class GimmickData
{
  public:
    struct Part
    {
        Part(std::string partName, std::string partType = "normal", std::string ref = "")
            : name(std::move(partName)), type(std::move(partType)), refAnime(std::move(ref))
        {
        }
        std::string name;
        /// "normal", "null" or "instance" (of refAnime, "pack/anime").
        std::string type = "normal";
        std::string refAnime;
    };
    struct Anime
    {
        Anime(std::string animeName, int length = 10) : name(std::move(animeName)), frames(length) {}
        std::string name;
        /// Length at 60 fps, in frames.
        int frames = 10;
    };
    struct Pack
    {
        std::string name;
        std::vector<Part> parts;
        std::vector<Anime> animes;
    };
    /// A cell map of 10 x 10-pixel cells; its picture need not exist.
    struct CellMap
    {
        std::string name;
        std::vector<std::string> cells;
    };

    GimmickData() = default;
    /// Unregisters every data key the object added.
    ~GimmickData();
    GimmickData(const GimmickData&) = delete;
    GimmickData& operator=(const GimmickData&) = delete;

    /// Registers the project under `key` (the file name without ".ssbp"); false when it does not load.
    bool add(const std::string& key, const std::vector<Pack>& packs,
             const std::vector<CellMap>& cellMaps = {});
    /// Why the last add failed.
    [[nodiscard]] const std::string& error() const { return _error; }

  private:
    TempDir _dir;
    std::vector<std::string> _keys;
    std::string _error;
};

} // namespace pomutest

#include "engine/anim/ProjectData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace ss {

namespace {

using Json = rapidjson::Value;

const Json* member(const Json& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string getString(const Json& object, const char* name, const std::string& fallback = "")
{
    const Json* v = member(object, name);
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

double getNumber(const Json& object, const char* name, double fallback)
{
    const Json* v = member(object, name);
    if (!v || !v->IsNumber())
        return fallback;
    double d = v->GetDouble();
    return std::isfinite(d) ? d : fallback;
}

int getInt(const Json& object, const char* name, int fallback)
{
    double d = getNumber(object, name, fallback);
    if (d > 2147483647.0 || d < -2147483648.0)
        return fallback;
    return static_cast<int>(d);
}

bool getBool(const Json& object, const char* name, bool fallback)
{
    const Json* v = member(object, name);
    return v && v->IsBool() ? v->GetBool() : fallback;
}

const Json* getArray(const Json& object, const char* name)
{
    const Json* v = member(object, name);
    return v && v->IsArray() ? v : nullptr;
}

bool readIntArray(const Json& object, const char* name, int* out, rapidjson::SizeType count)
{
    const Json* v = getArray(object, name);
    if (!v || v->Size() != count)
        return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!(*v)[i].IsNumber())
            return false;
        double d = (*v)[i].GetDouble();
        if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0)
            return false;
        out[i] = static_cast<int>(d);
    }
    return true;
}

bool parsePartType(const std::string& text, PartType& type)
{
    if (text.empty() || text == "normal")
        type = PartType::NORMAL;
    else if (text == "null")
        type = PartType::NULL_PART;
    else if (text == "instance")
        type = PartType::INSTANCE;
    else if (text == "text")
        type = PartType::TEXT;
    else
        return false;
    return true;
}

// A key as read: which attributes it sets, and whether numbers ease towards the next key.
constexpr int NUMERIC_COUNT = 11;
const char* const NUMERIC_KEYS[NUMERIC_COUNT] = {"x",     "y",      "rotation", "scaleX", "scaleY", "opacity",
                                                 "width", "height", "radius",   "pivotX", "pivotY"};

struct Key {
    int frame = 0;
    bool linear = true;
    bool has[NUMERIC_COUNT] = {};
    float values[NUMERIC_COUNT] = {};
    bool hasVisible = false;
    bool visible = true;
    bool hasCell = false;
    int cell = -1;
};

float* numericField(PartState& s, int i)
{
    float* fields[NUMERIC_COUNT] = {&s.x,     &s.y,      &s.rotation,       &s.scaleX, &s.scaleY, nullptr,
                                    &s.width, &s.height, &s.boundingRadius, &s.pivotX, &s.pivotY};
    return fields[i];
}

float readField(PartState s, int i)
{
    return i == 5 ? static_cast<float>(s.opacity) : *numericField(s, i);
}

void writeField(PartState& s, int i, float v)
{
    if (i == 5) {
        s.opacity = static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f)));
        return;
    }
    *numericField(s, i) = v;
}

class Parser {
public:
    explicit Parser(ProjectData& project) : _project(project) {}

    bool fail(const std::string& message)
    {
        if (_error.empty())
            _error = message;
        return false;
    }

    const std::string& error() const { return _error; }

    bool parseCellMaps(const Json& root)
    {
        const Json* maps = getArray(root, "cellMaps");
        if (!maps)
            return true;
        for (const Json& m : maps->GetArray()) {
            if (!m.IsObject())
                return fail("cell map is not an object");
            CellMap map;
            map.name = getString(m, "name");
            map.imagePath = getString(m, "imagePath");
            if (map.name.empty())
                return fail("cell map without a name");
            int mapIndex = static_cast<int>(_project.cellMaps.size());
            if (const Json* cells = getArray(m, "cells")) {
                for (const Json& c : cells->GetArray()) {
                    if (!c.IsObject())
                        return fail("cell of \"" + map.name + "\" is not an object");
                    Cell cell;
                    cell.name = getString(c, "name");
                    if (cell.name.empty())
                        return fail("cell without a name in \"" + map.name + "\"");
                    cell.cellMapIndex = mapIndex;
                    cell.x = static_cast<float>(getNumber(c, "x", 0));
                    cell.y = static_cast<float>(getNumber(c, "y", 0));
                    cell.width = static_cast<float>(getNumber(c, "width", 0));
                    cell.height = static_cast<float>(getNumber(c, "height", 0));
                    cell.pivotX = static_cast<float>(getNumber(c, "pivotX", 0));
                    cell.pivotY = static_cast<float>(getNumber(c, "pivotY", 0));
                    if (cell.width < 0 || cell.height < 0)
                        return fail("cell \"" + cell.name + "\" has a negative size");
                    map.cells.push_back(static_cast<int>(_project.cells.size()));
                    _project.cells.push_back(std::move(cell));
                }
            }
            _project.cellMaps.push_back(std::move(map));
        }
        return true;
    }

    bool parsePack(const Json& p)
    {
        if (!p.IsObject())
            return fail("animation pack is not an object");
        AnimePack pack;
        pack.name = getString(p, "name");
        if (pack.name.empty())
            return fail("animation pack without a name");
        const Json* parts = getArray(p, "parts");
        if (!parts || parts->Size() == 0)
            return fail("pack \"" + pack.name + "\" has no parts");
        if (parts->Size() > static_cast<rapidjson::SizeType>(ProjectData::MAX_PARTS))
            return fail("pack \"" + pack.name + "\" has more than 512 parts");
        for (const Json& j : parts->GetArray()) {
            if (!j.IsObject())
                return fail("part of \"" + pack.name + "\" is not an object");
            PartInfo part;
            part.index = static_cast<int>(pack.parts.size());
            part.name = getString(j, "name");
            if (part.name.empty())
                return fail("part without a name in \"" + pack.name + "\"");
            part.parent = getInt(j, "parent", part.index == 0 ? -1 : 0);
            // Parents come first, so the parent chain always ends at the root.
            if (part.index == 0 ? part.parent != -1 : (part.parent < 0 || part.parent >= part.index))
                return fail("part \"" + part.name + "\" has an invalid parent");
            if (!parsePartType(getString(j, "type"), part.type))
                return fail("part \"" + part.name + "\" has an unknown type");
            if (part.type == PartType::INSTANCE) {
                part.refAnime = getString(j, "refAnime");
                if (part.refAnime.empty())
                    return fail("instance part \"" + part.name + "\" names no animation");
                if (const Json* inst = member(j, "instance")) {
                    InstanceParam& ip = part.instance;
                    ip.startFrame = std::max(0, getInt(*inst, "startFrame", 0));
                    ip.endFrame = getInt(*inst, "endFrame", -1);
                    ip.speed = static_cast<float>(getNumber(*inst, "speed", 1.0));
                    ip.loopNum = std::max(0, getInt(*inst, "loop", 0));
                    ip.infinity = ip.loopNum == 0;
                    ip.reverse = getBool(*inst, "reverse", false);
                    ip.pingpong = getBool(*inst, "pingpong", false);
                    ip.independent = getBool(*inst, "independent", false);
                }
            }
            pack.parts.push_back(std::move(part));
        }
        const Json* animations = getArray(p, "animations");
        if (!animations || animations->Size() == 0)
            return fail("pack \"" + pack.name + "\" has no animations");
        for (const Json& a : animations->GetArray()) {
            AnimationData anime;
            if (!parseAnimation(a, pack, anime))
                return false;
            pack.animations.push_back(std::move(anime));
        }
        _project.packs.push_back(std::move(pack));
        return true;
    }

    bool parseAnimation(const Json& a, const AnimePack& pack, AnimationData& anime)
    {
        if (!a.IsObject())
            return fail("animation of \"" + pack.name + "\" is not an object");
        anime.name = getString(a, "name");
        if (anime.name.empty())
            return fail("animation without a name in \"" + pack.name + "\"");
        const std::string where = "animation \"" + pack.name + "/" + anime.name + "\"";
        anime.canvasWidth = static_cast<float>(getNumber(a, "canvasWidth", 750));
        anime.canvasHeight = static_cast<float>(getNumber(a, "canvasHeight", 1334));
        anime.fps = getInt(a, "fps", 30);
        anime.frameCount = getInt(a, "frameCount", 1);
        if (anime.fps < 1 || anime.fps > 1000)
            return fail(where + " has an invalid fps");
        if (anime.frameCount < 1 || anime.frameCount > ProjectData::MAX_FRAMES)
            return fail(where + " has an invalid frame count");
        const size_t partCount = pack.parts.size();
        const size_t states = partCount * static_cast<size_t>(anime.frameCount);
        // Bounded per animation and for the whole project: a few bytes of text must not claim gigabytes.
        if (states > ProjectData::MAX_BAKED_STATES || _bakedStates + states > ProjectData::MAX_BAKED_STATES)
            return fail(where + " is too large");
        _bakedStates += states;
        if (const Json* labels = member(a, "labels")) {
            if (!labels->IsObject())
                return fail(where + " has labels that are not an object");
            for (auto it = labels->MemberBegin(); it != labels->MemberEnd(); ++it) {
                if (!it->value.IsInt())
                    return fail(where + " has a label that is not a frame number");
                int frame = it->value.GetInt();
                if (frame < 0 || frame >= anime.frameCount)
                    return fail(where + " has a label outside its frames");
                anime.labels[it->name.GetString()] = frame;
            }
        }
        anime.states.assign(partCount * static_cast<size_t>(anime.frameCount), PartState());
        if (const Json* tracks = member(a, "parts")) {
            if (!tracks->IsObject())
                return fail(where + " has part tracks that are not an object");
            for (auto it = tracks->MemberBegin(); it != tracks->MemberEnd(); ++it) {
                int part = pack.partIndex(it->name.GetString());
                if (part < 0)
                    return fail(where + " animates an unknown part \"" + std::string(it->name.GetString()) + "\"");
                if (!bakeTrack(it->value, anime, part, partCount, where))
                    return false;
            }
        }
        if (const Json* data = getArray(a, "userData")) {
            for (const Json& u : data->GetArray()) {
                if (!u.IsObject())
                    return fail(where + " has user data that is not an object");
                UserData entry;
                entry.frameNo = getInt(u, "frame", -1);
                if (entry.frameNo < 0 || entry.frameNo >= anime.frameCount)
                    return fail(where + " has user data outside its frames");
                entry.partName = getString(u, "part");
                if (pack.partIndex(entry.partName) < 0)
                    return fail(where + " has user data of an unknown part");
                if (const Json* v = member(u, "integer")) {
                    if (!v->IsInt())
                        return fail(where + " has a user-data integer that is not an integer");
                    entry.integer = v->GetInt();
                    entry.flags |= UserData::FLAG_INTEGER;
                }
                if (member(u, "rect")) {
                    if (!readIntArray(u, "rect", entry.rect, 4))
                        return fail(where + " has a user-data rect that is not four integers");
                    entry.flags |= UserData::FLAG_RECT;
                }
                if (member(u, "point")) {
                    if (!readIntArray(u, "point", entry.point, 2))
                        return fail(where + " has a user-data point that is not two integers");
                    entry.flags |= UserData::FLAG_POINT;
                }
                if (const Json* v = member(u, "string")) {
                    if (!v->IsString())
                        return fail(where + " has a user-data string that is not a string");
                    entry.str.assign(v->GetString(), v->GetStringLength());
                    entry.flags |= UserData::FLAG_STRING;
                }
                anime.userData[entry.frameNo].push_back(std::move(entry));
            }
        }
        return true;
    }

    // Turns a part's sparse keys into one state per frame: attributes a key leaves out
    // keep their earlier value; numbers ease linearly to the next key that sets them
    // unless the earlier key says "hold".
    bool bakeTrack(const Json& track, AnimationData& anime, int part, size_t partCount, const std::string& where)
    {
        if (!track.IsObject())
            return fail(where + " has a part track that is not an object");
        PartState base;
        std::string cellMapName = getString(track, "cellMap");
        if (const Json* cellName = member(track, "cell")) {
            if (!cellName->IsString() || !resolveCell(cellMapName, cellName->GetString(), base.cell))
                return fail(where + " names an unknown cell");
        }
        std::vector<Key> keys;
        if (const Json* jkeys = getArray(track, "keys")) {
            for (const Json& k : jkeys->GetArray()) {
                if (!k.IsObject())
                    return fail(where + " has a key that is not an object");
                Key key;
                key.frame = getInt(k, "frame", -1);
                if (key.frame < 0 || key.frame >= anime.frameCount)
                    return fail(where + " has a key outside its frames");
                if (!keys.empty() && key.frame <= keys.back().frame)
                    return fail(where + " has keys out of frame order");
                key.linear = getString(k, "interp", "linear") != "hold";
                for (int i = 0; i < NUMERIC_COUNT; ++i) {
                    if (const Json* v = member(k, NUMERIC_KEYS[i])) {
                        if (!v->IsNumber() || !std::isfinite(v->GetDouble()))
                            return fail(where + " has a key value that is not a number");
                        key.has[i] = true;
                        key.values[i] = static_cast<float>(v->GetDouble());
                    }
                }
                if (const Json* v = member(k, "visible")) {
                    if (!v->IsBool())
                        return fail(where + " has a visibility that is not a bool");
                    key.hasVisible = true;
                    key.visible = v->GetBool();
                }
                if (const Json* v = member(k, "cell")) {
                    if (!v->IsNull() && (!v->IsString() || !resolveCell(cellMapName, v->GetString(), key.cell)))
                        return fail(where + " names an unknown cell");
                    key.hasCell = true;
                }
                keys.push_back(key);
            }
        }
        // Walk frame by frame keeping the state of the last key.
        PartState current = base;
        size_t next = 0;
        for (int frame = 0; frame < anime.frameCount; ++frame) {
            if (next < keys.size() && keys[next].frame == frame) {
                applyKey(keys[next], current);
                ++next;
            }
            PartState shown = current;
            if (next > 0 && next < keys.size() && keys[next - 1].linear)
                ease(keys, next, frame, current, shown);
            anime.states[static_cast<size_t>(frame) * partCount + static_cast<size_t>(part)] = shown;
        }
        return true;
    }

    static void applyKey(const Key& key, PartState& state)
    {
        for (int i = 0; i < NUMERIC_COUNT; ++i)
            if (key.has[i])
                writeField(state, i, key.values[i]);
        if (key.hasVisible)
            state.visible = key.visible;
        if (key.hasCell)
            state.cell = key.cell;
    }

    // "from" holds the state reached at the previous key; each number the next key sets
    // moves from there towards it.
    static void ease(const std::vector<Key>& keys, size_t next, int frame, const PartState& from, PartState& shown)
    {
        const Key& prev = keys[next - 1];
        const Key& to = keys[next];
        float t = static_cast<float>(frame - prev.frame) / static_cast<float>(to.frame - prev.frame);
        for (int i = 0; i < NUMERIC_COUNT; ++i) {
            if (!to.has[i])
                continue;
            float a = readField(from, i);
            writeField(shown, i, a + (to.values[i] - a) * t);
        }
    }

    bool resolveCell(const std::string& cellMap, const std::string& cell, int& out)
    {
        out = _project.cellIndex(cellMap, cell);
        return out >= 0;
    }

private:
    ProjectData& _project;
    std::string _error;
    size_t _bakedStates = 0; // over all animations parsed so far
};

} // namespace

int AnimationData::labelToFrame(const std::string& label) const
{
    auto it = labels.find(label);
    return it == labels.end() ? -1 : it->second;
}

int AnimePack::partIndex(const std::string& partName) const
{
    for (const PartInfo& part : parts)
        if (part.name == partName)
            return part.index;
    return -1;
}

int AnimePack::animationIndex(std::string_view animeName) const
{
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == animeName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<ProjectData> ProjectData::parse(const std::string& json, std::string& error)
{
    rapidjson::Document doc;
    // Iterative parsing: deeply nested input cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError()) {
        error = std::string("not valid JSON at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return nullptr;
    }
    if (!doc.IsObject()) {
        error = "the project is not a JSON object";
        return nullptr;
    }
    auto project = std::make_shared<ProjectData>();
    project->imageBaseDir = getString(doc, "imageBaseDir");
    Parser parser(*project);
    bool ok = parser.parseCellMaps(doc);
    const Json* packs = getArray(doc, "animePacks");
    if (ok && (!packs || packs->Size() == 0))
        ok = parser.fail("the project has no animation packs");
    if (ok) {
        for (const Json& p : packs->GetArray())
            if (!(ok = parser.parsePack(p)))
                break;
    }
    if (ok) {
        for (const AnimePack& pack : project->packs)
            for (const PartInfo& part : pack.parts) {
                int pi = 0, ai = 0;
                if (part.type == PartType::INSTANCE && !project->findAnimation(part.refAnime, pi, ai))
                    ok = parser.fail("instance part \"" + part.name + "\" refers to a missing animation \"" +
                                     part.refAnime + "\"");
            }
    }
    if (ok) {
        const std::string nesting = project->instanceNestingError();
        if (!nesting.empty())
            ok = parser.fail(nesting);
    }
    if (!ok) {
        error = parser.error();
        return nullptr;
    }
    return project;
}

std::string ProjectData::instanceNestingError() const
{
    // Depth-first over "pack shows pack", without recursion: a pack met again on the current path is a cycle, and
    // a pack's depth and parts are summed once every pack it shows is done.
    enum class Mark { NEW, ON_PATH, DONE };
    struct Shown {
        int depth = 0;
        size_t parts = 0; // at most MAX_SHOWN_PARTS + 1
    };
    const std::string tooDeep = "instance parts nest deeper than " + std::to_string(MAX_INSTANCE_DEPTH) + " levels";
    auto shownPack = [this](const PartInfo& part) {
        int pack = -1, anime = 0;
        return part.type == PartType::INSTANCE && findAnimation(part.refAnime, pack, anime) ? pack : -1;
    };
    std::vector<Mark> marks(packs.size(), Mark::NEW);
    std::vector<Shown> shown(packs.size());
    std::vector<std::pair<size_t, size_t>> stack; // (pack, next part to look at)
    for (size_t start = 0; start < packs.size(); ++start) {
        if (marks[start] != Mark::NEW)
            continue;
        marks[start] = Mark::ON_PATH;
        stack.emplace_back(start, 0);
        while (!stack.empty()) {
            auto& [pack, next] = stack.back();
            const std::vector<PartInfo>& parts = packs[pack].parts;
            if (next < parts.size()) {
                const int target = shownPack(parts[next++]);
                if (target < 0)
                    continue;
                if (marks[static_cast<size_t>(target)] == Mark::ON_PATH)
                    return "instance parts nest without end";
                if (marks[static_cast<size_t>(target)] == Mark::NEW) {
                    // The path alone is too deep already: no need to walk a long chain to its end.
                    if (stack.size() > static_cast<size_t>(MAX_INSTANCE_DEPTH))
                        return tooDeep;
                    marks[static_cast<size_t>(target)] = Mark::ON_PATH;
                    stack.emplace_back(static_cast<size_t>(target), 0);
                }
                continue;
            }
            Shown& own = shown[pack];
            own.parts = parts.size();
            for (const PartInfo& part : parts) {
                const int target = shownPack(part);
                if (target < 0)
                    continue;
                const Shown& nested = shown[static_cast<size_t>(target)];
                own.depth = std::max(own.depth, nested.depth + 1);
                own.parts = std::min(own.parts + nested.parts, MAX_SHOWN_PARTS + 1);
            }
            if (own.depth > MAX_INSTANCE_DEPTH)
                return tooDeep;
            if (own.parts > MAX_SHOWN_PARTS)
                return "instance parts show more than " + std::to_string(MAX_SHOWN_PARTS) + " parts in one player";
            marks[pack] = Mark::DONE;
            stack.pop_back();
        }
    }
    return "";
}

std::shared_ptr<ProjectData> ProjectData::makePlaceholder()
{
    auto project = std::make_shared<ProjectData>();
    project->placeholder = true;
    return project;
}

// Nested players keep pointers to animations of other packs of the project they share with their parent.
// Adding a pack must move the packs without copying them, so those animations stay where they are.
static_assert(std::is_nothrow_move_constructible<AnimePack>::value, "packs move without copying their animations");

int ProjectData::addPlaceholderAnimation(const std::string& packName, const std::string& animeName)
{
    int packIndex = -1;
    for (size_t i = 0; i < packs.size(); ++i)
        if (packs[i].name == packName)
            packIndex = static_cast<int>(i);
    if (packIndex < 0) {
        AnimePack pack;
        pack.name = packName;
        PartInfo root;
        root.name = "root";
        root.type = PartType::NULL_PART;
        pack.parts.push_back(root);
        packs.push_back(std::move(pack));
        packIndex = static_cast<int>(packs.size()) - 1;
    }
    AnimePack& pack = packs[static_cast<size_t>(packIndex)];
    if (pack.animationIndex(animeName) >= 0)
        return packIndex;
    AnimationData anime;
    anime.name = animeName;
    anime.fps = PLACEHOLDER_FPS;
    anime.frameCount = PLACEHOLDER_FRAMES;
    anime.labels = {{"open", 0}, {"opened", PLACEHOLDER_FRAMES / 2 - 1},
                    {"close", PLACEHOLDER_FRAMES / 2}, {"closed", PLACEHOLDER_FRAMES - 1}};
    anime.states.assign(pack.parts.size() * static_cast<size_t>(anime.frameCount), PartState());
    anime.placeholder = true;
    pack.animations.push_back(std::move(anime));
    return packIndex;
}

int ProjectData::addPlaceholderPart(int packIndex, const std::string& partName)
{
    if (packIndex < 0 || packIndex >= static_cast<int>(packs.size()))
        return -1;
    AnimePack& pack = packs[static_cast<size_t>(packIndex)];
    int existing = pack.partIndex(partName);
    if (existing >= 0)
        return existing;
    if (static_cast<int>(pack.parts.size()) >= MAX_PARTS)
        return -1;
    const size_t oldCount = pack.parts.size();
    PartInfo part;
    part.name = partName;
    part.index = static_cast<int>(oldCount);
    part.parent = oldCount == 0 ? -1 : 0;
    // A placeholder part holds a nested placeholder player so it can act as a button; parts of that
    // nested animation stay plain, or every lookup would nest one level deeper.
    const bool nested = pack.name == PLACEHOLDER_PART_PACK || partName == "_hit_area";
    if (!nested) {
        part.type = PartType::INSTANCE;
        part.refAnime = std::string(PLACEHOLDER_PART_PACK) + "/part";
    }
    pack.parts.push_back(part);
    if (!nested)
        addPlaceholderAnimation(PLACEHOLDER_PART_PACK, "part");
    AnimePack& target = packs[static_cast<size_t>(packIndex)];
    PartState fresh;
    if (partName == "_hit_area")
        fresh.boundingRadius = PLACEHOLDER_HIT_RADIUS;
    for (AnimationData& anime : target.animations) {
        std::vector<PartState> states;
        states.reserve((oldCount + 1) * static_cast<size_t>(anime.frameCount));
        for (int f = 0; f < anime.frameCount; ++f) {
            auto begin = anime.states.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(f) * oldCount);
            states.insert(states.end(), begin, begin + static_cast<std::ptrdiff_t>(oldCount));
            states.push_back(fresh);
        }
        anime.states = std::move(states);
    }
    return part.index;
}

bool ProjectData::findAnimation(const std::string& fullName, int& pack, int& anime) const
{
    auto slash = fullName.find('/');
    if (slash != std::string::npos)
        return findAnimation(std::string_view(fullName).substr(0, slash), std::string_view(fullName).substr(slash + 1),
                             pack, anime);
    for (size_t i = 0; i < packs.size(); ++i) {
        int a = packs[i].animationIndex(fullName);
        if (a >= 0) {
            pack = static_cast<int>(i);
            anime = a;
            return true;
        }
    }
    return false;
}

bool ProjectData::findAnimation(std::string_view packName, std::string_view animeName, int& pack, int& anime) const
{
    for (size_t i = 0; i < packs.size(); ++i) {
        if (packs[i].name != packName)
            continue;
        int a = packs[i].animationIndex(animeName);
        if (a < 0)
            return false;
        pack = static_cast<int>(i);
        anime = a;
        return true;
    }
    return false;
}

int ProjectData::cellMapIndex(const std::string& name) const
{
    for (size_t i = 0; i < cellMaps.size(); ++i)
        if (cellMaps[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int ProjectData::cellIndex(int cellMap, const std::string& cellName) const
{
    if (cellMap < 0 || cellMap >= static_cast<int>(cellMaps.size()))
        return -1;
    for (int c : cellMaps[static_cast<size_t>(cellMap)].cells)
        if (cells[static_cast<size_t>(c)].name == cellName)
            return c;
    return -1;
}

int ProjectData::cellIndex(const std::string& cellMapName, const std::string& cellName) const
{
    if (!cellMapName.empty())
        return cellIndex(cellMapIndex(cellMapName), cellName);
    // Without a cell map, the first cell of that name in any map.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].name == cellName)
            return static_cast<int>(i);
    return -1;
}

} // namespace ss

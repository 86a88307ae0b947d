/*
 * Turns the text in an animation part's user data into three settings: an animation name, a place
 * and a repeat count. The overloads form a chain, from player to entry to string, and the last one
 * parses the text line by line. Keys missing from a parsed text keep the defaults that clear()
 * sets.
 */
#include "Game/Pomu/SSUserDataSkill.h"

#include "UI/Player/AnimationPlayer.h"
#include "engine/anim/ProjectData.h"

#include <cstdlib>

namespace {

// The text after the first ':' that follows the key, or false when there is none.
bool valueAfter(const std::string& line, size_t keyPos, size_t keyLength, std::string& out)
{
    const size_t colon = line.find(':', keyPos + keyLength);
    if (colon == std::string::npos)
        return false;
    out = line.substr(colon + 1);
    return true;
}

} // namespace

bool SSUserDataSkill::clear()
{
    _animeName.clear();
    _atTarget = true;
    _loop = 1;
    return true;
}

bool SSUserDataSkill::initData(AnimationPlayer* player, const std::string& partName, int frame)
{
    // Leaving here, or on an empty list below, skips clear(), so values from an earlier read stay.
    if (player == nullptr)
        return false;
    const std::vector<const ss::UserData*> entries = player->getPartUserData(partName, frame);
    if (entries.empty())
        return false;
    return initData(entries.front());
}

bool SSUserDataSkill::initData(const ss::UserData* userData)
{
    clear();
    if (userData == nullptr || (userData->flags & ss::UserData::FLAG_STRING) == 0)
        return false;
    return initData(&userData->str);
}

bool SSUserDataSkill::initData(const std::string* userDataString)
{
    clear();
    if (userDataString == nullptr)
        return false;
    const std::string& text = *userDataString;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        std::string value;
        size_t pos = 0;
        // Keys match anywhere in the line and the first hit wins, so "animeName:loop_a" is a name,
        // not a loop count.
        if ((pos = line.find("animeName")) != std::string::npos) {
            if (valueAfter(line, pos, 9, value))
                _animeName = value;
        } else if ((pos = line.find("pos")) != std::string::npos) {
            // The value is not trimmed: "pos:target" gives true, "pos: target" gives false.
            if (valueAfter(line, pos, 3, value))
                _atTarget = value == "target";
        } else if ((pos = line.find("loop")) != std::string::npos) {
            // Text that does not start with a number gives 0.
            if (valueAfter(line, pos, 4, value))
                _loop = static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return true;
}

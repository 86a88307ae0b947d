/*
 * Three wall kinds that differ in what decides whether they are up and in how their motions are
 * named. The protruding wall flips its stored type on each changeWallType call, while the white
 * wall compares the current mission phase with the state it last showed. Both play a rise or fall
 * motion, then a resting motion, and call the completion after that. Their motion names come from
 * one shared helper that writes into the wall's own string.
 */
#include "Game/Gimmick/PomuGimmickWall.h"

#include "App/GameData.h"
#include "App/GameManager.h"

#include <cstdio>

namespace {

// Picture part of the white wall for each joint variant.
const char* whitePicture(PomuGimmickWallBase::EJoint joint)
{
    switch (joint) {
    case PomuGimmickWallBase::L_BACK:
        return "l_3";
    case PomuGimmickWallBase::L_SIDE:
        return "l_3c";
    case PomuGimmickWallBase::L_CENTER:
        return "l_2";
    case PomuGimmickWallBase::R_SIDE:
        return "r_3c";
    case PomuGimmickWallBase::R_BACK:
        return "r_3";
    case PomuGimmickWallBase::R_CENTER:
        return "r_2";
    default:
        // The remaining joints have a picture part named like the joint itself.
        return PomuGimmickWallBase::jointName(joint);
    }
}

} // namespace

const std::string& PomuGimmickWall::getAnmName(EAnimeType type, int& loop)
{
    const EJoint joint = getJoint();
    // Without a joint the variant is empty, so wall 151 gets gi_00151_wait/_wait.
    const std::string variant = joint == JOINT_NONE ? std::string() : std::string("part_") + jointName(joint);
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
    case 76:
        return formatAnmName("gi_%05d_wait/%s_wait", getGimmickId(), variant.c_str());
    case 27:
        return formatAnmName("gi_%05d_wait/%s_dark", getGimmickId(), variant.c_str());
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

// Motion names of the raised and lowered walls: `picture` names the drawing's folder, `variant` the joint.
static const std::string* raisedWallAnmName(PomuGimmick::EAnimeType type, const char* picture, const char* variant,
                                            GimmickId id, std::string& out)
{
    // A null result means the type has no special name here; out is then untouched and the callers
    // fall back to PomuGimmick.
    const char* format = nullptr;
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
    case 76:
        format = "gi_%05d_part_%s_wait/part_%s_wait";
        break;
    case 27:
        format = "gi_%05d_part_%s_dark/part_%s_dark";
        break;
    case 69:
        format = "gi_%05d_part_%s_down/part_%s_down";
        break;
    case 70:
        format = "gi_%05d_part_%s_pop/part_%s_pop";
        break;
    case 71:
        format = "gi_%05d_stay_%s_wait/stay_%s_wait";
        break;
    default:
        return nullptr;
    }
    char buf[128];
    // Every format above must take the id, the picture and the variant in this order. Wall 153
    // with picture l_3 waits in the folder gi_00153_part_l_3_wait.
    std::snprintf(buf, sizeof buf, format, id, picture, variant);
    out = buf;
    return &out;
}

void PomuGimmickWallProtrude::playDefaultWallAnime() { playRestingWallAnime(isValidWall()); }

bool PomuGimmickWallProtrude::changeWallType(std::function<void()> fn)
{
    // Type 0 becomes 1 and any other type becomes 0. The type changes before the motions start, so
    // isValidWall and the return value give the new state at once, while fn comes later.
    const bool wasUp = _wallType == 0;
    _wallType = wasUp ? 1 : 0;
    playPomuAnime(wasUp ? ANIME_WALL_DOWN : ANIME_WALL_POP, [this, fn = std::move(fn)](engine::Node*) {
        // The state is read again when the first motion ends, so the resting motion fits the type
        // at that moment.
        playPomuAnime(isValidWall() ? WAIT : ANIME_WALL_STAY, [this, fn](engine::Node*) {
            clearMainPlayEndCallback();
            if (fn)
                fn();
        });
    });
    return isValidWall();
}

const std::string& PomuGimmickWallProtrude::getAnmName(EAnimeType type, int& loop)
{
    const char* variant = jointName(getJoint());
    if (raisedWallAnmName(type, variant, variant, getGimmickId(), _anmName) != nullptr)
        return _anmName;
    return PomuGimmick::getAnmName(type, loop);
}

// Until setWallType marks a phase, the wall is down in all of them.
PomuGimmickWallWhite::PomuGimmickWallWhite()
    : _shownValid(false), _phases{false, false, false, false}
{
}

void PomuGimmickWallWhite::setWallType(int type)
{
    _wallType = type;
    // 101 marks phases 1 and 3, and so does 1010 in the four-digit form. Digits other than 1 leave
    // their phase down.
    if (type < 1000) {
        _phases[0] = (type / 100) % 10 == 1;
        _phases[1] = (type / 10) % 10 == 1;
        _phases[2] = type % 10 == 1;
        return;
    }
    _phases[0] = (type / 1000) % 10 == 1;
    _phases[1] = (type / 100) % 10 == 1;
    _phases[2] = (type / 10) % 10 == 1;
    _phases[3] = type % 10 == 1;
}

bool PomuGimmickWallWhite::isPhaseValid(int phase) const
{
    // Phases beyond the four marked ones keep the wall down.
    return phase >= 1 && phase <= 4 && _phases[phase - 1];
}

// Follows the mission phase directly, so the result can change before changeWallType has updated
// the picture.
bool PomuGimmickWallWhite::isValidWall() const
{
    return isPhaseValid(GameManager::getInstance()->getGameData()->getMissionPhase());
}

void PomuGimmickWallWhite::playDefaultWallAnime()
{
    // Remembers what the picture shows, which changeWallType later compares with the current
    // phase.
    _shownValid = isValidWall();
    playRestingWallAnime(_shownValid);
}

bool PomuGimmickWallWhite::changeWallType(std::function<void()> fn)
{
    const bool valid = isValidWall();
    // When two phases in a row have the same mark nothing moves, and fn runs before this call
    // returns.
    if (valid == _shownValid) {
        if (fn)
            fn();
        return _shownValid;
    }
    // Updated before the motion, so another call during it in the same phase does not start it
    // again.
    _shownValid = valid;
    // Both motions use the captured state, so a rise ends in WAIT even if the phase changes
    // meanwhile.
    playPomuAnime(valid ? ANIME_WALL_POP : ANIME_WALL_DOWN, [this, valid, fn = std::move(fn)](engine::Node*) {
        playPomuAnime(valid ? WAIT : ANIME_WALL_STAY, [this, fn](engine::Node*) {
            clearMainPlayEndCallback();
            if (fn)
                fn();
        });
    });
    return _shownValid;
}

const std::string& PomuGimmickWallWhite::getAnmName(EAnimeType type, int& loop)
{
    const EJoint joint = getJoint();
    // Folder and joint names can differ here, unlike on the protruding wall, which passes the
    // joint name for both.
    if (raisedWallAnmName(type, whitePicture(joint), jointName(joint), getGimmickId(), _anmName) != nullptr)
        return _anmName;
    return PomuGimmick::getAnmName(type, loop);
}

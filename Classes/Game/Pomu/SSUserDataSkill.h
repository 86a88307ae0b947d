#pragma once

#include <string>

class AnimationPlayer;
namespace ss {
struct UserData;
}

/// The instructions a character's skill animation carries in its user data: which animation to play next,
/// where and how often.
class SSUserDataSkill
{
  public:
    virtual ~SSUserDataSkill() = default;

    /// Back to no animation, at the target, once; always true.
    bool clear();
    /// Reads the user data of a part at a frame of the player; false without a player or user data there.
    bool initData(AnimationPlayer* player, const std::string& partName, int frame);
    /// Reads one user data entry's string; false when it carries none.
    bool initData(const ss::UserData* userData);
    /// Reads the user data string: lines "animeName:", "pos:" and "loop:"; false when there is no string.
    bool initData(const std::string* userDataString);

    [[nodiscard]] const std::string& getAnimeName() const { return _animeName; }
    [[nodiscard]] bool isAtTarget() const { return _atTarget; }
    [[nodiscard]] int getLoop() const { return _loop; }

  private:
    std::string _animeName;
    bool _atTarget = true;
    int _loop = 1;
};

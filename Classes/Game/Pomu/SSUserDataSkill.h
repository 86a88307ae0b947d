#pragma once

#include <string>

/// The instructions a character's skill animation carries in its user data: which animation to play next,
/// where and how often.
class SSUserDataSkill
{
  public:
    virtual ~SSUserDataSkill() = default;

    /// Back to no animation, at the target, once; always true.
    bool clear();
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

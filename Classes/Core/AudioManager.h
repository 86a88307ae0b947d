#pragma once
// The one way the game plays sound. Only the calls the animation player makes
// are declared here so far.

class AudioManager {
public:
    using ME = int;
    using SE = int;

    static AudioManager* getInstance();

    /// Plays a jingle; returns the engine audio id or the invalid id.
    int playME(ME id, int tag = -1, bool replace = true, bool loop = false);
    /// Plays an effect; a tag > 0 still playing is replaced (replace) or kept (returns the invalid id).
    int playSE(SE id, int tag = -1, bool replace = true, bool loop = false);
    /// Plays a skill sound under the tag skillId * 10 + variant.
    int playSkillSE(int skillId, int variant, bool replace);
    /// Plays "sound/se/gi_%05d[_%d].ogg" under the tag gimmickId * 10 + variant.
    int playGimmickSE(int gimmickId, int variant, bool replace);

private:
    AudioManager() = default;
};

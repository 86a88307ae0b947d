#pragma once
// The one way the game plays sound: music with a cross-fade to the next
// piece and an optional follow-up piece, jingles that duck the music, tagged
// effects, board-gimmick sounds and announcer voices, all named by small ids.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class AudioManager {
public:
    using BGM = int; // 0 = no music
    using ME = int;
    using SE = int;
    using VC = int;

    static const std::map<int, std::string> BGM_FILE_LIST;
    static const std::map<int, std::string> ME_FILE_LIST;
    static const std::map<int, std::string> SE_FILE_LIST;
    static const std::map<int, std::string> VC_FILE_LIST;

    /// Seconds a music change fades the old piece out.
    static constexpr float FADE_DURATION = 0.8f;
    /// Factor on the music volume while a jingle plays.
    static constexpr float DUCK_FACTOR = 0.3f;

    /// The singleton; its per-frame update is registered with the scheduler on creation.
    static AudioManager* getInstance();

    /// Effect volume 0..1 (jingles, effects, gimmick sounds, voices).
    [[nodiscard]] virtual float getSeVolume() const;
    /// Stores the effect volume; playing sounds follow only through updateSeVolume.
    virtual void setSeVolume(float volume);
    /// Music volume times the jingle duck factor.
    [[nodiscard]] virtual float getBgmVolume() const;
    /// Stores the music volume; the playing music follows only through updateBgmVolume.
    virtual void setBgmVolume(float volume);
    virtual ~AudioManager() = default;

    /// Applies the music volume (0 while another app plays music).
    void updateBgmVolume();
    /// Applies the effect volume to every tracked looping effect and gimmick sound.
    void updateSeVolume();

    /// Plays a music id now from its start (0, or an id without a file, stops the music).
    void playBgm(BGM id, bool loop);
    /// Switches to a music id, fading the playing piece out first; the same id does nothing.
    void changeBgm(BGM id, bool loop);
    /// A piece to start when the current non-looping piece ends.
    void setNextBgm(BGM id, bool loop);
    void stopMusic();
    /// Restarts the current music id from its beginning.
    void resumeBgm();
    [[nodiscard]] bool isPlayingBgm() const;

    /// Plays a jingle; returns the engine audio id or the invalid id (also for an id without a file).
    int playME(ME id, int tag = -1, bool replace = true, bool loop = false);
    /// Plays an effect; a tag > 0 still playing is replaced (replace) or kept (returns the invalid id).
    int playSE(SE id, int tag = -1, bool replace = true, bool loop = false);
    /// Stops the effect tracked under the tag, if any.
    void stopSEByTag(int tag);
    /// Stops a tracked effect or gimmick sound by engine id and forgets it.
    void stopSEById(int audioId);
    /// Plays "sound/se/gi_%05d[_%d].ogg" under the tag gimmickId * 10 + variant (taken in 64 bits).
    int playGimmickSE(int gimmickId, int variant, bool replace);
    /// Plays "sound/se/sk_%04d[_%d].ogg" under the tag skillId * 10 + variant (taken in 64 bits), with the
    /// effect tag rules.
    int playSkillSE(int skillId, int variant, bool replace);
    /// Plays a voice once at the effect volume (untracked).
    void playVC(VC id);
    /// Preloads a music file; the callback gets success (false for an id without a file).
    void preload(BGM id, const std::function<void(bool)>& callback);

    /// Stops every sound and forgets them; current/next music ids and the fade state stay.
    void stopAllSound();
    /// stopAllSound and drop all cached audio.
    void uncacheAll();
    /// uncacheAll and shut the audio engine down (application teardown).
    void end();

    /// The application goes to the background: no updates, all audio paused.
    void pauseAll();
    /// The application is back: audio resumed, music restarted, updates again.
    void resumeAll();
    void beforePlayVideo(const std::string& videoName);
    void afterPlayVideo();

    /// Per-frame work: the music fade (dt in seconds).
    void update(float dt);

    [[nodiscard]] BGM getCurrentBgm() const { return _currentBgm; }
    [[nodiscard]] int getBgmAudioId() const { return _bgmAudioId; }

private:
    AudioManager();

    enum FadeState { FADE_NONE = 0, FADE_OUT_TO_NEXT = 3 };
    // Wide enough for id * 10 + variant of any two ints an animation file may carry.
    using Tag = int64_t;

    void onBgmFinished(int audioId);
    void onMeFinished(int audioId);
    void refreshDuck();
    void scheduleUpdate();
    void unscheduleUpdate();
    int playTracked(const std::string& file, Tag tag, bool replace, bool loop, std::map<Tag, int>& tagToId,
                    std::map<int, Tag>& idToTag);
    [[nodiscard]] bool isOtherMusicPlaying() const;

    float _seVolume = 1.0f;
    float _bgmVolume = 1.0f;
    float _duckFactor = 1.0f;
    bool _isPlaying = false;
    int _bgmAudioId;
    int _fadeState = FADE_NONE;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
    float _fadeStartVolume = 0.0f;
    float _fadeEndFactor = 0.0f;
    BGM _currentBgm = 0;
    bool _currentLoop = false;
    BGM _nextBgm = 0;
    bool _nextLoop = false;
    // Tag to engine id and back; untagged sounds sit under -1 in the id-to-tag map only.
    std::map<Tag, int> _meTagToId, _seTagToId, _gimmickTagToId;
    std::map<int, Tag> _meIdToTag, _seIdToTag, _gimmickIdToTag;
};

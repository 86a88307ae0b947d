/*
 * Plays music, ME, SE and voice sounds through AudioEngine and remembers what it needs to stop,
 * replace or fade them. Tables turn ids into file names. Music has one slot, _bgmAudioId, while
 * ME, SE and gimmick sounds are kept in pairs of maps, tag to audio id and back, which the finish
 * callbacks clean up. The per-frame update() only drives the fade from one piece to the next.
 * Volume setters just store a value; updateBgmVolume() and updateSeVolume() carry it to sounds
 * already playing.
 */
#include "Core/AudioManager.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <cstdio>
#include <vector>

using engine::AudioEngine;

// Ids 1 and 2 name the same file, but changeBgm() compares ids, so going from 1 to 2 still fades
// out and starts the file again. Pieces can be chained: playBgm(10, false) and then setNextBgm(11,
// true) starts 11 when 10 runs out.
const std::map<int, std::string> AudioManager::BGM_FILE_LIST = {
    {1, "sound/music/01_map.ogg"},
    {2, "sound/music/01_map.ogg"},
    {3, "sound/music/02_puzzle.ogg"},
    {4, "sound/music/03_pomuling.ogg"},
    {5, "sound/music/04_boss.ogg"},
    {6, "sound/music/05_dojo.ogg"},
    {7, "sound/music/06_craft.ogg"},
    {8, "sound/music/07_fes.ogg"},
    {9, "sound/music/08_sugoroku.ogg"},
    {10, "sound/music/09_puzzle.ogg"},
    {11, "sound/music/09_puzzle_loop.ogg"},
    {12, "sound/music/10_area.ogg"},
    {13, "sound/music/10_area_loop.ogg"},
    {14, "sound/music/11_puzzle.ogg"},
    {15, "sound/music/12_area.ogg"},
    {16, "sound/music/14_area.ogg"},
    {17, "sound/music/14_area_loop.ogg"},
};

const std::map<int, std::string> AudioManager::ME_FILE_LIST = {
    {1, "sound/se/06_notclear.ogg"},
    {2, "sound/se/10_start.ogg"},
};

// An id need not match the number in its file name: 4 is 07_stageunlock and 94 is 117_skill_JI.
// Ids 26 to 34 and 106 to 132 have no entry, and fileOf() makes them silent.
const std::map<int, std::string> AudioManager::SE_FILE_LIST = {
    {1, "sound/se/01_tap.ogg"},
    {2, "sound/se/02_open.ogg"},
    {3, "sound/se/03_close.ogg"},
    {4, "sound/se/07_stageunlock.ogg"},
    {5, "sound/se/08_ido_a.ogg"},
    {6, "sound/se/08_ido_b.ogg"},
    {7, "sound/se/09_mapunlock.ogg"},
    {8, "sound/se/11_bonus.ogg"},
    {9, "sound/se/12_stageclear.ogg"},
    {10, "sound/se/13_stagenotclear.ogg"},
    {11, "sound/se/14_pomukeshi.ogg"},
    {12, "sound/se/15_pomukeshi.ogg"},
    {13, "sound/se/16_pomukeshi.ogg"},
    {14, "sound/se/17_pomukeshi.ogg"},
    {15, "sound/se/18_pomukeshi.ogg"},
    {16, "sound/se/19_pomukeshi.ogg"},
    {17, "sound/se/20_pomukeshi.ogg"},
    {18, "sound/se/21_pomukeshi.ogg"},
    {19, "sound/se/22_pomukeshi.ogg"},
    {20, "sound/se/23_pomuido.ogg"},
    {21, "sound/se/24_pomuanajump.ogg"},
    {22, "sound/se/26_sppomumake.ogg"},
    {23, "sound/se/30_movesalert.ogg"},
    {24, "sound/se/32_missioncomplete.ogg"},
    {25, "sound/se/33_shuffle.ogg"},
    {35, "sound/se/35_macaroon.ogg"},
    {36, "sound/se/36_jelly.ogg"},
    {37, "sound/se/37_choco.ogg"},
    {38, "sound/se/38_donut.ogg"},
    {39, "sound/se/39_wataame.ogg"},
    {40, "sound/se/40_wataamezou.ogg"},
    {41, "sound/se/41_coin.ogg"},
    {42, "sound/se/42_ruby.ogg"},
    {43, "sound/se/43_clover_get.ogg"},
    {44, "sound/se/44_clover_use.ogg"},
    {45, "sound/se/45_guide.ogg"},
    {46, "sound/se/46_flag_1.ogg"},
    {47, "sound/se/47_flag_2.ogg"},
    {48, "sound/se/48_flag_3.ogg"},
    {49, "sound/se/49_flag_4.ogg"},
    {50, "sound/se/50_flag.ogg"},
    {51, "sound/se/51_flag_sp.ogg"},
    {52, "sound/se/52_record.ogg"},
    {53, "sound/se/53_loginbonus.ogg"},
    {54, "sound/se/54_tread.ogg"},
    {55, "sound/se/55_hanabi.ogg"},
    {56, "sound/se/56_areaopen.ogg"},
    {57, "sound/se/57_areascroll.ogg"},
    {58, "sound/se/58_1_away.ogg"},
    {59, "sound/se/59_2_return.ogg"},
    {60, "sound/se/60_korogaru.ogg"},
    {61, "sound/se/61_get_N.ogg"},
    {62, "sound/se/62_get_R.ogg"},
    {63, "sound/se/63_pomupomufall.ogg"},
    {64, "sound/se/64_scoreup.ogg"},
    {65, "sound/se/65_change.ogg"},
    {66, "sound/se/66_line.ogg"},
    {67, "sound/se/67_circle.ogg"},
    {68, "sound/se/68_rainbow.ogg"},
    {69, "sound/se/69_cross.ogg"},
    {70, "sound/se/70_snow.ogg"},
    {71, "sound/se/71_sunshine.ogg"},
    {72, "sound/se/72_bigwave.ogg"},
    {73, "sound/se/73_nextmission.ogg"},
    {74, "sound/se/74_tapplus.ogg"},
    {75, "sound/se/75_onehandbell.ogg"},
    {76, "sound/se/76_sonwtambourine.ogg"},
    {77, "sound/se/77_rainbowmokkin.ogg"},
    {78, "sound/se/78_scoreup.ogg"},
    {79, "sound/se/79_pomukeshi.ogg"},
    {80, "sound/se/80_pomukeshi.ogg"},
    {81, "sound/se/81_pomukeshi.ogg"},
    {82, "sound/se/82_pomukeshi.ogg"},
    {83, "sound/se/83_score_gassan.ogg"},
    {84, "sound/se/84_pomulinggoal.ogg"},
    {85, "sound/se/85_pomulingkatazuke.ogg"},
    {86, "sound/se/86_boss.ogg"},
    {87, "sound/se/87_boss_move.ogg"},
    {88, "sound/se/88_boss_move_fall.ogg"},
    {89, "sound/se/89_tapup.ogg"},
    {90, "sound/se/90_tapbonus.ogg"},
    {91, "sound/se/91_absorption.ogg"},
    {92, "sound/se/92_fullcharge.ogg"},
    {93, "sound/se/93_skill.ogg"},
    {94, "sound/se/117_skill_JI.ogg"},
    {95, "sound/se/118_gatya_01.ogg"},
    {96, "sound/se/118_gatya_02.ogg"},
    {97, "sound/se/119_pomupomuget.ogg"},
    {98, "sound/se/120_otomoset.ogg"},
    {99, "sound/se/121_otomooff.ogg"},
    {100, "sound/se/122_otomoLVup.ogg"},
    {101, "sound/se/123_otomoplus.ogg"},
    {102, "sound/se/124_page.ogg"},
    {103, "sound/se/125_pomugami.ogg"},
    {104, "sound/se/126_pomugami_speak_b.ogg"},
    {105, "sound/se/127_soda.ogg"},
    {133, "sound/se/133_deco.ogg"},
    {134, "sound/se/134_sugoiflag.ogg"},
    {135, "sound/se/135_boxcountdown.ogg"},
    {136, "sound/se/136_boxchange.ogg"},
    {137, "sound/se/137_popcorn.ogg"},
    {138, "sound/se/138_cookie.ogg"},
    {139, "sound/se/139_propeller.ogg"},
    {140, "sound/se/140_wataamemaker.ogg"},
    {141, "sound/se/141_buy_10ren.ogg"},
    {142, "sound/se/142_open_10ren.ogg"},
    {143, "sound/se/143_result_10ren.ogg"},
    {144, "sound/se/144_buy_boxdraw.ogg"},
    {145, "sound/se/145_gauge_up.ogg"},
    {146, "sound/se/146_gauge_max.ogg"},
    {147, "sound/se/147_otanosimi.ogg"},
    {148, "sound/se/148_takarabakow.ogg"},
    {149, "sound/se/se_149.ogg"},
    {150, "sound/se/se_150.ogg"},
    {151, "sound/se/se_151.ogg"},
    {152, "sound/se/se_152.ogg"},
    {153, "sound/se/se_153.ogg"},
    {154, "sound/se/se_154.ogg"},
    {155, "sound/se/se_155.ogg"},
    {156, "sound/se/se_156.ogg"},
    {157, "sound/se/se_157.ogg"},
    {158, "sound/se/se_158.ogg"},
    {159, "sound/se/se_159.ogg"},
    {160, "sound/se/se_160.ogg"},
    {161, "sound/se/se_161.ogg"},
};

const std::map<int, std::string> AudioManager::VC_FILE_LIST = {
    {1, "sound/voice/01_vc_START.ogg"},
    {2, "sound/voice/02_vc_GOOD.ogg"},
    {3, "sound/voice/03_vc_VERYGOOD.ogg"},
    {4, "sound/voice/04_vc_GREAT.ogg"},
    {5, "sound/voice/05_vc_BRAVO.ogg"},
    {6, "sound/voice/06_vc_EXCELENT.ogg"},
    {7, "sound/voice/07_vc_AMAZING.ogg"},
};

namespace {

// An id the table does not have gives the empty name, which the engine does not play: ids also come
// from animation files, so an unknown one is silence rather than a throw out of a frame step.
const std::string& fileOf(const std::map<int, std::string>& table, int id)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto it = table.find(id);
    return it == table.end() ? none : it->second;
}

} // namespace

AudioManager* AudioManager::getInstance()
{
    static AudioManager* instance = new AudioManager();
    return instance;
}

AudioManager::AudioManager() : _bgmAudioId(AudioEngine::INVALID_AUDIO_ID)
{
    // The first getInstance() call therefore already needs a Director with its scheduler.
    scheduleUpdate();
}

void AudioManager::scheduleUpdate()
{
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // Dropping an earlier registration first lets this be called twice in a row, as when
    // resumeAll() comes without a pauseAll() before it.
    scheduler->unscheduleUpdate(this);
    scheduler->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void AudioManager::unscheduleUpdate()
{
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

bool AudioManager::isOtherMusicPlaying() const
{
    return CommonPlatform::isOtherMusicActive();
}

float AudioManager::getSeVolume() const
{
    return _seVolume;
}

void AudioManager::setSeVolume(float volume)
{
    _seVolume = volume;
}

float AudioManager::getBgmVolume() const
{
    // This is the volume to play at, not the stored setting: while an ME runs it includes the duck
    // factor, so it should not be written back through setBgmVolume().
    return _bgmVolume * _duckFactor;
}

void AudioManager::setBgmVolume(float volume)
{
    _bgmVolume = volume;
}

void AudioManager::updateBgmVolume()
{
    if (_bgmAudioId == AudioEngine::INVALID_AUDIO_ID)
        return;
    // Music gives way to another app's sound by playing at zero instead of stopping, so a later
    // call can bring it back without a restart.
    AudioEngine::setVolume(_bgmAudioId, isOtherMusicPlaying() ? 0.0f : getBgmVolume());
}

void AudioManager::updateSeVolume()
{
    for (const auto* idToTag : {&_seIdToTag, &_gimmickIdToTag}) {
        for (const auto& [audioId, tag] : *idToTag) {
            (void)tag;
            // Only looping sounds are adjusted; a one-shot keeps the volume it started with. ME
            // sounds are not in these two maps.
            if (AudioEngine::isLoop(audioId))
                AudioEngine::setVolume(audioId, getSeVolume());
        }
    }
}

void AudioManager::playBgm(BGM id, bool loop)
{
    // Noted before anything can fail, since resumeBgm() and the end-of-piece handling start the
    // music again from these two fields.
    _currentBgm = id;
    _currentLoop = loop;
    if (_isPlaying && _bgmAudioId != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::stop(_bgmAudioId);
        _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    }
    const std::string& file = fileOf(BGM_FILE_LIST, id);
    // An unknown id is silence, as id 0 is.
    if (file.empty()) {
        _isPlaying = false;
        return;
    }
    // With other music active the piece still starts, but muted, so that updateBgmVolume() can
    // raise it later.
    _bgmAudioId = AudioEngine::play2d(file, loop, isOtherMusicPlaying() ? 0.0f : getBgmVolume());
    if (_bgmAudioId != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::setFinishCallback(_bgmAudioId,
                                       [this](int audioId, const std::string&) { onBgmFinished(audioId); });
    }
    _isPlaying = true;
    _fadeState = FADE_NONE;
}

void AudioManager::onBgmFinished(int audioId)
{
    // A late callback from a piece that was already stopped or replaced must not touch the state
    // of the current one.
    if (audioId != _bgmAudioId)
        return;
    // The old piece ran out while fading: the change is due now, or it would be lost
    // with the current id below.
    if (_fadeState == FADE_OUT_TO_NEXT) {
        _fadeState = FADE_NONE;
        _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
        playBgm(_currentBgm, _currentLoop);
        return;
    }
    // This test has to come after the fade test: during a fade _currentLoop already belongs to the
    // next piece, not to the one that just ended.
    if (_currentLoop) {
        playBgm(_currentBgm, true);
        return;
    }
    _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    _isPlaying = false;
    _fadeState = FADE_NONE;
    _currentBgm = 0;
    // A queued piece is used once. The queue is emptied before it starts, so when that piece ends
    // in turn it does not queue itself again.
    if (_nextBgm != 0) {
        const BGM next = _nextBgm;
        const bool nextLoop = _nextLoop;
        _nextBgm = 0;
        _nextLoop = false;
        playBgm(next, nextLoop);
    }
}

void AudioManager::changeBgm(BGM id, bool loop)
{
    // The id is also compared during a fade, where _currentBgm is already the piece to come, so
    // asking for that piece again does not restart the fade.
    if (id == _currentBgm)
        return;
    _currentBgm = id;
    _currentLoop = loop;
    if (!_isPlaying) {
        // With nothing playing there is nothing to fade, so the new piece starts at once.
        playBgm(id, loop);
        return;
    }
    _fadeState = FADE_OUT_TO_NEXT;
    // The fade begins at the volume the engine is using now, not at the setting, so it starts
    // without a jump when the music is ducked, muted or already fading.
    _fadeStartVolume = AudioEngine::getVolume(_bgmAudioId);
    // The old piece may now run out before the fade is over; onBgmFinished() then makes the change
    // early.
    AudioEngine::setLoop(_bgmAudioId, false);
    _fadeEndFactor = 0.0f;
    _fadeDuration = FADE_DURATION;
    _fadeElapsed = 0.0f;
}

void AudioManager::setNextBgm(BGM id, bool loop)
{
    // Waits until a piece that does not loop runs out by itself. A looping piece restarts in
    // onBgmFinished() and leaves the queue alone.
    _nextBgm = id;
    _nextLoop = loop;
}

void AudioManager::stopMusic()
{
    if (!_isPlaying)
        return;
    _fadeState = FADE_NONE;
    AudioEngine::stop(_bgmAudioId);
    _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    _fadeElapsed = 0.0f;
    _fadeEndFactor = 0.0f;
    _isPlaying = false;
    // Forgetting the id lets changeBgm() start the same piece again, and leaves resumeBgm() with
    // id 0, which is silence.
    _currentBgm = 0;
}

// Starts the current piece from its beginning instead of continuing it. If a fade was under way,
// the piece it was leading to starts right away, because changeBgm() has already made that one
// current.
void AudioManager::resumeBgm()
{
    if (_bgmAudioId != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::stop(_bgmAudioId);
        _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    }
    _isPlaying = false;
    playBgm(_currentBgm, _currentLoop);
}

bool AudioManager::isPlayingBgm() const
{
    // The engine's own state is asked, so paused music does not count as playing, although
    // _isPlaying stays true.
    return _bgmAudioId != AudioEngine::INVALID_AUDIO_ID &&
           AudioEngine::getState(_bgmAudioId) == AudioEngine::AudioState::PLAYING;
}

void AudioManager::update(float dt)
{
    if (!_isPlaying || _fadeState != FADE_OUT_TO_NEXT)
        return;
    _fadeElapsed += dt;
    // The switch falls on the first step that reaches the duration: with a duration of 0.5 and
    // steps of 0.2, the elapsed time goes 0.2, 0.4, 0.6 and the third step starts the new piece.
    if (_fadeElapsed >= _fadeDuration) {
        _fadeState = FADE_NONE;
        if (_bgmAudioId != AudioEngine::INVALID_AUDIO_ID) {
            AudioEngine::stop(_bgmAudioId);
            _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
        }
        playBgm(_currentBgm, _currentLoop);
        return;
    }
    // Other music is checked on every step, so the outgoing piece falls silent if some starts
    // during the fade.
    const float volume = isOtherMusicPlaying()
                             ? 0.0f
                             : _fadeStartVolume + (_fadeEndFactor - _fadeStartVolume) *
                                                      (_fadeElapsed / _fadeDuration) * getBgmVolume();
    AudioEngine::setVolume(_bgmAudioId, volume);
}

void AudioManager::refreshDuck()
{
    // What counts is whether an ME is tracked at all, not how many: two dim the music no more than
    // one, and it comes back when the last is gone.
    _duckFactor = _meIdToTag.empty() ? 1.0f : DUCK_FACTOR;
    // During a fade update() owns the volume, so only the factor changes here; the next piece
    // picks it up when it starts.
    if (_fadeState == FADE_NONE)
        updateBgmVolume();
}

int AudioManager::playME(ME id, int tag, bool replace, bool loop)
{
    if (_seVolume <= 0.0f)
        return AudioEngine::INVALID_AUDIO_ID;
    // Without replace, an ME already running under the tag wins. Tags of zero or less skip this
    // check, so such sounds can overlap.
    if (tag > 0 && _meTagToId.count(tag) && !replace)
        return AudioEngine::INVALID_AUDIO_ID;
    const int audioId = AudioEngine::play2d(fileOf(ME_FILE_LIST, id), loop, _seVolume);
    if (audioId != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::setFinishCallback(audioId, [this](int finished, const std::string&) { onMeFinished(finished); });
        if (tag > 0) {
            const auto running = _meTagToId.find(tag);
            // The old ME is stopped only after the new one has started, so it plays on when the
            // new one cannot start.
            if (running != _meTagToId.end()) {
                AudioEngine::stop(running->second);
                _meIdToTag.erase(running->second);
                _meTagToId.erase(running);
            }
            _meTagToId[tag] = audioId;
        }
        _meIdToTag[audioId] = tag;
    }
    refreshDuck();
    return audioId;
}

void AudioManager::onMeFinished(int audioId)
{
    const auto it = _meIdToTag.find(audioId);
    if (it != _meIdToTag.end()) {
        const auto byTag = _meTagToId.find(it->second);
        // The tag is released only if it still points to this sound, so that a newer holder keeps
        // its entry.
        if (byTag != _meTagToId.end() && byTag->second == audioId)
            _meTagToId.erase(byTag);
        _meIdToTag.erase(it);
    }
    // The music stays ducked while another ME is still running.
    if (_meIdToTag.empty()) {
        _duckFactor = 1.0f;
        if (_fadeState == FADE_NONE)
            updateBgmVolume();
    }
}

// Common path of playSE(), playGimmickSE() and playSkillSE(). The caller picks the pair of maps,
// and the two must belong together: each positive tag in tagToId points to an audio id whose entry
// in idToTag holds the same tag.
int AudioManager::playTracked(const std::string& file, Tag tag, bool replace, bool loop,
                              std::map<Tag, int>& tagToId, std::map<int, Tag>& idToTag)
{
    // Muted sounds are not started at all, and a sound already running under the tag is left alone
    // even with replace set.
    if (_seVolume <= 0.0f)
        return AudioEngine::INVALID_AUDIO_ID;
    if (tag > 0) {
        const auto running = tagToId.find(tag);
        if (running != tagToId.end()) {
            if (!replace)
                return AudioEngine::INVALID_AUDIO_ID;
            const int runningId = running->second;
            // Unlike in playME(), the old sound goes before the new one starts, so the tag is left
            // free if the new one fails.
            AudioEngine::stop(runningId);
            idToTag.erase(runningId);
            tagToId.erase(running);
        }
    }
    const int audioId = AudioEngine::play2d(file, loop, _seVolume);
    if (audioId == AudioEngine::INVALID_AUDIO_ID)
        return audioId;
    // The callback holds references to the maps, so they must outlive the sound; the callers pass
    // members of the manager, not locals.
    AudioEngine::setFinishCallback(audioId, [&tagToId, &idToTag](int finished, const std::string&) {
        const auto it = idToTag.find(finished);
        // A sound that was replaced or stopped has already left the map, so a late callback for it
        // ends here and cannot remove the sound that took over its tag.
        if (it == idToTag.end())
            return;
        const auto byTag = tagToId.find(it->second);
        if (byTag != tagToId.end() && byTag->second == finished)
            tagToId.erase(byTag);
        idToTag.erase(it);
    });
    // Sounds with a tag of zero or less are listed by audio id alone: they cannot be found by tag,
    // but stopSEById(), updateSeVolume() and stopAllSound() still reach them.
    if (tag > 0)
        tagToId[tag] = audioId;
    idToTag[audioId] = tag;
    return audioId;
}

int AudioManager::playSE(SE id, int tag, bool replace, bool loop)
{
    return playTracked(fileOf(SE_FILE_LIST, id), tag, replace, loop, _seTagToId, _seIdToTag);
}

void AudioManager::stopSEByTag(int tag)
{
    const auto it = _seTagToId.find(tag);
    // Only the SE maps are searched, which also hold skill sounds but not gimmick sounds. The id
    // is passed by value, so erasing this entry inside stopSEById() does no harm.
    if (it != _seTagToId.end())
        stopSEById(it->second);
}

void AudioManager::stopSEById(int audioId)
{
    using Maps = std::pair<std::map<Tag, int>*, std::map<int, Tag>*>;
    for (const Maps& maps : {Maps(&_seTagToId, &_seIdToTag), Maps(&_gimmickTagToId, &_gimmickIdToTag)}) {
        auto& [tagToId, idToTag] = maps;
        const auto it = idToTag->find(audioId);
        // An id found in neither pair, such as that of an ME or a finished sound, is ignored.
        if (it == idToTag->end())
            continue;
        const auto byTag = tagToId->find(it->second);
        if (byTag != tagToId->end() && byTag->second == audioId)
            tagToId->erase(byTag);
        idToTag->erase(it);
        // The entries are erased before the stop, so a finish callback set off by it would find
        // nothing left to do.
        AudioEngine::stop(audioId);
        return;
    }
}

namespace {

// "<base>_<variant>.ogg", or "<base>.ogg" for variant 0; base holds one int conversion for the id.
std::string variantSoundFile(const char* base, int id, int variant)
{
    // Roomy enough for both callers: the 12 characters before the number and at most 11 for an int
    // make 23.
    char name[64];
    std::snprintf(name, sizeof(name), base, id);
    if (variant == 0)
        return std::string(name) + ".ogg";
    return std::string(name) + "_" + std::to_string(variant) + ".ogg";
}

} // namespace

// The tag joins id and variant: gimmick 123 with variant 2 plays sound/se/gi_00123_2.ogg under tag
// 1232. Variants must stay within 0 to 9, since variant 12 of gimmick 1 would share tag 22 with
// variant 2 of gimmick 2.
int AudioManager::playGimmickSE(int gimmickId, int variant, bool replace)
{
    return playTracked(variantSoundFile("sound/se/gi_%05d", gimmickId, variant), Tag(gimmickId) * 10 + variant,
                       replace, false, _gimmickTagToId, _gimmickIdToTag);
}

// Built as for gimmicks, but kept in the SE maps: skill 45 with variant 0 plays
// sound/se/sk_0045.ogg under tag 450, the same slot that playSE() uses for tag 450.
int AudioManager::playSkillSE(int skillId, int variant, bool replace)
{
    return playTracked(variantSoundFile("sound/se/sk_%04d", skillId, variant), Tag(skillId) * 10 + variant,
                       replace, false, _seTagToId, _seIdToTag);
}

void AudioManager::playVC(VC id)
{
    if (_seVolume <= 0.0f)
        return;
    // Voices are not tracked: nothing waits for them or stops them.
    (void)AudioEngine::play2d(fileOf(VC_FILE_LIST, id), false, _seVolume);
}

void AudioManager::preload(BGM id, const std::function<void(bool)>& callback)
{
    AudioEngine::preload(fileOf(BGM_FILE_LIST, id), callback);
}

void AudioManager::stopAllSound()
{
    // _currentBgm is kept, unlike in stopMusic(), so resumeBgm() can start the same piece again.
    _isPlaying = false;
    if (_bgmAudioId != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::stop(_bgmAudioId);
        _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    }
    if (!_meIdToTag.empty()) {
        // No ME is left after this call, so the next piece must start at full volume.
        _duckFactor = 1.0f;
        if (_fadeState == FADE_NONE)
            updateBgmVolume();
    }
    // Forget first: stopping must not run into a finish callback over maps being walked.
    std::vector<int> audioIds;
    for (auto* idToTag : {&_meIdToTag, &_seIdToTag, &_gimmickIdToTag}) {
        for (const auto& entry : *idToTag)
            audioIds.push_back(entry.first);
    }
    _meTagToId.clear();
    _meIdToTag.clear();
    _seTagToId.clear();
    _seIdToTag.clear();
    _gimmickTagToId.clear();
    _gimmickIdToTag.clear();
    for (int audioId : audioIds)
        AudioEngine::stop(audioId);
}

void AudioManager::uncacheAll()
{
    // Everything is stopped before the engine drops its cached audio, so no sound is still playing
    // from it.
    stopAllSound();
    _isPlaying = false;
    _bgmAudioId = AudioEngine::INVALID_AUDIO_ID;
    AudioEngine::uncacheAll();
}

void AudioManager::end()
{
    uncacheAll();
    AudioEngine::end();
}

void AudioManager::pauseAll()
{
    // Without its update a fade stands still during the pause instead of running on over silent
    // music.
    unscheduleUpdate();
    AudioEngine::pauseAll();
}

void AudioManager::resumeAll()
{
    AudioEngine::resumeAll();
    // The engine has just let all paused sounds go on; the music is then stopped and started
    // afresh, while effects continue where they were.
    resumeBgm();
    scheduleUpdate();
}

void AudioManager::beforePlayVideo(const std::string& videoName)
{
    CommonPlatform::setCrashlyticsLog("PlayVideoBefore", CommonUtil::getLogTimeString() + " (" + videoName + ")");
    // The same steps as pauseAll(). afterPlayVideo() has to follow, or sounds stay paused and
    // fades no longer advance.
    unscheduleUpdate();
    AudioEngine::pauseAll();
}

void AudioManager::afterPlayVideo()
{
    CommonPlatform::setCrashlyticsLog("PlayVideoAfter", CommonUtil::getLogTimeString());
    resumeAll();
}

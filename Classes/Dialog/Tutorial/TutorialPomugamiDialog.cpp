/*
 * Runs a talk as a chain of steps: open a balloon, lay out the row's lines with hidden letters,
 * reveal them from update, then move on by tap or timer. _index is the seq of the row shown, and
 * _revealed counts letters across all lines of the balloon. Tappability is the lock between steps:
 * it is taken away when a move starts and given back once the next text is laid out. The ends of
 * the balloon's animations drive the chain through playThen, and the delayed steps check isClosing
 * before they open another balloon.
 */
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"

#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Tutorial/TutorialSkipAllDialog.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialTextMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

#include <cstdio>

namespace {

constexpr int SE_OPEN = 103;
constexpr int SE_LETTER = 104;
constexpr float FONT_SIZE = 33.0f;
constexpr int ROW_COVER = 0;
constexpr int ROW_WAIT_FOR_ACTION = 1;
constexpr int BALLOON_HIDDEN = 99;
constexpr const char* COVER = "ui_common_black";
constexpr const char* MARKER = "anm_next_flash_next_flash_1";
constexpr const char* SKIP = "button_common_skip_1";
constexpr const char* SKIP_ALL = "button_common_skip_all_1";
constexpr const char* POPUP_END = "event_MatrixPopupEnd";

void playSE(int id)
{
    AudioManager::getInstance()->playSE(static_cast<AudioManager::SE>(id));
}

/// Runs the completion when the player's next play ends, once; at once when nothing could be played.
void playThen(AnimationPlayer* player, bool played, const std::function<void()>& completion)
{
    if (!played) {
        // A callback left from an earlier play must not fire after this step is done.
        player->setPlayEndCallback(nullptr);
        if (completion)
            completion();
        return;
    }
    // The callback clears itself before the completion runs, because the completion may play the
    // next animation on the same player and set a new callback, which a later clear would wipe
    // out.
    player->setPlayEndCallback([completion](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        if (completion)
            completion();
    });
}

} // namespace

TutorialPomugamiDialog* TutorialPomugamiDialog::createWithTutorialId(int tutorialId,
                                                                     const std::function<void()>& endCallback)
{
    auto* dialog = new TutorialPomugamiDialog();
    if (!dialog->initWithTutorialId(tutorialId, endCallback)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TutorialPomugamiDialog::initWithTutorialId(int tutorialId, const std::function<void()>& endCallback)
{
    playSE(SE_OPEN);
    _tutorialId = tutorialId;
    _rows = GameManager::getInstance()->getTutorialTextMast(tutorialId);
    _endCallback = endCallback;
    // When the base init fails, the end callback goes with the dialog and is not called.
    if (!TutorialBaseDialog::initWithTutorialId(tutorialId))
        return false;
    if (_mainPlayer) {
        for (const char* part : {"anm_pomugami_info_wait_norm_1", "ui_dialog_talk", MARKER})
            _mainPlayer->setPartVisible(part, false);
        makeButton(_mainPlayer, SKIP_ALL, [this](AnimationPartSprite*) { openSkipAll(); }, true, false);
    }
    _balloon = AnimationPlayer::create(getDataKey());
    if (_balloon)
        addChild(_balloon);
    const TutorialTextMast* first = getTutorialTextMast(0);
    CommonUtil::DelayFrame(this, [this] { openFirstBalloon(); }, FIRST_BALLOON_DELAY_FRAMES);
    // The cover is set at once, ahead of the delayed first balloon.
    showCover(first && (first->type == ROW_COVER || first->type == ROW_WAIT_FOR_ACTION));
    const bool skippable = TutorialManager::getInstance()->isVisibleSkipButton(tutorialId);
    if (_mainPlayer) {
        _mainPlayer->setPartVisible(SKIP, skippable);
        // Skip-all is offered only while this tutorial may be skipped and the skip-all setting is
        // not on yet.
        _mainPlayer->setPartVisible(SKIP_ALL, skippable && !UserDefaultKey::isTutorialSkipAll());
    }
    return true;
}

void TutorialPomugamiDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Only the plain skip closes directly with its code; skip-all is made by hand in the init
    // because it asks first.
    settings.push_back({nullptr, SKIP, static_cast<EResultCode>(RESULT_SKIP)});
}

// Kind 99 shares the animation of kind 0 and is hidden by playOpenBalloon; an unknown kind gives
// an empty name, which plays nothing.
std::string TutorialPomugamiDialog::getBalloonAnimation(int animeType)
{
    switch (animeType) {
    case 0:
    case BALLOON_HIDDEN:
        return "anm_dlg_pomugami_talk/pomugami_talk_main";
    case 1:
        return "anm_dlg_pomugami_talk/pomugami_talk_center";
    case 2:
        return "anm_dlg_pomugami_talk/pomugami_talk_under";
    default:
        return "";
    }
}

const TutorialTextMast* TutorialPomugamiDialog::getTutorialTextMast(int n) const
{
    if (!_rows)
        return nullptr;
    // Rows are found by seq, not by position, so a gap in the numbering gives null even when later
    // rows exist.
    for (const auto& row : *_rows)
        if (row->seq == n)
            return row.get();
    return nullptr;
}

int TutorialPomugamiDialog::rowCount() const
{
    // isLastRow sets this count against _index: with 4 rows, seq 3 is the last.
    return _rows ? static_cast<int>(_rows->size()) : 0;
}

void TutorialPomugamiDialog::openFirstBalloon()
{
    // The delayed call may arrive after the talk was closed.
    if (isClosing())
        return;
    const TutorialTextMast* first = getTutorialTextMast(0);
    // A tutorial without its first row shows one empty balloon, which ends the talk by itself.
    playOpenBalloon(first ? first->animeType : 0, [this, first] {
        initLabel(first);
        setTapable(true);
    });
}

void TutorialPomugamiDialog::playOpenBalloon(int animeType, const std::function<void()>& completion)
{
    if (!_balloon) {
        completion();
        return;
    }
    _balloon->setVisible(true);
    const std::string animation = getBalloonAnimation(animeType);
    // The hidden balloon still plays its opening, so its end leads on to the text as usual.
    if (animeType == BALLOON_HIDDEN)
        _balloon->setVisible(false);
    // A kind without a balloon plays nothing: its text is laid out at once, so the talk goes on.
    const bool played = !animation.empty() && _balloon->play(animation, "open", "opened", 1);
    _balloon->setPartVisible(MARKER, false);
    playThen(_balloon, played, completion);
}

void TutorialPomugamiDialog::playCloseBalloon(const std::function<void()>& completion)
{
    if (!_balloon) {
        if (completion)
            completion();
        return;
    }
    // A balloon that has played nothing yet has nothing to close, and the completion then runs at
    // once.
    const bool played = !_balloon->getPlayAnimeName().empty() && _balloon->play("close", "closed", 1);
    playThen(_balloon, played, completion);
}

void TutorialPomugamiDialog::initLabel(const TutorialTextMast* row)
{
    _revealed = 0;
    _timer = 0;
    if (row && _balloon) {
        const std::vector<std::string> lines =
            CommonUtil::SplitText(row->text, FONT_SIZE, _balloon, "ui_dummy_systemfont_1", false);
        // Lines past MAX_LINES are dropped.
        for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(MAX_LINES); ++i) {
            engine::Label* label =
                CommonUtil::MakeLabel(lines[i], engine::Vec2(0, 0.5f), FONT_SIZE, engine::Color3B(255, 255, 255));
            if (!label)
                continue;
            for (int letter = 0; letter < label->getStringLength(); ++letter)
                label->setLetterVisible(letter, false);
            char part[32];
            std::snprintf(part, sizeof part, "systemfont_%zu", i + 1);
            _balloon->addChildNode(part, label, 0);
            // A balloon without that part keeps no label: its letters could never be seen.
            if (label->getParent())
                _lines.push_back(label);
        }
    }
    scheduleUpdate();
}

void TutorialPomugamiDialog::removeLabels()
{
    for (engine::Label* label : _lines)
        label->removeFromParent();
    _lines.clear();
}

int TutorialPomugamiDialog::totalLength() const
{
    int total = 0;
    for (const engine::Label* label : _lines)
        total += label->getStringLength();
    return total;
}

void TutorialPomugamiDialog::showCover(bool shown)
{
    if (_mainPlayer)
        _mainPlayer->setPartVisible(COVER, shown);
}

void TutorialPomugamiDialog::showMarker(bool shown)
{
    if (_balloon)
        _balloon->setPartVisible(MARKER, shown);
}

// Shows at most one letter a call. With lines of 5 and 4 letters and _revealed at 7, the first
// line takes 5 off, k becomes 2, and the third letter of the second line appears. At 9 the last
// line is full, so the updates stop and the marker shows.
void TutorialPomugamiDialog::update(float dt)
{
    _timer += dt;
    if (_timer > LETTER_SECONDS && !_lines.empty()) {
        int k = _revealed;
        for (size_t i = 0; i < _lines.size(); ++i) {
            engine::Label* line = _lines[i];
            const int length = line->getStringLength();
            if (i + 1 == _lines.size() && length == k) {
                unscheduleUpdate();
                showMarker(true);
                break;
            }
            if (k < length) {
                playSE(SE_LETTER);
                line->setLetterVisible(k, true);
                ++_revealed;
                // The interval is subtracted instead of setting the timer to zero, so the time
                // left over counts towards the next letter.
                _timer -= LETTER_SECONDS;
                break;
            }
            k -= length;
        }
    }
    if (_timer > EMPTY_BALLOON_SECONDS && _lines.empty()) {
        _timer -= EMPTY_BALLOON_SECONDS;
        // The count test is needed without rows: isLastRow then compares -1 with 0 and answers
        // false, yet the talk has to end.
        if (!isLastRow() && rowCount() > 0) {
            openNextBalloon();
            return;
        }
        unscheduleUpdate();
        close(E_RESULT_OK);
    }
}

bool TutorialPomugamiDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // While a step is under way the touch is swallowed without effect.
    if (!isTapable())
        return true;
    const int total = totalLength();
    if (_revealed < total) {
        unscheduleUpdate();
        // With the count at the total, the next tap goes on to the next row.
        _revealed = total;
        for (engine::Label* label : _lines)
            for (int letter = 0; letter < label->getStringLength(); ++letter)
                label->setLetterVisible(letter, true);
        showMarker(true);
        return true;
    }
    if (rowCount() > 0 && !isLastRow())
        openNextBalloon();
    else
        close(E_RESULT_OK);
    return true;
}

// Goes on in one of three ways: a waiting row closes the balloon and may hold the talk, a row of
// the same balloon kind only swaps the text, and any other row closes one balloon and opens the
// next.
void TutorialPomugamiDialog::openNextBalloon()
{
    setTapable(false);
    // One move at a time: the reveal starts again with the next text.
    unscheduleUpdate();
    // The old row is fetched before the index moves, as its balloon kind is compared below.
    const TutorialTextMast* current = getTutorialTextMast(_index);
    ++_index;
    const TutorialTextMast* next = getTutorialTextMast(_index);
    // Rows not numbered on from here end the talk rather than leave it without a balloon.
    if (!next) {
        close(E_RESULT_OK);
        return;
    }
    const int index = _index;
    const auto layOut = [this, next] {
        if (isClosing())
            return;
        initLabel(next);
        setTapable(true);
    };
    if (next->type == ROW_WAIT_FOR_ACTION) {
        playCloseBalloon([this, next, index, layOut] {
            removeLabels();
            const TutorialMast* step = GameManager::getInstance()->getNextTutorial(next->tutorialId);
            const auto open = [this, next, layOut] {
                _waitingForAction = false;
                if (!isClosing())
                    playOpenBalloon(next->animeType, layOut);
            };
            // Only these two step types hold the talk until the event comes; otherwise the next
            // balloon opens straight away.
            if (step && (step->type == 11 || step->type == 2)) {
                _waitingForAction = true;
                // The listener is in place before the row is announced at the end of this closure,
                // so an answer sent during that dispatch is not missed.
                getEventManager().addOneTimeListener(POPUP_END, [open](engine::EventCustom*) { open(); });
            } else {
                open();
            }
            showCover(true);
            if (_mainPlayer)
                _mainPlayer->animePause();
            EventManager::dispatchPlayTutorialEvent(_tutorialId, index);
        });
        return;
    }
    // The open balloon is reused. A missing current row fails this test and takes the full close
    // and open.
    if (current && next->animeType == current->animeType) {
        // Waiting rows have returned above, so here only type 0 asks for the cover.
        showCover(next->type == ROW_COVER);
        EventManager::dispatchPlayTutorialEvent(_tutorialId, index);
        removeLabels();
        initLabel(next);
        showMarker(false);
        setTapable(true);
        return;
    }
    showCover(next->type == ROW_COVER);
    EventManager::dispatchPlayTutorialEvent(_tutorialId, index);
    playCloseBalloon([this, next, layOut] {
        removeLabels();
        if (!isClosing())
            playOpenBalloon(next->animeType, layOut);
    });
}

void TutorialPomugamiDialog::openSkipAll()
{
    if (!isTapable())
        return;
    // Locks the talk so that a tap cannot move it on behind the question.
    setTapable(false);
    // The text waits while the question is asked: a cancel returns to the same letter.
    const bool revealing = _revealed < totalLength();
    unscheduleUpdate();
    BaseWnd::openDialog(TutorialSkipAllDialog::create(),
                        [this, revealing](EResultCode code) {
                            if (code == E_RESULT_OK)
                                close(static_cast<EResultCode>(RESULT_SKIP_ALL));
                            else if (revealing)
                                scheduleUpdate();
                        },
                        0, BaseDialog::getDialogLayer());
}

void TutorialPomugamiDialog::close(EResultCode code)
{
    if (isClosing())
        return;
    unscheduleUpdate();
    // The callback is moved out and cleared before it runs, so a close called from inside it
    // cannot run it a second time.
    std::function<void()> callback = std::move(_endCallback);
    _endCallback = nullptr;
    if (callback)
        callback();
    if (_balloon) {
        // Drops the pending completion of a running open or close, which would otherwise carry the
        // talk on.
        _balloon->setPlayEndCallback(nullptr);
        if (!_balloon->getPlayAnimeName().empty())
            _balloon->play("close", "closed", 1);
    }
    BaseDialog::close(code);
}

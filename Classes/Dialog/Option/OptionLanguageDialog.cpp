/*
 * Lets the player pick the display language by three switches that exclude each other. A switch
 * writes its choice to ConfigData in memory at once; onOk() compares that choice with the language
 * at opening and, if it differs, asks before going on. Only a confirmed change sets _changed, and
 * closed() reads that flag to clear the cached data and replace the scene.
 */
#include "Dialog/Option/OptionLanguageDialog.h"

#include "App/ClearTextureCacheScene.h"
#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Option/AskTitleBackDialog.h"
#include "UI/Player/AnimationPlayer.h"

OptionLanguageDialog* OptionLanguageDialog::create()
{
    auto* dialog = new OptionLanguageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string OptionLanguageDialog::onPart(int n)
{
    return "button_push_push_on_" + std::to_string(n);
}

std::string OptionLanguageDialog::offPart(int n)
{
    return "button_push_push_off_" + std::to_string(n);
}

bool OptionLanguageDialog::init()
{
    if (!BaseDialog::init())
        return false;
    const int stored = ConfigData::getInstance()->getLangId();
    // A stored id of 0 stands for no explicit choice, so the language in use is taken instead.
    // onOk() resolves 0 the same way, which keeps the two values comparable.
    _openingLangId = stored != 0 ? stored : LocalizedManager::getInstance()->getLangId();
    _panel = _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
    // Switches count from 1 and the id array from 0, hence n - 1. At most one switch starts on, as
    // the ids differ.
    for (int n = 1; n <= 3; ++n)
        makeCheckButton(onPart(n), offPart(n), LANGUAGE_IDS[n - 1] == _openingLangId,
                        [this, n](bool on) { onSwitch(n, on); }, true, false);
    if (_panel) {
        const std::weak_ptr<bool> alive = getAliveHandle();
        makeButton(_panel, "button_common_ok_1", [this, alive](AnimationPartSprite*) {
            if (!alive.expired())
                onOk();
        });
    }
    return true;
}

void OptionLanguageDialog::makeCheckButton(const std::string& on, const std::string& off, bool value,
                                           const std::function<void(bool)>& onChange, bool swallowTouches,
                                           bool oneShot)
{
    if (_panel)
        _panel->makeCheckButton(on, off, value, onChange, swallowTouches, oneShot);
}

void OptionLanguageDialog::checkButton(const std::string& on, const std::string& off, bool value)
{
    if (_panel)
        _panel->checkButton(on, off, value);
}

// Turning on switch 2 stores id 2 and shows 1 and 3 as off; turning it off again stores 0, leaving
// no switch on.
void OptionLanguageDialog::onSwitch(int n, bool on)
{
    ConfigData::getInstance()->setLangId(on ? LANGUAGE_IDS[n - 1] : 0);
    if (!on)
        return;
    for (int other = 1; other <= 3; ++other)
        if (other != n)
            checkButton(onPart(other), offPart(other), false);
}

void OptionLanguageDialog::onOk()
{
    if (!isTapable())
        return;
    int chosen = ConfigData::getInstance()->getLangId();
    if (chosen == 0)
        chosen = LocalizedManager::getInstance()->getLangId();
    if (chosen == _openingLangId) {
        _changed = false;
        close(E_RESULT_OK);
        return;
    }
    AskTitleBackDialog* ask = AskTitleBackDialog::create();
    if (!ask)
        return;
    // Taps are blocked only once the question exists, so a failed creation leaves the dialog
    // usable. The callback lifts the block on either answer.
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    BaseDialog::openDialog(ask, [this, alive](EResultCode code) {
        if (alive.expired())
            return;
        setTapable(true);
        // A refusal keeps this dialog open with the new choice still selected in memory.
        if (code != E_RESULT_OK)
            return;
        // Has to be set before close(), since closed() decides by it whether to restart.
        _changed = true;
        ConfigData::getInstance()->save();
        close(E_RESULT_OK);
    }, 0);
}

void OptionLanguageDialog::closed()
{
    BaseDialog::closed();
    if (!_changed)
        return;
    // What was fetched in the old language goes; the title starts over in the new one.
    GameManager::deleteTmpDirectory();
    // These caches are emptied before the scene is replaced, so the title does not start with
    // notices fetched earlier.
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->clearBannerData();
    notices->clearAdminMessageData();
    GachaInfo::getInstance()->setGachaLineupFetchTime(0);
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE_RESET, E_CREATE_DEFAULT);
}

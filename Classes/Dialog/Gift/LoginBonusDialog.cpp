/*
 * Shows the pending login bonuses one card after another and runs the daily card among them. The
 * chain first sets static mode flags, then walks the notice list by index, opening the next card
 * when the one before closes. The daily card moves through stages: a stamp plays, the button opens
 * the day's reward, and a due total-days bonus adds a second stamp and reward before the card
 * closes. One button serves these stages by swapping the action it runs, and it stays disabled
 * while a stamp plays or a reward is up.
 */
#include "Dialog/Gift/LoginBonusDialog.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/LoginBonusData.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Gift/EventLoginBonusDialog.h"
#include "Dialog/Stage/GardenRewardDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Master/LoginBonusRewardMast.h"
#include "UI/BaseWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "engine/RefPtr.h"

#include <cstdio>
#include <memory>

namespace {

constexpr const char* LAYOUT = "dlg_loginbonus_1";
constexpr const char* CLOSE_BUTTON = "button_common_close";
constexpr const char* TOTAL_SLOT = "layout_set_gift_set_gift_7";
constexpr int KIND_DAILY = 1;
constexpr int KIND_CARD = 2;
constexpr int COMMODITY_GARDENING_MATERIAL = 1101;
constexpr int NUMBER_TYPE = 4;
constexpr float STAMP_DELAY_SECONDS = 0.5f;

// Part names are numbered from 1 in the layout. The longest format used here takes 25 characters
// plus at most 11 for an int, so 48 bytes hold it without truncation.
std::string indexed(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The last frame of a stamp's own animation.
int lastFrameOf(AnimationPlayer* layout, const std::string& stamp)
{
    AnimationPlayer* player = layout->spriteOfPart(stamp) ? layout->playerOfPart(stamp) : nullptr;
    // Frames count from 0, so an animation of 30 frames ends on 29. A missing part, or one without
    // frames, gives 0.
    return player && player->getMaxFrame() > 0 ? player->getMaxFrame() - 1 : 0;
}

// Plays a stamp once on its own time, whatever frame the card holds; false when it has no animation to play.
bool playStampOnce(AnimationPlayer* layout, const std::string& stamp)
{
    AnimationPlayer* player = layout->spriteOfPart(stamp) ? layout->playerOfPart(stamp) : nullptr;
    if (!player || player->getMaxFrame() <= 0)
        return false;
    return player->play(0, player->getMaxFrame() - 1, 1, true, false);
}

// Pauses a stamp on its last frame (stamped) or its first (to come).
void pauseStamp(AnimationPlayer* layout, const std::string& stamp, bool stamped)
{
    if (!layout->spriteOfPart(stamp))
        return;
    layout->pauseInstanceAnime(stamp, stamped ? lastFrameOf(layout, stamp) : 0);
}

// A number in a number part, or the update of the cell made there before.
NumberSpriteCell* showNumber(AnimationPlayer* layout, const char* part, int value, NumberSpriteCell* made)
{
    // A cell made earlier is updated in place, so a repeated layout doesn't stack a second number
    // on the part. The result must be stored by the caller for that to work; null means the part
    // is absent.
    if (made) {
        made->setNumber(value);
        return made;
    }
    return layout->spriteOfPart(part) ? CommonUtil::SetNumberCellRight(layout->playerOfPart(part), value, NUMBER_TYPE)
                                      : nullptr;
}

void showSlotReward(AnimationPlayer* slot, const LoginBonusRewardMast& row)
{
    if (!slot)
        return;
    if (slot->spriteOfPart("num_gift"))
        CommonUtil::SetNumberCellRight(slot->playerOfPart("num_gift"), row.amount, NUMBER_TYPE);
    CommonUtil::changeItemIcon(slot, "ui_gifticon_dummy", row.commodityId, row.paramId, true, false, false);
}

// Chooses the card for one pending bonus; null means the chain skips it. Look-back leaves only the
// daily card. Skipping the normal bonus drops the daily and the comeback cards but keeps the event
// ones. The card kind never opens a dialog of its own.
BaseDialog* cardOf(const LoginBonusData& bonus)
{
    const int kind = bonus.getLoginBonusType();
    if (kind == KIND_DAILY)
        return LoginBonusDialog::isSkipNormalBonus() ? nullptr : LoginBonusDialog::create();
    if (kind == KIND_CARD)
        return nullptr;
    if (kind == EventLoginBonusDialog::KIND_COMEBACK && (LoginBonusDialog::isLookBackMode() ||
                                                        LoginBonusDialog::isSkipNormalBonus()))
        return nullptr;
    if (LoginBonusDialog::isLookBackMode())
        return nullptr;
    return EventLoginBonusDialog::createWithLoginBonusId(bonus.getLoginBonusId());
}

} // namespace

// Shared by the whole chain and set anew by each entry point below. They must be set before a card
// is created, because the card choice, the daily card's motion and its stages read them.
bool LoginBonusDialog::s_lookBackMode = false;
bool LoginBonusDialog::s_skipNormalBonus = false;
bool LoginBonusDialog::s_hasEventBonus = false;
bool LoginBonusDialog::s_hasComebackBonus = false;

// --- The chain ---

bool LoginBonusDialog::isReadyLoginBonusDialog()
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    return notices && !notices->getLoginBonusDataList().empty();
}

void LoginBonusDialog::dispLoginBonusDialog(BaseWnd* window, const std::function<void()>& done, bool lookBack,
                                            bool skipNormal)
{
    s_lookBackMode = lookBack;
    s_skipNormalBonus = skipNormal;
    s_hasEventBonus = false;
    s_hasComebackBonus = false;
    // The whole list is scanned before the first card opens: the daily card picks its motion by
    // whether event or comeback bonuses are pending too, wherever they stand in the list.
    for (const auto& bonus : NoticeInfo::getInstance()->getLoginBonusDataList()) {
        const int kind = bonus->getLoginBonusType();
        if (kind == EventLoginBonusDialog::KIND_COMEBACK)
            s_hasComebackBonus = true;
        else if (kind != KIND_DAILY && kind != KIND_CARD)
            s_hasEventBonus = true;
    }
    dispFrom(window, 0, done);
}

// Opens the first card found at or after index and returns; its close callback calls this again
// with index + 1. With no card left, or no window, it ends the chain and calls done.
void LoginBonusDialog::dispFrom(BaseWnd* window, size_t index, const std::function<void()>& done)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    // By position: a login-bonus reply may replace the list while a card shows.
    const NoticeInfo::LoginBonusDataList& pending = notices->getLoginBonusDataList();
    for (; window && index < pending.size(); ++index) {
        BaseDialog* card = cardOf(*pending[index]);
        if (!card)
            continue;
        // The callback can outlive the window, so it checks the handle before using the raw
        // pointer. If the window has gone, the chain stops there and done isn't called.
        std::weak_ptr<bool> alive = window->getAliveHandle();
        window->openDialogToFront(card, [window, alive, index, done](EResultCode) {
            if (!alive.expired())
                dispFrom(window, index + 1, done);
        });
        return;
    }
    // Cleared only after the last card, because each card reads the flag to decide whether today's
    // stamp still has to be played or is already down.
    notices->setLoginBonusGetFlag(0);
    if (done)
        done();
}

// Shows a single event card outside the chain, without walking the pending list. When no card can
// be made, done runs at once, so the caller's flow still goes on.
void LoginBonusDialog::dispHappyLoginBonusDialog(BaseWnd* window, int loginBonusId, const std::function<void()>& done)
{
    s_lookBackMode = false;
    s_skipNormalBonus = true;
    s_hasEventBonus = true;
    s_hasComebackBonus = false;
    EventLoginBonusDialog* card = window ? EventLoginBonusDialog::createWithLoginBonusId(loginBonusId) : nullptr;
    if (!card) {
        if (done)
            done();
        return;
    }
    window->openDialogToFront(card, [done](EResultCode) {
        if (done)
            done();
    });
}

// --- Shared with the event card ---

int LoginBonusDialog::dayCountOf(int loginBonusId)
{
    // A bonus that isn't in the notice list counts as day 0, so no row of a day from 1 up shows as
    // stamped.
    const LoginBonusData* bonus = NoticeInfo::getInstance()->getLoginBonusData(loginBonusId);
    return bonus ? bonus->getLoginCount() : 0;
}

// Fills the slots in row order and sets each stamp. On day 3 with rows for days 1 to 7, stamps 1
// and 2 rest on their last frame while 3 to 7 are hidden on their first; stamp 3 is left for
// playStamp to reveal. A layout with more slots than rows has the spare ones hidden: 5 rows and
// hideUpTo 7 hide slots 6 and 7, and hideUpTo 0 hides none.
void LoginBonusDialog::layoutStampSlots(AnimationPlayer* layout, int loginBonusId, int hideUpTo)
{
    if (!layout)
        return;
    NoticeInfo* notices = NoticeInfo::getInstance();
    const int today = dayCountOf(loginBonusId);
    int slots = 0;
    if (const NoticeInfo::LoginBonusRewardList* rows = notices->GetLoginBonusRewardMast(loginBonusId)) {
        for (const auto& row : *rows) {
            ++slots;
            const std::string slot = indexed("layout_set_gift_set_gift_%d", slots);
            showSlotReward(layout->spriteOfPart(slot) ? layout->playerOfPart(slot) : nullptr, *row);
            const std::string stamp = indexed("get_gift%d", slots);
            const bool stamped = row->day < today;
            pauseStamp(layout, stamp, stamped);
            if (!stamped)
                layout->setPartVisible(stamp, false);
        }
    }
    // Nothing granted at this login: today's stamp is down already.
    if (notices->getLoginBonusGetFlag() == 0) {
        const std::string stamp = indexed("get_gift%d", today);
        pauseStamp(layout, stamp, true);
        layout->setPartVisible(stamp, true);
    }
    for (int n = slots + 1; n <= hideUpTo; ++n) {
        layout->setPartVisible(indexed("layout_set_gift_set_gift_%d", n), false);
        layout->setPartVisible(indexed("get_gift%d", n), false);
    }
}

// The character starts hidden and paused on its first frame, so that it can be shown when the card
// has opened and resumed together with the stamp. Null when the card has no part to hang it on;
// callers must check.
AnimationPlayer* LoginBonusDialog::makeStampCharacter(BaseDialog* dialog)
{
    AnimationPlayer* main = dialog ? dialog->getMainPlayer() : nullptr;
    if (!main || !main->spriteOfPart("pomugami"))
        return nullptr;
    AnimationPlayer* character = AnimationPlayer::create(dialog->getDataKeyName());
    if (!character)
        return nullptr;
    character->ss::Player::play("anm_login_pomugami/stamp", 1, 0);
    character->animePause(0);
    character->setVisible(false);
    main->addChildNode("pomugami", character, 0);
    return character;
}

// Plays today's stamp and calls ready when it ends. With no layout, no such part, or nothing
// granted at this login, ready runs at once, so a card waiting to enable its button isn't left
// stuck.
void LoginBonusDialog::playStamp(BaseDialog* dialog, AnimationPlayer* layout, int loginBonusId,
                                 const std::function<void()>& ready)
{
    const std::string stamp = indexed("get_gift%d", dayCountOf(loginBonusId));
    if (!layout || !layout->spriteOfPart(stamp) || NoticeInfo::getInstance()->getLoginBonusGetFlag() == 0) {
        if (ready)
            ready();
        return;
    }
    layout->setInstanceAnimePlayEndCallback(stamp, [layout, stamp, ready](ss::Player*) {
        layout->setInstanceAnimePlayEndCallback(stamp, nullptr);
        if (ready)
            ready();
    });
    // layoutStampSlots hid this stamp because its day isn't below today's count, so it has to be
    // made visible before it plays.
    layout->setPartVisible(stamp, true);
    // Paused on its first frame, the stamp plays on from there; a stamp without an animation is down at once.
    if (!playStampOnce(layout, stamp)) {
        layout->setInstanceAnimePlayEndCallback(stamp, nullptr);
        if (ready)
            ready();
        return;
    }
    CommonUtil::DelayFrame(dialog, [] { AudioManager::getInstance()->playSE(SE_STAMP); }, STAMP_SE_DELAY_FRAMES);
}

// Gardening material has its own reward dialog, which also needs the row's paramId; the rest share
// the other one. A null row is passed on as commodity 0, amount 0. If no dialog can be made, done
// runs directly so the card's stages still advance.
void LoginBonusDialog::openRewardDialog(BaseDialog* card, const LoginBonusRewardMast* row,
                                        const std::function<void()>& done)
{
    BaseDialog* reward = nullptr;
    if (row && row->commodityId == COMMODITY_GARDENING_MATERIAL)
        reward = GardenRewardDialog::createWithCommodityId(COMMODITY_GARDENING_MATERIAL, row->amount, row->paramId);
    else
        reward = MapVideoRewardDialog::createWithCommodityId(row ? row->commodityId : 0, row ? row->amount : 0);
    if (!reward) {
        if (done)
            done();
        return;
    }
    card->openDialogToFront(reward, [done](EResultCode) {
        if (done)
            done();
    });
}

// --- The daily card ---

LoginBonusDialog* LoginBonusDialog::create()
{
    auto* dialog = new LoginBonusDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool LoginBonusDialog::init()
{
    return initWithLoginBonusId(TOTAL_BONUS_ID, CARD_BONUS_ID);
}

std::string LoginBonusDialog::getMotionName()
{
    // Look-back is tested first, so it wins even when event or comeback bonuses are pending.
    if (s_lookBackMode)
        return "dlg_loginbonus_normal";
    if (s_hasEventBonus || s_hasComebackBonus)
        return "dlg_loginbonus_2";
    return "dlg_loginbonus_1";
}

AnimationPlayer* LoginBonusDialog::getLayout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

// Prepares the card with its button disabled; opened() or the end of the stamp enables it. Two
// counts are in play: the card bonus drives the row of stamps, the total bonus the milestone slot.
bool LoginBonusDialog::initWithLoginBonusId(int totalBonusId, int cardBonusId)
{
    if (!BaseDialog::init())
        return false;
    setTapable(true);
    _totalBonusId = totalBonusId;
    _cardBonusId = cardBonusId;
    NoticeInfo* notices = NoticeInfo::getInstance();
    const int total = dayCountOf(totalBonusId);
    const int card = dayCountOf(cardBonusId);
    _totalRow = notices->getLoginBonusRewardMast(totalBonusId, total);
    // Must be read before the row is replaced below: from then on a row can be present although
    // nothing is due. With milestones at 5 and 10, a total of 10 is due, while a total of 7 is not
    // and the slot shows 10.
    _totalBonusDue = _totalRow != nullptr;
    if (!s_lookBackMode)
        _stampCharacter = makeStampCharacter(this);
    _closeButton = makeButton(_mainPlayer, CLOSE_BUTTON, [this](AnimationPartSprite*) { runButtonAction(); });
    _buttonAction = [this] { onTapFirstStage(); };
    enableCloseButton(false);
    if (AnimationPlayer* layout = getLayout()) {
        showNumber(layout, "num_login_1", card, nullptr);
        showNumber(layout, "num_login_2", total, nullptr);
        layoutStampSlots(layout, cardBonusId, 0);
        // The milestone's own stamp stays hidden until playGetTotalLoginBonus reveals it.
        layout->setPartVisible("get_gift0_1", false);
        layout->setPartVisible("renewal_gift0", false);
    }
    // Without a reward today the slot shows the next milestone.
    if (notices->getLoginBonusGetFlag() == 0 || !_totalBonusDue)
        _totalRow = notices->getNextLoginBonusRewardMast(totalBonusId, total);
    initTotalBonusLayout();
    return true;
}

// Fills the milestone slot from _totalRow; without a row the slot keeps what the layout holds. The
// days left are the row's day less the current count: a milestone at 10 with 7 logins shows 3.
void LoginBonusDialog::initTotalBonusLayout()
{
    AnimationPlayer* layout = getLayout();
    if (!_totalRow || !layout)
        return;
    _totalDayCell = showNumber(layout, "num_login_gift", _totalRow->day, _totalDayCell);
    _daysLeftCell =
        showNumber(layout, "num_logoinbonus", _totalRow->day - dayCountOf(_totalRow->loginBonusId), _daysLeftCell);
    AnimationPlayer* slot = layout->spriteOfPart(TOTAL_SLOT) ? layout->playerOfPart(TOTAL_SLOT) : nullptr;
    if (!slot)
        return;
    _totalAmountCell = showNumber(slot, "num_gift", _totalRow->amount, _totalAmountCell);
    CommonUtil::changeItemIcon(slot, "ui_gifticon_dummy", _totalRow->commodityId, _totalRow->paramId, true, false,
                               false);
}

void LoginBonusDialog::enableCloseButton(bool enabled)
{
    if (_closeButton)
        _closeButton->setEnabledButton(enabled);
}

void LoginBonusDialog::opened()
{
    // Look-back only displays what was stamped before: nothing plays, so the button works
    // immediately.
    if (s_lookBackMode) {
        enableCloseButton(true);
        setTapable(true);
        return;
    }
    // The separate character node takes the place of the stamp animation built into the card, so
    // the built-in part is hidden as the node appears.
    if (_stampCharacter) {
        _mainPlayer->setPartVisible("anm_login_pomugami_stamp_1", false);
        _stampCharacter->setVisible(true);
    }
    callFuncAfterDelay(STAMP_DELAY_SECONDS, [this] {
        playStamp(this, getLayout(), _cardBonusId, [this] {
            enableCloseButton(true);
            setTapable(true);
        });
        // Resumed in the same step that starts the stamp, so the two run in time with each other.
        if (_stampCharacter)
            _stampCharacter->animeResume();
    });
}

void LoginBonusDialog::onTapFirstStage()
{
    // Disabled first, so a second tap can't open the reward twice.
    enableCloseButton(false);
    const LoginBonusRewardMast* row =
        NoticeInfo::getInstance()->getLoginBonusRewardMast(_cardBonusId, dayCountOf(_cardBonusId));
    if (!row || s_lookBackMode) {
        close(E_RESULT_OK);
        return;
    }
    // The reward dialog reports back later, when this card may be gone; the weak handle is checked
    // before any member is touched.
    openRewardDialog(this, row, [this, alive = std::weak_ptr<bool>(getAliveHandle())] {
        if (alive.expired())
            return;
        setTapable(true);
        if (_totalBonusDue)
            callFuncAfterDelay(STAMP_DELAY_SECONDS, [this] { playGetTotalLoginBonus(); });
        else
            close(E_RESULT_OK);
    });
}

// Second stage: stamps the milestone slot, then hands the button to onTapSecondStage. A card
// without that stamp, or a stamp with no animation, goes straight to the handover, since otherwise
// the button would stay disabled and the card couldn't be closed.
void LoginBonusDialog::playGetTotalLoginBonus()
{
    setTapable(true);
    _totalBonusDue = false;
    AnimationPlayer* layout = getLayout();
    // The action is swapped before the button is enabled, so no tap can run the first stage again.
    const auto secondStage = [this] {
        _buttonAction = [this] { onTapSecondStage(); };
        enableCloseButton(true);
    };
    if (!layout || !layout->spriteOfPart("get_gift0_1")) {
        secondStage();
        return;
    }
    layout->setInstanceAnimePlayEndCallback("get_gift0_1", [layout, secondStage](ss::Player*) {
        layout->setInstanceAnimePlayEndCallback("get_gift0_1", nullptr);
        secondStage();
    });
    layout->setPartVisible("get_gift0_1", true);
    if (!playStampOnce(layout, "get_gift0_1")) {
        layout->setInstanceAnimePlayEndCallback("get_gift0_1", nullptr);
        secondStage();
        return;
    }
    CommonUtil::DelayFrame(this, [] { AudioManager::getInstance()->playSE(SE_STAMP); }, STAMP_SE_DELAY_FRAMES);
    // The character's animation already ran for the first stamp, so it is started afresh rather
    // than resumed.
    if (_stampCharacter)
        _stampCharacter->ss::Player::play("anm_login_pomugami/stamp", 1, 0);
}

// Last stage: shows the milestone's reward and closes the card once that dialog has closed, or at
// once if none could be made.
void LoginBonusDialog::onTapSecondStage()
{
    enableCloseButton(false);
    openRewardDialog(this, _totalRow, [this, alive = std::weak_ptr<bool>(getAliveHandle())] {
        if (!alive.expired())
            close(E_RESULT_OK);
    });
}

void LoginBonusDialog::onAndroidBackKeyReleased()
{
    // The key does what the button does, while the button takes taps.
    if (_closeButton && _closeButton->isEnabledButton())
        runButtonAction();
}

void LoginBonusDialog::runButtonAction()
{
    // The action may set the next stage's action in its place or close the dialog at once: it runs as a
    // copy, on a dialog held until it returns.
    if (!_buttonAction)
        return;
    const engine::RefPtr<LoginBonusDialog> self(this);
    const std::function<void()> action = _buttonAction;
    action();
}

void LoginBonusDialog::close(EResultCode code)
{
    // A repeated close is ignored, so the leaving animation isn't started again.
    if (isClosing())
        return;
    // Only the motion used without event or comeback bonuses sends the character off. The stamping
    // character and the built-in parts are hidden first, so that it isn't drawn twice beside its
    // leaving animation. In look-back no character exists and this is skipped.
    if (_stampCharacter && getMotionNameValue() == "dlg_loginbonus_1") {
        _mainPlayer->setPartVisible("anm_login_pomugami_stamp_1", false);
        _mainPlayer->setPartVisible("anm_login_pomugami_appear_1", false);
        _stampCharacter->setVisible(false);
        if (_mainPlayer->spriteOfPart("anm_login_pomugami_out_1"))
            _mainPlayer->playInstanceAnime("anm_login_pomugami_out_1", 1);
    }
    BaseDialog::close(code);
}

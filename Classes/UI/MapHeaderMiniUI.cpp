/*
 * Shows the ruby count and its plus button on an animation player. The count follows events, while
 * the sale badge is looked up every frame. init makes a player and passes it to initWithPlayer,
 * the set-up step that derived headers extend and that also accepts a player already on screen. A
 * gain plays its animation first and sends the update event at the end, so the number moves after
 * the animation.
 */
#include "UI/MapHeaderMiniUI.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/GameInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"

#include <algorithm>

namespace {

// The count cells show the header's digits.
constexpr int COUNT_CELL_STYLE = 3;

} // namespace

MapHeaderMiniUI* MapHeaderMiniUI::create()
{
    auto* header = new MapHeaderMiniUI();
    if (!header->init()) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

bool MapHeaderMiniUI::init()
{
    if (!engine::Layer::init())
        return false;
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_main.ssbp");
    AnimationPlayer* player = AnimationPlayer::create("ui_menu_main");
    if (!player)
        return false;
    player->ss::Player::play(getMotionName(), 1, 0);
    UIManager::getInstance()->setTop(player);
    addChild(player);
    // A virtual call: a derived header made through init gets its own cells and buttons set up
    // here too.
    return initWithPlayer(player);
}

bool MapHeaderMiniUI::initWithPlayer(AnimationPlayer* player)
{
    if (!player)
        return false;
    // A header given a player directly has not been through init, so its layer has no size yet and
    // is initialised here. Coming from init it has one, and the step is skipped.
    if (getContentSize().width <= 0 && !engine::Layer::init())
        return false;
    _player = player;
    _player->setPartVisible("ui_badge_sale_ruby", false);
    _player->setPartVisible("num_header_ruby_1", false);
    _rubyCell = makeCountCell("num_header_ruby", getMyRuby(), 0.8f);
    makePlusButton("button_common_plus_ruby", "event_PlusRubyBtnTapped");
    // The amount is read when the event arrives, so the event needs to carry no number.
    auto countRubies = [this](engine::EventCustom*) { setRubyCountNumber(getMyRuby()); };
    _eventManager.addListener("event_UpdateRuby", countRubies);
    _eventManager.addListener("event_UpdateRubyAtItemCancel", countRubies);
    _eventManager.addListener("event_PlayGetRuby", [this](engine::EventCustom*) {
        // Ends with the event instead of setting the cell directly, so other listeners to the ruby
        // count are told as well.
        playGetAnime(this, "add_currency_ruby", [] { EventManager::dispatch("event_UpdateRuby"); });
    });
    _eventManager.addListener("event_EnterForeground", [this](engine::EventCustom*) {
        _player->releaseAllShaderProgramState();
        if (_rubyCell)
            _rubyCell->releaseAllShaderProgramState();
    });
    _eventManager.addListener("event_PlusBtnEnable", [this](engine::EventCustom*) { _plusEnabled = true; });
    _eventManager.addListener("event_PlusBtnDisable", [this](engine::EventCustom*) { _plusEnabled = false; });
    scheduleUpdate();
    return true;
}

NumberSpriteCell* MapHeaderMiniUI::makeCountCell(const std::string& part, int value, float scale)
{
    AnimationPartSprite* holder = _player->getNullPartSprite(part);
    if (!holder)
        return nullptr;
    NumberSpriteCell* cell = CommonUtil::MakeNumberSpriteCell(COUNT_CELL_STYLE, value);
    if (!cell)
        return nullptr;
    cell->setScale(scale);
    holder->addChild(cell);
    return cell;
}

void MapHeaderMiniUI::makePlusButton(const std::string& part, const std::string& event)
{
    // The flag is read at the tap, so event_PlusBtnDisable also affects buttons already made; a
    // tap is then dropped. The event name is captured by value because the button outlives this
    // call's argument.
    _player->makeButton(
        part,
        [this, event](AnimationPartSprite*) {
            if (_plusEnabled)
                EventManager::dispatch(event);
        },
        true, false);
}

void MapHeaderMiniUI::setRubyCountNumber(int n)
{
    if (_rubyCell)
        _rubyCell->setCountNumber(n);
}

int MapHeaderMiniUI::getMyRuby()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return 0;
    // Owning 120 with 30 reserved shows 90. More reserved than owned shows 0, and 12000 free
    // rubies show 9999.
    return std::clamp(me->getRuby() - me->getReservedRuby(), 0, RUBY_SHOWN_MAX);
}

int MapHeaderMiniUI::convertTimeForMapHeader(int64_t seconds, int cap)
{
    // 754 seconds are 12 minutes 34 seconds and give 1234. 3600 seconds give 6000, which a cap of
    // 5959 cuts to 5959. The cap is applied in 64 bits, before the cast, so a very long duration
    // does not overflow the int.
    const int64_t value = seconds / 60 * 100 + seconds % 60;
    return static_cast<int>(std::min<int64_t>(value, cap));
}

void MapHeaderMiniUI::playGetAnime(engine::Node* node, const std::string& name,
                                   const std::function<void()>& callback)
{
    if (!node)
        return;
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_giftlist.ssbp");
    AnimationPlayer* player = AnimationPlayer::create("ui_menu_giftlist");
    if (!player) {
        // Without a player there is no end to wait for, so the callback runs at once and the count
        // it refreshes is not left behind.
        if (callback)
            callback();
        return;
    }
    node->addChild(player);
    std::function<void()> done = callback;
    player->setPlayEndCallback([done](ss::Player* p) {
        p->setPlayEndCallback(nullptr);
        if (done)
            done();
        p->removeFromParentAndCleanup(true);
    });
    // A motion that does not start never reaches its end, so the end is forced: the callback still
    // runs and the player is still removed.
    if (!player->ss::Player::play("anm_add_currency/" + name, 1, 0))
        player->forcedEndCallback();
}

void MapHeaderMiniUI::update(float /*dt*/)
{
    if (!_player)
        return;
    const GameInfo* info = GameInfo::getInstance();
    // Either of two sale targets, 1 or 100, lights the badge.
    _player->setPartVisible("ui_badge_sale_ruby", info->getOpenSaleEventData(1) != nullptr ||
                                                      info->getOpenSaleEventData(100) != nullptr);
}

/*
 * Builds one mission-event button inside a map animation and keeps its reward glow, done badge and
 * time display current. build looks up the nested players and makes the time cell and days text
 * that showTimeLeft later writes to, so it has to come first; before it, refresh returns at once.
 * A failed lookup leaves a null pointer, which the later calls skip. showTimeLeft picks one of
 * three states from the milliseconds left: days, clock or ended.
 */
#include "Wnd/Map/EventAreaMissionButton.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using commonutil::nestedPlayer;

namespace {

constexpr int64_t DAY_MS = 86400000;
constexpr int SHOWN_DAYS_LIMIT = 100;
constexpr int MAX_SHOWN_DAYS = 99;
constexpr const char* BUTTON = "button_mission_event_2";

} // namespace

EventAreaMissionButton::EventAreaMissionButton() = default;
EventAreaMissionButton::~EventAreaMissionButton() = default;

void EventAreaMissionButton::build(BaseWnd* owner, AnimationPlayer* mapPlayer, const std::string& pictureName,
                                   const BaseWnd::ButtonCallback& onTap)
{
    _holder = nestedPlayer(mapPlayer, "anm_eventbutton_2_act");
    // A missing owner stops the build here too, but _holder stays set, so refresh still works on
    // it.
    if (!_holder || !owner)
        return;
    owner->makeButton(_holder, BUTTON, onTap);
    _button = nestedPlayer(_holder, BUTTON);
    if (!_button)
        return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::pair<const char*, const char*> looks[] = {
        {"normal", "_n.png"}, {"tap", "_t.png"}, {"disable", "_d.png"}};
    for (const auto& [name, ending] : looks) {
        const std::string frame = "ui_" + pictureName + "_button_mission_2" + ending;
        // A frame that is not in the cache gets no child node, so no sprite is created from an
        // unknown name.
        if (frames->getSpriteFrameByName(frame))
            _button->addChildNodeByName(BUTTON, engine::Sprite::createWithSpriteFrameName(frame), 0, name);
    }
    if (_button->spriteOfPart("num_time_num_time_mission_1"))
        _timeCell =
            CommonUtil::SetNumberSpriteCell(_button->playerOfPart("num_time_num_time_mission_1"), 5, 0);
    if (_timeCell)
        _timeCell->setVisible(false);
    _daysText = std::make_unique<SSFontData>();
    _daysText->initPivotX(_button, "ui_dummy_systemfont");
    _daysText->player = _button;
    _daysText->partName = "num_time_num_time_event_1";
    const bool english =
        LocalizedManager::getInstance()->getCurrentLanguage() == engine::LanguageType::ENGLISH;
    _daysText->fontSize = english ? 16 : 21;
    _daysText->fontColor = engine::Color3B(255, 255, 255);
    _daysText->setTTFText("");
    _button->setPartVisible("ui_txt_event_end", false);
}

void EventAreaMissionButton::refresh(const std::string& eventId, int eventType)
{
    if (!_holder)
        return;
    EventInfo* events = EventInfo::getInstance();
    const bool reward = events->isExistAreaMissionReward(eventId, eventType);
    _holder->setPartVisible("effect_1", reward);
    _holder->setPartVisible("eff_flare_rot_2_eff_flare_rot_2", reward);
    if (reward)
        _holder->animeResume();
    else
        _holder->animePause();
    _holder->setPartVisible("ui_badge_fin", events->isAreaMissionComplete(eventId, eventType));
}

bool EventAreaMissionButton::showTimeLeft(int64_t leftMs, AnimationPlayer* mapPlayer,
                                          const std::string& dataKey, int z)
{
    // Exactly 86400000 ms still takes the days text; 86399999 ms falls through to the clock. The
    // two displays exclude each other, so each branch clears the one it does not use.
    if (leftMs >= DAY_MS) {
        int days = 0;
        CommonUtil::TimeDecode(leftMs, [&days](int d, int, int, int) { days = d; });
        // 100 days still fit the text; more show as 99.
        if (days > SHOWN_DAYS_LIMIT)
            days = MAX_SHOWN_DAYS;
        if (_timeCell)
            _timeCell->setVisible(false);
        if (_daysText)
            _daysText->setTTFText(
                CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {days}));
        return false;
    }
    if (_daysText)
        _daysText->setTTFText("");
    // Negative time lands here as well. The cut is at 1000 because the clock counts whole seconds,
    // and 999 / 1000 would be 0.
    if (leftMs < 1000) {
        // The member doubles as the once-only mark: later calls find it set and add no second
        // layer. With no map player or a failed create it stays null, so the next call tries
        // again.
        if (!_eventEndLayer && mapPlayer) {
            _eventEndLayer = AnimationPlayer::create(dataKey);
            if (_eventEndLayer) {
                _eventEndLayer->ss::Player::play("layout_event/event_end", 0, 0);
                mapPlayer->addChild(_eventEndLayer, z);
            }
        }
        if (_timeCell)
            _timeCell->setVisible(false);
        if (_button)
            _button->setPartVisible("ui_txt_event_end", true);
        return true;
    }
    if (_timeCell) {
        _timeCell->setVisible(true);
        // The part second is dropped: 5400999 ms becomes 5400 seconds.
        _timeCell->setNumber(CommonUtil::getTimeFormat(leftMs / 1000));
    }
    return false;
}

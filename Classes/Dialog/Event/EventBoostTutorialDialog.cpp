/*
 * Builds one scrolling page that explains the boost characters handed in by the caller. The page
 * helper creates the scrolled content, then the group of parts that fits the number of ids is
 * shown and filled through setPomu. The running flag challenge's name goes on the fixed layout
 * around the page, not on the scrolled content. Scroll events come back to this dialog, which
 * passes them on to the page.
 */
#include "Dialog/Event/EventBoostTutorialDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Master/EventMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"

#include <cstdio>

namespace {

constexpr int FLAG_CHALLENGE = 32;

// The group is the number of characters shown together and the place counts from 1: group 3, place
// 2 gives "boost_3_2".
std::string groupPart(int group, int place)
{
    char name[32];
    std::snprintf(name, sizeof name, "boost_%d_%d", group, place);
    return name;
}

} // namespace

EventBoostTutorialDialog* EventBoostTutorialDialog::createWithPomuId(const std::vector<int>& pomuIds, int nextPomuId)
{
    auto* dialog = new EventBoostTutorialDialog();
    if (!dialog->initWithPomuId(pomuIds, nextPomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventBoostTutorialDialog::initWithPomuId(const std::vector<int>& pomuIds, int nextPomuId)
{
    // The page is built whatever the base init says: the page itself shows only what it can find.
    (void)BaseDialog::init();
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(getLayoutName()) ? settingPlayer(getLayoutName().c_str()) : nullptr;
    // Without a page there is nothing to fill, but the dialog still opens and can be closed.
    if (!_page.build(layout, "ui_area_event_renewal", "set_event_boost_tuto/event_boost", this))
        return true;
    AnimationPlayer* content = _page.getContent();
    // Hides the places of both groups, five parts in all, so that the group not chosen below stays
    // off.
    for (const auto& [group, places] : {std::pair<int, int>{2, 2}, {3, 3}})
        for (int place = 1; place <= places; ++place)
            content->setPartVisible(groupPart(group, place), false);
    // Three or more ids use the group of three, fewer the group of two. With four ids the fourth
    // is dropped; with one id only "boost_2_1" is shown; an empty list shows no place.
    const int group = pomuIds.size() >= 3 ? 3 : 2;
    for (int place = 1; place <= group && place <= static_cast<int>(pomuIds.size()); ++place) {
        const std::string part = groupPart(group, place);
        content->setPartVisible(part, true);
        setPomu(content->spriteOfPart(part) ? content->playerOfPart(part) : nullptr, pomuIds[place - 1]);
    }
    // An id of 0 hides the part and skips filling it.
    content->setPartVisible("boost_next", nextPomuId > 0);
    if (nextPomuId > 0)
        setPomu(content->spriteOfPart("boost_next") ? content->playerOfPart("boost_next") : nullptr, nextPomuId);

    EventInfo* events = EventInfo::getInstance();
    const EventData* challenge = events->getActiveEventData(FLAG_CHALLENGE, true);
    // With no active flag challenge, or no master row for it, the name part is left as the layout
    // has it.
    if (const EventMast* event = challenge ? events->GetEventMast(challenge->getEventId()) : nullptr) {
        SSFontData font;
        font.initPivotX(layout, "ui_dummy_systemfont_1");
        font.fontSize = static_cast<int>(CommonUtil::checkFontSize(event->eventName, 28, 550, 10));
        font.fontColor = engine::Color3B(118, 90, 67);
        font.outlineSize = 3;
        font.outlineColor = engine::Color3B(245, 245, 235);
        font.setTTFText(layout, "ui_systemfont_event_name", event->eventName);
    }
    return true;
}

void EventBoostTutorialDialog::setPomu(AnimationPlayer* player, int pomuId)
{
    if (!player)
        return;
    // Done before the name lookup, so a character without a master row or name part still gets its
    // cell changed.
    CommonUtil::changePomuCell(player, pomuId);
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    AnimationPartSprite* part = player->spriteOfPart("ui_systemfont_pomupomu_name");
    if (!pomu || !part)
        return;
    // Drops the label of an earlier call, so filling the same player twice does not stack two
    // names.
    part->removeAllChildren();
    part->addChild(CommonUtil::MakeLabel(
        pomu->pomuName, engine::Vec2(1, 0.5f),
        CommonUtil::checkFontSize(player, pomu->pomuName, 24, "ui_dummy_systemfont_3", 10),
        engine::Color3B(255, 255, 255)));
}

void EventBoostTutorialDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    _page.refresh();
}

void EventBoostTutorialDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_eventnews_dlg_eventnews_tu_1", "button_common_close", E_RESULT_CANCEL});
}

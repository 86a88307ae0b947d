/*
 * Opens one help page by number and fills in what depends on the event. initWithPage builds the
 * page's animation, then rewritePage picks the fillers by page number. They look up master rows
 * under the last event id from the game data and put pictures and labels into the content player's
 * parts, passing over parts the page does not have.
 */
#include "Dialog/BoardGame/SugorokuTutorialPageDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventMast.h"
#include "Master/EventRewardMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/PomuMast.h"
#include "Master/TitleMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

using commonutil::partName;

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_MEDAL = 1501;
// Unused slots up to this number are hidden; it does not cap how many characters are tried.
constexpr int SHOWN_REWARD_CHARACTERS = 2;
const engine::Color3B NAME_COLOR(124, 97, 74);

std::string eventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

// A character's picture in its part, and its name when it has a master row; the name's part is emptied first
// when asked to.
void showPomu(AnimationPlayer* player, const std::string& part, int pomuId, bool clearName)
{
    if (!player || !player->spriteOfPart(part))
        return;
    AnimationPlayer* slot = player->playerOfPart(part);
    if (!slot)
        return;
    // The picture is set before the master row is looked up, so a character without a row still
    // gets a picture but no name.
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
        slot->changeCellMapTexture("ch_dummy", texture);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!row)
        return;
    if (clearName)
        slot->removeAllChildNode("ui_systemfont_name");
    const float size = CommonUtil::checkFontSize(slot, row->pomuName, 32, "ui_dummy_systemfont_2", 10);
    if (engine::Label* label = CommonUtil::MakeLabel(row->pomuName, engine::Vec2(0, 0.5f), size, NAME_COLOR))
        slot->addChildNode("ui_systemfont_name", label, 0);
}

} // namespace

SugorokuTutorialPageDialog* SugorokuTutorialPageDialog::createWithPage(int page)
{
    auto* dialog = new SugorokuTutorialPageDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuTutorialPageDialog::initWithPage(int page)
{
    _pageNumber = page;
    if (!BaseDialog::init())
        return false;
    // The number picks the animation: page 4 asks for set_sugoroku_tuto_4. Rewriting needs the
    // content player, so it waits for a successful build.
    if (buildPage(partName("set_sugoroku_tuto/set_sugoroku_tuto_%d", page)))
        rewritePage(getPage().getContent(), page);
    return true;
}

void SugorokuTutorialPageDialog::rewritePage(AnimationPlayer* player, int page)
{
    // Pages 2, 3, 6 and 7 have no event data to fill.
    switch (page) {
    case 1:
        setEventName(player);
        setRewardData(player);
        return;
    case 4:
        setPomuBoss(player);
        return;
    case 5:
        setPomuBoost(player);
        return;
    default:
        return;
    }
}

void SugorokuTutorialPageDialog::setEventName(AnimationPlayer* player)
{
    const EventMast* row = EventInfo::getInstance()->GetEventMast(eventId());
    if (!row || !player)
        return;
    if (engine::Label* label = CommonUtil::MakeLabel(row->eventName, engine::Vec2(0.5f, 0.5f), 32,
                                                     engine::Color3B(255, 255, 255)))
        player->addChildNode("ui_systemfont_title", label, 0);
}

void SugorokuTutorialPageDialog::setRewardData(AnimationPlayer* player)
{
    if (!player)
        return;
    EventInfo* events = EventInfo::getInstance();
    const std::string id = eventId();
    // Characters gather in row order, the event's rewards first, then the area missions'.
    // Duplicates stay, so an id given twice takes two slots.
    std::vector<int> characters;
    int medal = 0;
    bool medalSet = false;
    if (const EventInfo::EventRewardList* rows = events->getEventRewardMastList(id)) {
        for (const auto& row : *rows) {
            if (row->commodityId == COMMODITY_POMU)
                characters.push_back(row->paramId);
            if (row->commodityId == COMMODITY_MEDAL) {
                medal = row->paramId;
                medalSet = true;
            }
        }
    }
    // The area missions add their characters; their medal counts only where the event itself gives one.
    if (const EventInfo::EventAreaOpenList* areas = events->GetEventAreaOpenMast(id)) {
        for (const auto& area : *areas) {
            for (const EventAreaMissionMast* mission :
                 events->getEventAreaMissionMastFromMapId(area->mapId)) {
                if (mission->rewardCommodityId == COMMODITY_POMU)
                    characters.push_back(mission->rewardParamId);
                // The last medal wins: an event medal of 12 and missions giving 15, then 18, show
                // 18. With no event medal it stays 0.
                if (mission->rewardCommodityId == COMMODITY_MEDAL && medalSet)
                    medal = mission->rewardParamId;
            }
        }
    }
    // Index 0 fills slot 1, and so on; showPomu skips a slot the page lacks.
    for (size_t i = 0; i < characters.size(); ++i)
        showPomu(player, partName("set_sugoroku_tuto_ch_%d", static_cast<int>(i) + 1), characters[i], true);
    // With one character this hides slot 2, with none both slots, with two or more nothing.
    for (int n = static_cast<int>(characters.size()) + 1; n <= SHOWN_REWARD_CHARACTERS; ++n)
        player->setPartVisible(partName("set_sugoroku_tuto_ch_%d", n), false);

    if (!player->spriteOfPart("set_sugoroku_tuto_medal"))
        return;
    AnimationPlayer* panel = player->playerOfPart("set_sugoroku_tuto_medal");
    if (!panel)
        return;
    char frame[32];
    // The id is padded to four digits: 12 gives ui_medal_0012.png. The cache is asked first, so no
    // sprite is made from an unknown frame.
    std::snprintf(frame, sizeof frame, "ui_medal_%04d.png", medal);
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        panel->addChildNodeByName("ui_medal_0000", engine::Sprite::createWithSpriteFrameName(frame), 0,
                                  "medal");
    const TitleMast* title = GameInfo::getInstance()->getTitleMast(medal);
    const std::string text = title ? title->titleName : "-";
    // The old title is found by the name given to the label below, so filling the panel twice
    // leaves one title.
    panel->removeChildNodeByName("ui_systemfont_medal", "titlename");
    const float size = CommonUtil::checkFontSize(panel, text, 32, "ui_dummy_systemfont_1", 10);
    if (engine::Label* label = CommonUtil::MakeLabel(text, engine::Vec2(0, 0.5f), size, NAME_COLOR)) {
        label->setName("titlename");
        panel->addChildNode("ui_systemfont_medal", label, 0);
    }
}

void SugorokuTutorialPageDialog::setPomuBoss(AnimationPlayer* player)
{
    if (!player)
        return;
    // The number after "ev" picks the boss texture: ev012 reads as 12 and asks for 1201. An id of
    // another form leaves 0 and asks for 1.
    int number = 0;
    if (std::sscanf(eventId().c_str(), "ev%d", &number) != 1)
        number = 0;
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getBossTexture(number * 100 + 1))
        player->changeCellMapTexture("ui_dummy_boss", texture);
}

void SugorokuTutorialPageDialog::setPomuBoost(AnimationPlayer* player)
{
    if (!player)
        return;
    // All three slots start hidden and show turns on the ones it fills, so an event without boost
    // rows shows none.
    for (int n = 1; n <= 3; ++n)
        player->setPartVisible(partName("set_sugoroku_tuto_ch_%d", n), false);
    const SugorokuInfo::EventSugorokuBoostPomuList* rows =
        SugorokuInfo::getInstance()->GetEventSugorokuBoostPomuMast(eventId());
    if (!rows || rows->empty())
        return;
    const auto show = [player](const std::string& part, int pomuId) {
        if (!player->spriteOfPart(part) || pomuId == 0)
            return;
        showPomu(player, part, pomuId, false);
        // A character without a master row stays hidden.
        if (PomuInfo::getInstance()->GetPomuMast(pomuId))
            player->setPartVisible(part, true);
    };
    // A single boost character stands in slot 1; two take slots 2 and 3, and rows past the second
    // are not shown.
    if (rows->size() == 1) {
        show("set_sugoroku_tuto_ch_1", (*rows)[0]->pomuId);
        return;
    }
    show("set_sugoroku_tuto_ch_2", (*rows)[0]->pomuId);
    show("set_sugoroku_tuto_ch_3", (*rows)[1]->pomuId);
}

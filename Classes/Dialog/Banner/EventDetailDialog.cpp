/*
 * Shows one help page in the banner layout and fills in the parts that depend on the player's last
 * event. Creation stores the page data key and runs the base init with the animation; the page
 * itself is built on the first entry into the scene. Only then can the medals and boost characters
 * be placed, because they go into parts of the page's player. Parts that have nothing to show are
 * hidden, so one page layout serves events with and without medals or boosts.
 */
#include "Dialog/Banner/EventDetailDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Master/EventFesRankingRewardMast.h"
#include "Master/EventRewardMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <utility>

namespace {

// Reward rows with this commodity id count as medals; their paramId picks the picture.
constexpr int COMMODITY_MEDAL = 1501;
const engine::Color3B TEXT_COLOUR{124, 97, 74};

/// Puts the first medal's picture into "ui_medal_0000_<n>"; without one hides the medal's three parts.
void showMedal(AnimationPlayer* page, const std::vector<std::pair<int, int>>& rewards, int n)
{
    const std::string slot = "ui_medal_0000_" + std::to_string(n);
    engine::SpriteFrame* frame = nullptr;
    for (const auto& [commodityId, paramId] : rewards) {
        // Rows are scanned in order and the first medal ends the search, so later medals are
        // ignored.
        if (commodityId != COMMODITY_MEDAL)
            continue;
        char name[32];
        // The id is padded to four digits: paramId 7 gives "ui_medal_0007.png".
        std::snprintf(name, sizeof name, "ui_medal_%04d.png", paramId);
        frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        break;
    }
    // The frame stays null both when no row is a medal and when the sprite frame cache has no
    // picture for it; either way the base, the slot and the text are hidden below.
    if (frame) {
        if (AnimationPartSprite* holder = page->getNullPartSprite(slot))
            holder->addChild(engine::Sprite::createWithSpriteFrame(frame));
        return;
    }
    for (const std::string& part :
         {"ui_fes_medal_base_" + std::to_string(n), slot, "ui_fes_txt_medal_r_" + std::to_string(n)})
        page->setPartVisible(part, false);
}

} // namespace

EventDetailDialog* EventDetailDialog::createWithPage(const std::string& pageDataKey, const std::string& animation)
{
    auto* dialog = new EventDetailDialog();
    if (!dialog->initWithPage(pageDataKey, animation)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventDetailDialog::initWithPage(const std::string& pageDataKey, const std::string& animation)
{
    // The key is stored before the base init runs, so it is already in place while the dialog is
    // being built.
    _pageDataKey = pageDataKey.empty() ? "ui_menu_main" : pageDataKey;
    return initWithUrl(animation, 0);
}

void EventDetailDialog::onEnter()
{
    // This calls NoTutorialBaseDialog directly and so skips BannerBaseDialog's own onEnter; the
    // page is built below instead.
    NoTutorialBaseDialog::onEnter();
    // A node can enter a scene more than once. The flag keeps a second entry from building the
    // page and adding the medal sprites and names again.
    if (_detailBuilt)
        return;
    _detailBuilt = true;
    initPageView();
    showEventParts();
}

void EventDetailDialog::showEventParts()
{
    AnimationPlayer* page = getPagePlayer();
    const GameData* play = GameManager::getInstance()->getGameData();
    if (!page || !play)
        return;
    const std::string& eventId = play->getLastEventId();
    EventInfo* events = EventInfo::getInstance();
    std::vector<std::pair<int, int>> ranking;
    for (const EventFesRankingRewardMast* row : events->getFestRankingRewardList(eventId, 1, 1, 1))
        if (row)
            ranking.emplace_back(row->commodityId, row->paramId);
    showMedal(page, ranking, 1);
    std::vector<std::pair<int, int>> points;
    // An event without reward rows leaves the points empty, which makes showMedal hide medal 2.
    if (const EventInfo::EventRewardList* rows = events->getEventRewardMastList(eventId))
        for (const auto& row : *rows)
            points.emplace_back(row->commodityId, row->paramId);
    showMedal(page, points, 2);

    for (int n = 1; n <= 2; ++n) {
        const std::string part = "set_sugoroku_tuto_ch_" + std::to_string(n);
        // Each character starts hidden and is shown only at the end of the loop body, so every
        // early continue leaves it hidden.
        page->setPartVisible(part, false);
        const int pomuId = events->getFestPomuBoost(n, true);
        // A boost id of 0 means no character for this place; a page without the part is skipped
        // too.
        if (pomuId == 0 || !page->spriteOfPart(part))
            continue;
        AnimationPlayer* character = page->playerOfPart(part);
        if (!character)
            continue;
        // A missing texture or master row does not stop the loop body: the part is still shown,
        // with its dummy picture or without a name.
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
            character->changeCellMapTexture("ch_dummy", texture);
        if (const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId)) {
            const float size = CommonUtil::checkFontSize(character, row->pomuName, 32, "ui_dummy_systemfont_2", 10);
            if (engine::Label* name = CommonUtil::MakeLabel(row->pomuName, engine::Vec2(0, 0.5f), size, TEXT_COLOUR))
                character->addChildNode("ui_systemfont_name", name, 0);
        }
        page->setPartVisible(part, true);
    }
}

void EventDetailDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}

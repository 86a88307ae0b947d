/*
 * Places nodes and animation parts for the device's shape and fills displays that several screens
 * share. The edge helpers rest on getDisplayRect, which scales the frame to the design width and
 * centres it on the design area; the gaps taken from it are cached in the singleton until
 * resetCachedGaps. The shared displays are static and drive a given AnimationPlayer by part name.
 * setScoreupBonusGauge is the widest of them: it switches the stage parts, has setTimeCell show
 * the time, and fills a gauge node that it keeps between calls.
 */
#include "UI/UIManager.h"

#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "engine/Director.h"
#include "engine/Node.h"

#include <array>
#include <cstdio>
#include <map>

namespace {

// Which of an operation's three values each companion position of a formation takes.
constexpr std::array<std::array<int, 3>, 4> FORMATION_POSITIONS = {
    {{1, 2, 2}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}}};

// Picks a row by formation, then uses its three entries as indices into values. Formation index 1
// has the row 1, 1, 0, so the values 36, 37, 38 come out as 37, 37, 36.
void formationAnimeTypes(int formationIndex, const std::array<int, 3>& values, PomuBase::EAnimeType& a,
                         PomuBase::EAnimeType& b, PomuBase::EAnimeType& c)
{
    const auto& positions =
        FORMATION_POSITIONS[formationIndex >= 0 && formationIndex < 4 ? static_cast<size_t>(formationIndex)
                                                                      : 0];
    a = static_cast<PomuBase::EAnimeType>(values[static_cast<size_t>(positions[0])]);
    b = static_cast<PomuBase::EAnimeType>(values[static_cast<size_t>(positions[1])]);
    c = static_cast<PomuBase::EAnimeType>(values[static_cast<size_t>(positions[2])]);
}

} // namespace

UIManager* UIManager::getInstance()
{
    static UIManager* instance = new UIManager();
    return instance;
}

engine::Size UIManager::getDisplayWindowSize() const
{
    engine::Director* director = engine::Director::getInstance();
    engine::Size frame = director->getFrameSize();
    engine::Size design = director->getWinSize();
    if (frame.width <= 0)
        return design;
    // The width comes out as the design width and only the height varies: a 1080 x 2340 frame on a
    // 750 x 1334 design gives 750 x 1625.
    float factor = design.width / frame.width;
    return engine::Size(frame.width * factor, frame.height * factor);
}

engine::Rect UIManager::getDisplayRect() const
{
    engine::Size design = engine::Director::getInstance()->getWinSize();
    engine::Size window = getDisplayWindowSize();
    // A window taller than the design gets a negative y origin: 750 x 1625 on 750 x 1334 spans y
    // -145.5 to 1479.5.
    return engine::Rect((design.width - window.width) / 2, (design.height - window.height) / 2, window.width,
                        window.height);
}

void UIManager::setPositionTopCenter(engine::Node* node, float dx, float dy) const
{
    if (!node)
        return;
    engine::Rect display = getDisplayRect();
    node->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2 + dx,
                      display.getMaxY() + dy);
}

void UIManager::setPositionBottomCenter(engine::Node* node, float dx, float dy) const
{
    if (!node)
        return;
    engine::Rect display = getDisplayRect();
    node->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2 + dx,
                      display.getMinY() + dy);
}

engine::Vec2 UIManager::getCenter() const
{
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size size = director->getVisibleSize();
    return engine::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

float UIManager::getCenterX() const
{
    return getCenter().x;
}

float UIManager::getCenterY() const
{
    return getCenter().y;
}

void UIManager::setCenter(engine::Node* node) const
{
    if (node)
        node->setPosition(getCenter());
}

void UIManager::setCenterBottom(engine::Node* node) const
{
    if (node)
        node->setPosition(getCenterX(), engine::Director::getInstance()->getVisibleOrigin().y);
}

void UIManager::setTop(engine::Node* node) const
{
    // x 0 and y 667 are measured from the screen centre, so unlike setCenter this suits a parent
    // whose origin lies there.
    if (node)
        node->setPosition(0, getTopY());
}

engine::Vec2 UIManager::getTopPartGap()
{
    if (!_topGapKnown) {
        engine::Rect display = getDisplayRect();
        engine::Size design = engine::Director::getInstance()->getWinSize();
        // A display reaching up to 1479.5 over a design height of 1334 gives a gap of 145.5; a
        // squat one of 750 x 1000 gives -167, which pulls top parts inwards.
        _topGap = engine::Vec2(display.getMaxX() - design.width, display.getMaxY() - design.height);
        _topGapKnown = true;
    }
    return _topGap;
}

void UIManager::adjustPositionTop(AnimationPlayer* player, const std::string& part)
{
    if (player)
        player->movePart(part, getTopPartGap());
}

void UIManager::adjustPositionBottom(AnimationPlayer* player, const std::string& part)
{
    if (!player)
        return;
    // Cached apart from the top gap, though resetCachedGaps drops both. A tall display has a
    // negative y origin, which moves the part down.
    if (!_bottomKnown) {
        _bottomOrigin = getDisplayRect().origin;
        _bottomKnown = true;
    }
    player->movePart(part, _bottomOrigin);
}

engine::Color3B UIManager::getColor(int index)
{
    static const engine::Color3B TABLE[] = {{255, 255, 255}, {176, 122, 76}, {255, 81, 142},
                                            {179, 179, 20},  {24, 185, 185}, {201, 73, 201}};
    if (index < 0 || index >= static_cast<int>(sizeof TABLE / sizeof TABLE[0]))
        return engine::Color3B(0, 0, 0);
    return TABLE[index];
}

bool UIManager::changeGardeningMaterialIcon(AnimationPlayer* player, const std::string& part, int material)
{
    // Within the groups 11 to 33 the units run a, c, b, not alphabetically: 12 is item c and 13 is
    // item b. The tens give the trailing number.
    static const std::map<int, const char*> CELLS = {
        {11, "ui_gifticon_ga-item_a_1"},  {12, "ui_gifticon_ga-item_c_1"}, {13, "ui_gifticon_ga-item_b_1"},
        {21, "ui_gifticon_ga-item_a_2"},  {22, "ui_gifticon_ga-item_c_2"}, {23, "ui_gifticon_ga-item_b_2"},
        {31, "ui_gifticon_ga-item_a_3"},  {32, "ui_gifticon_ga-item_c_3"}, {33, "ui_gifticon_ga-item_b_3"},
        {101, "ui_gifticon_ga-item_f_1"}, {102, "ui_gifticon_ga-item_f_2"}};
    const auto it = CELLS.find(material);
    // An unknown material leaves the part as it was. A known one returns true even without a
    // player.
    if (it == CELLS.end())
        return false;
    if (player)
        player->setPartCell(part, "ui_gifticon", it->second);
    return true;
}

AnimationPlayer* UIManager::getOtomoFormationPlayer(AnimationPlayer* player, int pomuId)
{
    if (!player)
        return nullptr;
    char name[32];
    // All four parts are hidden first, because an earlier call may have shown a different one.
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "otomoset_ro_%d", i);
        player->setPartVisible(name, false);
    }
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const int number = row && row->formationId > 0 ? row->formationId : 1;
    std::snprintf(name, sizeof name, "otomoset_ro_%d", number);
    player->setPartVisible(name, true);
    return player->playerOfPart(name);
}

void UIManager::getPomuSetAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                    PomuBase::EAnimeType& c)
{
    // Index 0 has the row 1, 2, 2 and gives 37, 38, 38.
    formationAnimeTypes(formationIndex, {36, 37, 38}, a, b, c);
}

void UIManager::getPomuStopAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                     PomuBase::EAnimeType& c)
{
    // Index 1 has the row 1, 1, 0 and gives 40, 40, 39.
    formationAnimeTypes(formationIndex, {39, 40, 41}, a, b, c);
}

void UIManager::getPomuSelectedAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                         PomuBase::EAnimeType& c)
{
    // Index 2 has the row 1, 1, 1 and gives 34 three times.
    formationAnimeTypes(formationIndex, {33, 34, 35}, a, b, c);
}

void UIManager::getPomuInbisibleAnimeType(int formationIndex, PomuBase::EAnimeType& a,
                                          PomuBase::EAnimeType& b, PomuBase::EAnimeType& c)
{
    // Index 3 has the row 0, 0, 0 and gives 30 three times.
    formationAnimeTypes(formationIndex, {30, 31, 32}, a, b, c);
}

void UIManager::getPomuWaitAnimeType(int formationIndex, PomuBase::EAnimeType& a, PomuBase::EAnimeType& b,
                                     PomuBase::EAnimeType& c)
{
    // An index out of range, such as 4, falls back to row 0 and gives 43, 44, 44.
    formationAnimeTypes(formationIndex, {42, 43, 44}, a, b, c);
}

void UIManager::setTimeCell(AnimationPlayer* player, int points)
{
    if (!player)
        return;
    // One time cell per player, beside it (the cell holds its player, so it must not be its child): a
    // refresh replaces the last one.
    static constexpr const char* TIME_CELL_NAME = "scoreupBonusTime";
    engine::Node* holder = player->getParent();
    // Removed before the new cell is made, so when creation fails no outdated time stays on
    // screen.
    if (holder)
        holder->removeChildByName(TIME_CELL_NAME);
    NumberSpriteCell* cell =
        NumberSpriteCell::createWithFormat(player, "ui_num_w_time_%d", "ui_num_b_time_%d");
    if (!cell)
        return;
    cell->setCellTableRow(4);
    cell->setFormatOrder(1);
    cell->setMinDigits(3);
    const int seconds = EventInfo::getScoreupBonusPartTime(points);
    // Minutes move into the hundreds: 125 seconds become 2 * 100 + 5 = 205, while 59 stay 59.
    cell->setNumber(seconds / 60 * 100 + seconds % 60);
    if (holder)
        holder->addChild(cell, 0, TIME_CELL_NAME);
}

void UIManager::setScoreupBonusGauge(AnimationPlayer* player, int points, bool active)
{
    if (!player)
        return;
    const int maximum = EventInfo::MAX_SCORE_BONUS_POINT;
    // Both effects start hidden, so an inactive bonus shows neither, and a change from marker to
    // full effect leaves no marker behind.
    player->setPartVisible("eff_score-bonus_point", false);
    player->setPartVisible("eff_score-bonus_all", false);
    if (active && points < maximum) {
        // Maps 0..maximum linearly onto x -340..340: half the maximum gives 340 - 340 = 0, the
        // middle of the travel.
        player->movePart("eff_score-bonus_point", static_cast<float>(points) * 680.0f / maximum - 340.0f,
                         0.0f);
        player->setPartVisible("eff_score-bonus_point", true);
        player->playInstanceAnime("eff_score-bonus_point", 1);
    } else if (active) {
        player->setPartVisible("eff_score-bonus_all", true);
        player->playInstanceAnime("eff_score-bonus_all", 1);
    }
    player->setPartVisible("ui_fes_txt_s-bonus_none", points < 1);
    player->setPartVisible("ui_fes_txt_s-bonus_act", points > 0);

    static constexpr float WIDTHS[5] = {204, 170, 136, 102, 68};
    const int stage = EventInfo::getFestScoreBonusIndex(points);
    char name[64];
    for (int i = 1; i <= 5; ++i) {
        // Stages count from 1. A stage outside 1..5 matches no pass, so all five sets of parts
        // stay hidden.
        const bool current = i == stage;
        for (const char* format :
             {"ui_fes_s-bonus_act_%d", "ui_fes_s-bonus_num_a_%d", "set_scoreup-bonus_time_%d"}) {
            std::snprintf(name, sizeof name, format, i);
            player->setPartVisible(name, current);
        }
        std::snprintf(name, sizeof name, "ui_fes_s-bonus_bar_mask_%d", i);
        player->setPartVisible(name, false);
        if (!current)
            continue;
        // The buffer holds the mask's name by now, so the time part's name is written again;
        // movePart below uses it too.
        std::snprintf(name, sizeof name, "set_scoreup-bonus_time_%d", i);
        if (AnimationPlayer* time = player->playerOfPart(name))
            setTimeCell(time->playerOfPart("num_time_1"), points);
        const int maxTime = EventInfo::getScoreupBonusPartMaxTime(i);
        const float width = WIDTHS[stage >= 1 && stage <= 5 ? stage - 1 : 0];
        // The offset follows the part time: at stage 2, half of the maximum time gives 0.5 * 170 =
        // 85. A maximum of zero is skipped, as it is the divisor.
        if (maxTime > 0)
            player->movePart(
                name, static_cast<float>(EventInfo::getScoreupBonusPartTime(points)) * width / maxTime, 0.0f);
    }

    AnimationPartSprite* bar = player->getNullPartSprite("ui_fes_s-bonus_bar");
    if (!bar)
        return;
    // Found by name on later calls, so a refresh reuses the gauge instead of stacking another on
    // the bar.
    auto* gauge = dynamic_cast<GaugeSprite*>(bar->getChildByName("gauge"));
    if (!gauge) {
        gauge = GaugeSprite::createWithCell("ui_menu_stage_02_fes", "ui_fes_bonus", "ui_fes_s-bonus_bar",
                                            "ui_fes_s-bonus_bar_mask");
        if (!gauge)
            return;
        bar->addChild(gauge, 0, "gauge");
    }
    // Cast before dividing, because integer division would give 0 for points from 0 up to just
    // below the maximum.
    gauge->setGauge(static_cast<float>(points) / static_cast<float>(maximum));
}

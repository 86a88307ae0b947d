// The spotlight page's figures: the characters still to be won lie in a
// glass-shaped container as bodies of the gacha scene's physics world and tumble
// as the phone tilts (the window sets the gravity).

#include "Wnd/Gacha/GachaWnd.h"

#include "App/GameManager.h"
#include "Data/GachaInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/SpotlightGachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/PhysicsBody.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Names the node that holds the glass and the figures, so that a later call finds the previous set
// on the same part and can replace it.
constexpr const char* BODY_NODE_NAME = "PhysicsBodyPomu";

// The glass, from its top-left rim round the bottom to its top-right rim; the last point closes the top.
const std::vector<engine::Vec2> CONTAINER_EDGE = {{-83, 200}, {-83, 170}, {-105, 135}, {-115, 90}, {-105, 50},
                                                  {-75, 0},   {0, -10},   {75, 0},     {105, 50},  {115, 90},
                                                  {105, 135}, {83, 170},  {83, 200},   {-83, 200}};
const engine::Vec2 CONTAINER_POSITION(150, 210);
const engine::PhysicsMaterial CONTAINER_MATERIAL{0.1f, 1.0f, 0.0f};

const std::vector<engine::Vec2> FIGURE_SHAPE = {{0, 45},  {-40, 25}, {-40, -25},
                                                {0, -45}, {40, -25}, {40, 25}};
const engine::PhysicsMaterial FIGURE_MATERIAL{1.0f, 0.5f, 1.0f};
constexpr float FIGURE_SCALE = 0.7f;
const engine::Vec2 SPARKLE_POSITION(80, 80);

} // namespace

// Rebuilds the whole scene on each call: the glass first, then one figure per character not yet
// earned. It returns without a change when an argument is null, the slot is not a spotlight slot
// or the page lacks the expected parts.
void GachaWnd::setSpotlightPhysicsBodyPomu(AnimationPlayer* page, stGachaData* data)
{
    if (!page || !data)
        return;
    if (data->slot != GachaInfo::SPOTLIGHT_GACHA_FIRST && data->slot != GachaInfo::SPOTLIGHT_GACHA_SECOND)
        return;
    const char* holderPart =
        data->slot == GachaInfo::SPOTLIGHT_GACHA_FIRST ? "set_gacha_gacha_7" : "set_gacha_gacha_8";
    AnimationPlayer* holder = page->spriteOfPart(holderPart) ? page->playerOfPart(holderPart) : nullptr;
    AnimationPartSprite* base = holder ? holder->spriteOfPart("ui_gacha_img_1_under") : nullptr;
    if (!base)
        return;
    // Removed before the new node goes in; otherwise a second call would leave two glasses and a
    // double set of figures on the part.
    base->removeChildByName(BODY_NODE_NAME, true);
    engine::Node* bodies = engine::Node::create();
    bodies->setName(BODY_NODE_NAME);
    base->addChild(bodies);

    engine::Node* container = engine::Node::create();
    container->setPosition(CONTAINER_POSITION);
    // An edge chain is a hollow outline, so bodies can rest inside it. With the position added it
    // spans x 35 to 265 and y 200 to 410 within the holding node.
    container->setPhysicsBody(engine::PhysicsBody::createEdgeChain(CONTAINER_EDGE, CONTAINER_MATERIAL, 1.0f));
    bodies->addChild(container);

    GachaInfo* gacha = GachaInfo::getInstance();
    std::vector<SpotlightGachaPlayerData*> entries = gacha->getNotEarnedSpotlightGachaDataList(data->gachaId);
    // Seeded with whole seconds, so two rebuilds within the same second shuffle the same list into
    // the same order.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000));
    std::shuffle(entries.begin(), entries.end(), generator);
    for (size_t k = 0; k < entries.size(); ++k) {
        const int pomuId = entries[k]->getPomuId();
        engine::Sprite* figure = Pomu::makePomuSpriteWithDirection(pomuId, true);
        // A character without a sprite is left out, but k still advances, so its place stays
        // empty.
        if (!figure)
            continue;
        engine::PhysicsBody* body = engine::PhysicsBody::createPolygon(FIGURE_SHAPE, FIGURE_MATERIAL);
        if (body)
            body->setRotationEnable(true);
        figure->setPhysicsBody(body);
        // The x offset wraps at 150 while y keeps rising: entries 0 to 3 start at (120, 300),
        // (170, 305), (220, 310) and (120, 315).
        const int step = static_cast<int>(k);
        // Side by side in threes, each a little higher than the one before.
        figure->setPosition(static_cast<float>((50 * step) % 150 + 120), static_cast<float>(300 + 5 * step));
        figure->setScale(FIGURE_SCALE);
        bodies->addChild(figure);
        const SpotlightGachaLineupMast* row = gacha->getSpotlightGachaLineupMast(data->gachaId, pomuId);
        // The sparkle is a child of the figure, so it moves and turns with the body.
        if (row && row->limitedFlg == 1) {
            if (AnimationPlayer* sparkle = AnimationPlayer::create("ui_pmlist")) {
                sparkle->ss::Player::play("anm_gacha_ch_kira/gacha_kira_ch", 0, 0);
                sparkle->setPosition(SPARKLE_POSITION);
                figure->addChild(sparkle);
            }
        }
    }
}

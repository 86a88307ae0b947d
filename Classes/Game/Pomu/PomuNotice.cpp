/*
 * Builds the notice in two phases: the factory allocates it and hands it to the autorelease pool,
 * or deletes it if the init fails. The init loads the animation and picks the circle's cell by
 * gimmick id and board orientation.
 */
#include "Game/Pomu/PomuNotice.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/anim/ResourceManager.h"

PomuNotice* PomuNotice::createWithGimmickPomuId(int gimmickId, int pomuId)
{
    auto* n = new PomuNotice();
    if (!n->initWithGimmickPomuId(gimmickId, pomuId)) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool PomuNotice::initWithGimmickPomuId(int gimmickId, int pomuId)
{
    if (!engine::Node::init())
        return false;
    _gimmickId = gimmickId;
    _pomuId = pomuId;
    const bool t = GameManager::getInstance()->getTurnedAround() != 0;
    // Lenient mode skips the lookup; otherwise the key is used only if its data is loaded.
    const bool hasData = ss::isLenientMode() || ss::ResourceManager::getInstance()->isDataKeyExists("ch_puzzle");
    _player = AnimationPlayer::create(hasData ? "ch_puzzle" : "");
    _player->play("ch_tap_item_notice/ch_tap_item_notice", 1);
    _player->setPartVisible("ch_item_rainbow_dummy", gimmickId == 20000);
    _player->setPartVisible("ch_dummy", false);
    _player->setPartVisible("ch_glow_dummy", false);
    // The two line items use the same pair of cells in opposite ways, so turning the board swaps
    // them.
    if (gimmickId == 10002) {
        _itemCell = t ? "ch_item_line_turn" : "ch_item_line";
    } else if (gimmickId == 10003) {
        _itemCell = t ? "ch_item_line" : "ch_item_line_turn";
    } else if (gimmickId == 20000) {
        CommonUtil::changePomuCell(_player, pomuId);
        _itemCell = t ? "ch_item_rainbow_l" : "ch_item_rainbow_r";
        _player->setPartCell("ch_item_rainbow_dummy", "ch_dummy", t ? "ch_item_rainbow_0000_l" : "ch_item_rainbow_0000_r");
    }
    // For other ids the name is still empty, and the animation keeps its own cell.
    if (!_itemCell.empty())
        _player->setPartCell("ch_item_circle", "ch_common", _itemCell);
    addChild(_player);
    return true;
}

#include "Game/Pomu/PomuNotice.h"

#include "App/GameManager.h"
#include "Game/Pomu/PomuServices.h"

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
    // The player plays "ch_tap_item_notice/ch_tap_item_notice" of "ch_puzzle".
    _player = engine::Node::create();
    _player->setName("ch_tap_item_notice/ch_tap_item_notice");
    if (gimmickId == 10002)
        _itemCell = t ? "ch_item_line_turn" : "ch_item_line";
    else if (gimmickId == 10003)
        _itemCell = t ? "ch_item_line" : "ch_item_line_turn";
    else if (gimmickId == 20000)
        _itemCell = t ? "ch_item_rainbow_l" : "ch_item_rainbow_r";
    addChild(_player);
    return true;
}

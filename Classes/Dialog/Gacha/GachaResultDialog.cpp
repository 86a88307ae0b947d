#include "Dialog/Gacha/GachaResultDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"
#include "UI/BaseWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

namespace {

// A presentation player of the results' file playing the animation once; null when it cannot play.
AnimationPlayer* makePresentation(const std::string& animation)
{
    AnimationResourceManager::getInstance()->addData(GachaResultDialog::SSBP_PATH);
    AnimationPlayer* player = AnimationPlayer::create(GachaResultDialog::DATA_KEY);
    if (!player || !player->hasData() || !player->ss::Player::play(animation, 1))
        return nullptr;
    player->setName(GachaResultDialog::PRESENTATION_NAME);
    // Outside a ten-draw there is nothing to skip.
    player->setPartVisible("button_skip_all_skip_all_1", false);
    return player;
}

// Plays the presentation on the node; its end removes it and calls the completion once.
void present(engine::Node* parent, int z, const std::string& animation,
             const GachaResultDialog::Completion& completion)
{
    AnimationPlayer* player = parent ? makePresentation(animation) : nullptr;
    if (!player) {
        if (completion)
            completion(E_RESULT_OK);
        return;
    }
    player->setPlayEndCallback([completion](ss::Player* ended) {
        // The player goes after its own callback has returned.
        ended->retain();
        ended->autorelease();
        ended->removeFromParentAndCleanup(true);
        if (completion)
            completion(E_RESULT_OK);
    });
    parent->addChild(player, z);
}

} // namespace

int GachaResultDialog::kindOfPomu(int pomuId)
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return pomu && pomu->deliverFlag == 2 ? KIND_POMU : KIND_TAPI;
}

int GachaResultDialog::mySkillLevel(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* record = me ? me->getPlayerPomuData(pomuId) : nullptr;
    return record ? record->skillLevel : 0;
}

void GachaResultDialog::playSkillLevelUp(BaseWnd* wnd, int pomuId, int /*skillLevel*/, bool /*serial*/,
                                         const Completion& completion)
{
    const bool tapi = kindOfPomu(pomuId) == KIND_TAPI;
    present(wnd, 3, std::string(SSAE_NAME) + (tapi ? "/gacha_get_tapi" : "/gacha_get_pomu"), completion);
}

void GachaResultDialog::playPowerUp(int pomuId, int /*skillLevel*/, const Completion& completion)
{
    const bool pomu = kindOfPomu(pomuId) == KIND_POMU;
    present(BaseDialog::getDialogLayer(), 0,
            std::string(SSAE_NAME) + (pomu ? "/gacha_powerup_pomu" : "/gacha_powerup_tapi"), completion);
}

bool GachaResultDialog::initWithVariables(int kind, int pomuId, int skillLevel, bool serial)
{
    // The motion depends on these: they are set before the base builds the dialog.
    _kind = kind;
    _pomuId = pomuId;
    _skillLevel = skillLevel;
    _serial = serial;
    // A result without its animation cannot show: the caller passes on instead of waiting for it.
    return BaseDialog::init() && _mainPlayer && _mainPlayer->getAnimation();
}

void GachaResultDialog::hideParts(std::initializer_list<const char*> parts)
{
    if (!_mainPlayer)
        return;
    for (const char* part : parts)
        _mainPlayer->setPartVisible(part, false);
}

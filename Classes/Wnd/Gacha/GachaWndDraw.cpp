// The draw and the presentations around it, as the pages call them. The draw
// flow, the roll and pickup animations, the skill movie and the draw dialogs
// come with the draw itself; until then a draw button starts nothing and those
// dialogs do not open.

#include "Wnd/Gacha/GachaWnd.h"

void GachaWnd::doResourceCheck(int /*gachaId*/, bool /*serial*/, bool /*usePoints*/, bool /*recheck*/) {}

void GachaWnd::setSkillMovie(int /*pomuId*/) {}

void GachaWnd::setSkillPart(const PomuMast* /*pomu*/, bool /*levelMax*/, AnimationPlayer* /*panel*/) {}

void GachaWnd::playPickup(AnimationPlayer* /*page*/, const std::string& /*label*/, int /*startFrame*/,
                          int /*endFrame*/, int /*loop*/, const std::function<void()>& /*completion*/)
{
}

BaseDialog* GachaWnd::makeGachaPointLackDialog(int /*gachaId*/)
{
    return nullptr;
}

BaseDialog* GachaWnd::makeBoxGachaInfoDialog()
{
    return nullptr;
}

BaseDialog* GachaWnd::makeBeginnerRubySaleInfoDialog()
{
    return nullptr;
}

#include "Dialog/Map/DinnerCompUnlockDialog.h"

#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Data/DinnerInfo.h"
#include "Data/MapInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr const char* LAYOUT = "dlg_maplock_2";
constexpr int KEY_SLOTS = 3;
constexpr float NAME_SIZE = 18.0f;
const engine::Color3B WHITE(255, 255, 255);

} // namespace

DinnerCompUnlockDialog* DinnerCompUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new DinnerCompUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DinnerCompUnlockDialog::initWithMapId(int mapId)
{
    _mapId = mapId;
    // An area the master data does not know has nothing to unlock.
    if (!MapInfo::getInstance()->GetMapMast(mapId) || !init())
        return false;
    AnimationPlayer* layout = getMainPlayer() ? getMainPlayer()->playerOfPart(LAYOUT) : nullptr;
    const int materials = DinnerInfo::getInstance()->getMapUnlockMaterialCount(mapId);
    for (int slot = 1; slot <= KEY_SLOTS && layout; ++slot) {
        if (AnimationPlayer* key = nestedPlayer(layout, partName("maplock_key_key_on_2_%d", slot)))
            key->setCascadeOpacityEnabled(true);
        if (AnimationPlayer* holder = layout->playerOfPart(partName("set_user_8_set_user_%d", slot + 7))) {
            holder->setCascadeOpacityEnabled(true);
            holder->setPartVisible("ui_medal_dummy", true);
            if (slot <= materials) {
                holder->setPartVisible("set_usericon_usericon_2", false);
                holder->setPartVisible("medal", false);
                holder->setPartVisible("ui_icon_video", true);
            } else {
                holder->setPartCell("set_usericon_usericon_2", "ui_usericon", "ui_usericon_pomugami");
                holder->setSystemText("systemfont", getLocalizedString("LS_TEXT_POMUGAMI_NAME"), NAME_SIZE,
                                      WHITE);
            }
        }
        // Materials have no giver to thank.
        const std::string thank = partName("button_all_clover_thank_%d", slot);
        makeButton(layout, thank, nullptr);
        layout->enabledButton(thank, false);
    }
    makeButton(layout, "button_all_bridge_1", [this](AnimationPartSprite*) {
        const bool complete = DinnerInfo::getInstance()->isMapUnlockMaterialCompleted(_mapId);
        close(static_cast<EResultCode>(complete ? 503 : 501));
    });
    return true;
}

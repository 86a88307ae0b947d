/*
 * Fills one photo layout and uses it twice: on the nested player the dialog shows, and on a
 * separate player made just to be written as an image file. Because setPhoto serves both, the
 * saved picture carries the same name, user and deliverable as the screen. init fills the visible
 * layout, hooks up the share buttons and then starts writing the image, while saving only copies
 * the file already written.
 */
#include "Dialog/Craft/CraftPhotoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Map/ShareImage.h"

#include "engine/RefPtr.h"

using craftparts::partPlayer;

namespace {

const ShareImage::Buttons BUTTONS = {"button_share_twitter", "button_share_instagram", "button_share_share_other",
                                     "button_rendition_save_img_1"};
constexpr const char* LAYOUT_PART = "dlg_craft_photo";
constexpr float ITEM_NAME_SIZE = 30.0f;
constexpr float USER_NAME_SIZE = 23.0f;
const engine::Color3B WHITE(255, 255, 255);

} // namespace

CraftPhotoDialog* CraftPhotoDialog::create()
{
    auto* dialog = new CraftPhotoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftPhotoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool CraftPhotoDialog::init()
{
    if (!BaseDialog::init())
        return false;
    setPhoto(getLayout());
    // The first callback saves and then runs the follow-up it is handed; the second saves with no
    // follow-up.
    ShareImage::makeButtons(
        this, _mainPlayer, BUTTONS, getLocalizedString("LS_MSG_SHARE_TEXT"), IMAGE_FILE,
        [this](const std::function<void()>& then) { saveImage(then); }, [this] { saveImage(nullptr); });
    makeImage();
    ShareImage::listenToPostResult(this);
    return true;
}

AnimationPlayer* CraftPhotoDialog::getLayout() const
{
    // The sprite is looked up first, so a layout without the part gives null before any nested
    // player is asked for.
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT_PART) ? _mainPlayer->playerOfPart(LAYOUT_PART) : nullptr;
}

void CraftPhotoDialog::setPhoto(AnimationPlayer* player)
{
    if (!player)
        return;
    const CraftInfo* craft = CraftInfo::getInstance();
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    // One level picks both the craft name and the deliverable's cell, so the two cannot disagree.
    const int level = craft->getDeliverablesLevel();
    craftparts::putLabel(player, "systemfont_craftname", craft->getCraftName(eventId, level), ITEM_NAME_SIZE, WHITE);
    const FriendData* me = FriendInfo::getInstance()->getMyFriendData();
    craftparts::putLabel(player, "systemfont_name", me ? me->getUserName() : std::string(), USER_NAME_SIZE, WHITE);
    craftparts::showDeliverableTexture(player);
    CommonUtil::setCraftCell(player, "ui_ev000_cr1", level);
    CommonUtil::setPicture(player, me, "set_usericon", nullptr, -1);
}

void CraftPhotoDialog::makeImage()
{
    // This player gets no parent here, so the RefPtr holds it until the function ends.
    engine::RefPtr<AnimationPlayer> picture(AnimationPlayer::create(_dataKey));
    if (!picture)
        return;
    // The qualified name calls the base player's own play rather than one declared in
    // AnimationPlayer.
    picture->ss::Player::play("dlg_craft_photo/dlg_craft_photo", 0, 0);
    setPhoto(picture.get());
    picture->setPosition(ShareImage::IMAGE_SIZE / 2.0f, ShareImage::IMAGE_SIZE / 2.0f);
    // Held at frame 0 and updated once by hand with no elapsed time, so the picture is written
    // from a still first frame.
    picture->animePause(0);
    picture->update(0);
    ShareImage::writePicture(this, picture.get(), IMAGE_FILE);
}

void CraftPhotoDialog::saveImage(const std::function<void()>& then)
{
    // The follow-up is captured by value because the answer may arrive after this call has
    // returned.
    ShareImage::copyToGallery(this, IMAGE_FILE,
                              [this, then](int result) { ShareImage::answerSave(result, this, true, then); });
}

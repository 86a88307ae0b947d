/*
 * Shows the player's room in a dialog and renders the same room to a picture file for sharing.
 * init fills the on-screen layout, wires the share buttons, then has makeImage build a second,
 * separate player, fill it through the same setRoom path and hand it to ShareImage for writing.
 * The background id set in GardeningInfo selects the room picture, the formation and the
 * companions' poses, while the companions themselves come from the player's own data.
 */
#include "Dialog/Map/PomuShareDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtilParts.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

#include "engine/RefPtr.h"
#include "engine/TextureCache.h"

#include <algorithm>

using commonutil::partName;

namespace {

const ShareImage::Buttons BUTTONS = {"button_share_twitter", "button_share_instagram", "button_share_share_other",
                                     "button_rendition_save_img_1"};
constexpr size_t MAX_COMPANIONS = 3;
constexpr int COMPANION_Z = 1;

} // namespace

PomuShareDialog* PomuShareDialog::create()
{
    auto* dialog = new PomuShareDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomuShareDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    setRoom(getLayout());
    // The two callbacks differ only in what follows a save: the Instagram button passes a step to
    // run after the saved notice, the save button passes none.
    ShareImage::makeButtons(
        this, _mainPlayer, BUTTONS, getLocalizedString("LS_MSG_SHARE_TEXT"), IMAGE_FILE,
        [this](const std::function<void()>& done) { saveImage(done); }, [this] { saveImage(nullptr); });
    makeImage();
    ShareImage::listenToPostResult(this);
    return true;
}

AnimationPlayer* PomuShareDialog::getLayout()
{
    return _mainPlayer ? _mainPlayer->playerOfPart("anm_pomu_share_img") : nullptr;
}

void PomuShareDialog::setRoom(AnimationPlayer* player)
{
    AnimationPlayer* room = player ? player->playerOfPart("layout_pomu_share") : nullptr;
    // A missing nested part leaves the layout as authored; init still succeeds and the dialog
    // opens.
    if (!room)
        return;
    setRoomBg(room);
    setMyPomu(room);
    room->update(0);
}

void PomuShareDialog::setRoomBg(AnimationPlayer* player)
{
    const int background = GardeningInfo::getInstance()->getSettingBackgroundId();
    AnimationPlayer* formation = UIManager::getOtomoFormationPlayer(player, background);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The id is padded to four digits, so background 12 loads "room/ro_0012.png".
    engine::Texture2D* texture = cache->addImage(partName("room/ro_%04d.png", background));
    if (!texture) {
        _fallbackRoomTexture = cache->addImage(partName("room/ro_%04d.png", 0));
        texture = _fallbackRoomTexture;
    }
    // When room 0's picture is missing too, the dummy texture stays in place.
    if (!texture || !player)
        return;
    player->changeAllPlayerCellMapTexture("ui_dummy_ro", texture);
    if (formation)
        formation->update(0);
}

void PomuShareDialog::setMyPomu(AnimationPlayer* player)
{
    const int background = GardeningInfo::getInstance()->getSettingBackgroundId();
    AnimationPlayer* formation = UIManager::getOtomoFormationPlayer(player, background);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!formation || !me)
        return;
    // One pose per slot, filled together from the formation id less one; kinds[i] belongs to
    // chosen[i] below.
    PomuBase::EAnimeType kinds[MAX_COMPANIONS];
    UIManager::getPomuStopAnimeType(PomuInfo::getInstance()->getFormationId(background) - 1, kinds[0], kinds[1],
                                    kinds[2]);
    const std::vector<int>& chosen = me->getMyPomuData().getMyPomuIdList();
    // Extra ids are ignored: with five chosen, min(5, 3) = 3 fills "scale_1" to "scale_3". A
    // skipped companion leaves its slot empty and the later ones keep their own part and pose.
    for (size_t i = 0; i < std::min(chosen.size(), MAX_COMPANIONS); ++i) {
        const std::string part = partName("scale_%d", static_cast<int>(i + 1));
        if (formation->indexOfPart(part) < 0)
            continue;
        Pomu* companion = Pomu::createWithPomuIdForImageOnly(chosen[i]);
        if (!companion)
            continue;
        companion->playPomuAnime(kinds[i], 1, 0, -1);
        formation->addChildNode(part, companion, COMPANION_Z);
    }
    formation->update(0);
}

void PomuShareDialog::makeImage()
{
    engine::RefPtr<AnimationPlayer> picture(AnimationPlayer::create(_dataKey));
    if (!picture)
        return;
    picture->ss::Player::play("anm_pomu_share_img/anm_pomu_share", 1, 0);
    picture->animePause(0);
    // Half of 750 puts the player's origin at (375, 375), the centre of the picture.
    picture->setPosition(ShareImage::IMAGE_SIZE / 2.0f, ShareImage::IMAGE_SIZE / 2.0f);
    setRoom(picture.get());
    picture->update(0);
    ShareImage::writePicture(this, picture.get(), IMAGE_FILE);
}

void PomuShareDialog::saveImage(const std::function<void()>& completion)
{
    // The completion runs only after a successful copy, so a failed save never goes on to
    // Instagram. Passing false puts the permission and error offers on the dialog layer, not in
    // this dialog.
    ShareImage::copyToGallery(
        this, IMAGE_FILE, [this, completion](int result) { ShareImage::answerSave(result, this, false, completion); });
}

void PomuShareDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

/*
 * Draws one player's profile record into the layout player that a derived dialog names through
 * getLayout. For another player, initWithSummary copies the summary, turns it into a record, lets
 * initWithProfileData draw the common part and then adds the picture and the name. The room and
 * the standing characters go through static methods, so other dialogs can use them on their own
 * players. A friend request starts at the button, and its reply goes to FriendBaseDialog with two
 * callbacks that work only while this dialog lives.
 */
#include "Dialog/Profile/ProfileBaseDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"

#include "engine/Label.h"
#include "engine/TextureCache.h"
#include "engine/ui/EditBox.h"

#include <algorithm>

using commonutil::partName;

const engine::Color3B ProfileBaseDialog::TEXT_COLOR(124, 97, 74);

namespace {

constexpr const char* FRIEND_APPLY_BUTTON = "button_friend_apply";
constexpr int STANDING_Z = 1;
constexpr int MEMBER_STATUS_OFFERABLE = 1;
constexpr int MEMBER_STATUS_OFFERED = 4;

void showNumber(AnimationPlayer* layout, const char* part, int value)
{
    if (engine::Label* label = CommonUtil::MakeLabel(std::to_string(value), engine::Vec2(0, 0.5f),
                                                     ProfileBaseDialog::NUMBER_FONT_SIZE, ProfileBaseDialog::TEXT_COLOR))
        layout->addChildNode(part, label, 0);
}

} // namespace

void ProfileBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

AnimationPlayer* ProfileBaseDialog::motionLayout()
{
    const std::string part = getMotionName();
    // The part is looked for first, so a missing root player or a motion without the part gives
    // null.
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}

ProfileData ProfileBaseDialog::makeProfileData(const SimplePlayerData& summary)
{
    ProfileData data;
    data.pictureId = summary.getPictureId();
    data.titleId = summary.getTitleId();
    data.totalLoginDays = summary.getTotalLoginDays();
    data.stageId = summary.getStageId();
    data.stageFlagCount = summary.getStageFlagCount();
    data.stageGreatFlagCount = summary.getStageGreatFlagCount();
    data.stageRainbowFlagCount = summary.getStageRainbowFlagCount();
    data.backgroundPomuId = summary.getMyBackgroundPomuId();
    data.myPomuIdList = summary.getMyPomuIdList();
    data.dinnerStageClearCount = summary.getDinnerStageClearCount();
    data.totalChallengeStarCount = summary.getTotalChallengeStarCount();
    return data;
}

bool ProfileBaseDialog::initWithProfileData(const ProfileData* data)
{
    // A null record keeps what _profileData held, which on a new dialog is its defaults.
    if (data)
        _profileData = *data;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = getLayout();
    // A missing layout is no failure: the dialog still opens, with nothing of the profile drawn.
    if (!layout)
        return true;
    showNumber(layout, "systemfont_login", _profileData.totalLoginDays);
    showNumber(layout, "systemfont_stage", _profileData.stageId);
    showNumber(layout, "systemfont_flag", _profileData.stageFlagCount);
    showNumber(layout, "systemfont_flag_high", _profileData.stageGreatFlagCount);
    showNumber(layout, "systemfont_flag_rainbow", _profileData.stageRainbowFlagCount);
    showNumber(layout, "systemfont_stage_dinner", _profileData.dinnerStageClearCount);
    showNumber(layout, "systemfont_stage_star", _profileData.totalChallengeStarCount);
    setTitleId(_profileData.titleId);
    // Only a fallback is remembered; null also means that the room's own picture was found.
    if (engine::Texture2D* fallback = setRoomBg(layout, _profileData.backgroundPomuId))
        _fallbackRoomTexture = fallback;
    setMyPomu(layout, _profileData.backgroundPomuId, _profileData.myPomuIdList);
    return true;
}

void ProfileBaseDialog::setTitleId(int titleId)
{
    CommonUtil::setTitleNameLarge(getLayout(), titleId, "");
}

engine::Texture2D* ProfileBaseDialog::setRoomBg(AnimationPlayer* player, int backgroundPomuId)
{
    // The result is null in three cases: no formation, the room's own picture loaded, or neither
    // picture loaded. For id 12 the first try is "room/ro_0012.png" and the second
    // "room/ro_0000.png"; only the second is returned.
    AnimationPlayer* formation = UIManager::getOtomoFormationPlayer(player, backgroundPomuId);
    if (!formation)
        return nullptr;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* fallback = nullptr;
    engine::Texture2D* texture = cache->addImage(partName("room/ro_%04d.png", backgroundPomuId));
    if (!texture) {
        fallback = cache->addImage(partName("room/ro_%04d.png", 0));
        texture = fallback;
    }
    if (!texture)
        return nullptr;
    formation->changeAllPlayerCellMapTexture("ui_dummy_ro", texture);
    formation->update(0);
    return fallback;
}

void ProfileBaseDialog::setMyPomu(AnimationPlayer* player, int backgroundPomuId, const std::vector<int>& pomuIds)
{
    AnimationPlayer* formation = UIManager::getOtomoFormationPlayer(player, backgroundPomuId);
    if (!formation)
        return;
    // The call below fills exactly three entries, one per place, so a change of MAX_STANDING needs
    // a change here too. It takes the formation counted from zero: formation id 3 is passed as 2.
    PomuBase::EAnimeType kinds[MAX_STANDING];
    UIManager::getPomuStopAnimeType(PomuInfo::getInstance()->getFormationId(backgroundPomuId) - 1, kinds[0],
                                    kinds[1], kinds[2]);
    // The formation has three places: a later id has no place to stand.
    const size_t shown = std::min(pomuIds.size(), static_cast<size_t>(MAX_STANDING));
    // Indexes count from 0 and parts from 1, so the first id stands on "scale_1". With five ids,
    // min(5, 3) gives 3 and the last two are not shown. A missing part or character leaves its
    // place empty; the later ones keep their own place and animation.
    for (size_t i = 0; i < shown; ++i) {
        const std::string part = partName("scale_%d", static_cast<int>(i + 1));
        AnimationPlayer* place = formation->spriteOfPart(part) ? formation->playerOfPart(part) : nullptr;
        if (!place)
            continue;
        Pomu* standing = Pomu::createWithPomuIdForImageOnly(pomuIds[i]);
        if (!standing)
            continue;
        standing->playAnime(kinds[i], 1);
        place->addChild(standing, STANDING_Z);
    }
    formation->update(0);
}

engine::Node* ProfileBaseDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    if (kind != TUTORIAL_PICTURE_STEP) {
        // The output is set here too, so the caller never reads an old value along with the null
        // part.
        focusAnime = static_cast<EFocusAnime>(0);
        return nullptr;
    }
    focusAnime = FOCUS_ANIME_SMALL;
    AnimationPlayer* layout = getLayout();
    return layout ? layout->spriteOfPart("button_dummy_prof_icon") : nullptr;
}

bool ProfileBaseDialog::initWithSummary(const SimplePlayerData* summary)
{
    if (!summary)
        return false;
    // Everything below reads the member copy, not the argument, so the caller's summary is not
    // needed after this call.
    _summary.set(summary);
    _playerId = _summary.getPlayerId();
    const ProfileData data = makeProfileData(_summary);
    if (!initWithProfileData(&data))
        return false;
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return true;
    CommonUtil::setPicture(layout, &_summary, nullptr);
    if (AnimationPartSprite* name = layout->spriteOfPart("systemfont_nickname")) {
        // A box shows every character of a name; a label's font may lack some.
        if (engine::ui::EditBox* box =
                CommonUtil::MakeEditBox(_summary.getUserName(), engine::Vec2(0, 0.5f), NAME_FONT_SIZE, TEXT_COLOR))
            name->addChild(box);
    }
    return true;
}

void ProfileBaseDialog::makeFriendApplyButton()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    // The player id comes from initWithSummary, so that has to run before this method.
    makeButton(layout, FRIEND_APPLY_BUTTON, [this](AnimationPartSprite*) {
        if (isTapable())
            sendFriendOffer(_summary);
    });
    const FriendData* record = findMember(_playerId);
    // The state is worked out once, here. A dialog that does not override findMember gets null and
    // so a disabled button.
    layout->enabledButton(FRIEND_APPLY_BUTTON, record && record->getFriendStatus() == MEMBER_STATUS_OFFERABLE);
}

void ProfileBaseDialog::sendFriendOffer(const SimplePlayerData& member)
{
    // The argument may be the dialog's own _summary, which goes away with the dialog while the
    // reply is still awaited. The callbacks therefore carry this copy.
    const SimplePlayerData player = member;
    // The handle expires with the dialog, so each callback that uses `this` tests it before
    // touching a member.
    std::weak_ptr<bool> alive = getAliveHandle();
    const auto disableButton = [this, alive] {
        if (alive.expired())
            return;
        if (AnimationPlayer* layout = getLayout())
            layout->enabledButton(FRIEND_APPLY_BUTTON, false);
    };
    const auto sent = [this, alive, player] {
        // The holder's record is looked up again: the one seen at the start may be gone.
        if (alive.expired())
            return;
        if (FriendData* record = findMember(player.getPlayerId()))
            record->setFriendStatus(MEMBER_STATUS_OFFERED);
    };
    // This callback does not capture `this`, so a reply that comes after closing is still
    // answered; only the two inner callbacks then do nothing.
    FriendInfo::getInstance()->reqSendOffer(
        [player, disableButton, sent](HttpData* data) {
            FriendBaseDialog::answerSendOffer(data, player, disableButton, sent);
        },
        player.getPlayerId());
}

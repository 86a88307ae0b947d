/*
 * Shows one background with its picture, name and room view, and a badge when it is the one now
 * set. The page buttons open nothing themselves: they close the dialog with a result that tells
 * the direction. _pageMode selects the animation labels for both ends of the dialog's life, so it
 * is passed in for the opening, cleared in opened, and set again by a page button just before
 * close. Id 0 is the default background.
 */
#include "Dialog/Collection/PmlistBgDetailDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

const engine::Color3B NAME_COLOR(118, 90, 67);
constexpr float NAME_SIZE = 26.0f;
constexpr float NAME_MIN_SIZE = 10.0f;

} // namespace

PmlistBgDetailDialog* PmlistBgDetailDialog::createWithPomuId(int backgroundId, int pageMode)
{
    auto* dialog = new PmlistBgDetailDialog();
    if (!dialog->initWithPomuId(backgroundId, pageMode)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PmlistBgDetailDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

AnimationPlayer* PmlistBgDetailDialog::getLayoutPlayer()
{
    const std::string part = getMotionName();
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}

bool PmlistBgDetailDialog::initWithPomuId(int backgroundId, int pageMode)
{
    // Both are kept before init, so the opening labels can already follow the page mode.
    _backgroundId = backgroundId;
    _pageMode = pageMode;
    if (!init())
        return false;
    if (_mainPlayer) {
        makeButton(_mainPlayer, "button_common_return", [this](AnimationPartSprite*) {
            // Tested first, so a refused tap leaves _pageMode untouched.
            if (!isTapable())
                return;
            // Has to precede close, as the closing labels are chosen from this mode.
            _pageMode = PAGE_MODE_RETURN;
            close(RESULT_PREVIOUS_BG);
        });
        makeButton(_mainPlayer, "button_common_forward", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _pageMode = PAGE_MODE_FORWARD;
            close(RESULT_NEXT_BG);
        });
        makeButton(_mainPlayer, "button_common_info", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                []() -> BaseDialog* { return OptionTutorialIndexDialog::createWithPage(HELP_PAGE); },
                nullptr);
        });
    }
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return true;
    if (backgroundId != 0) {
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(backgroundId, false))
            layout->changeCellMapTexture("ch_dummy", texture);
    }
    // The default background has no character, so the part is hidden instead of getting a texture.
    layout->setPartVisible("ch_dummy", backgroundId != 0);

    // Stays empty for an id other than 0 that has no row.
    std::string name;
    if (backgroundId == 0) {
        name = getLocalizedString("LS_TEXT_DEFAULT_BG_NAME");
    } else if (const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(backgroundId)) {
        name = row->backgroundName;
    }
    const float size =
        CommonUtil::checkFontSize(layout, name, NAME_SIZE, "ui_dummy_systemfont_bg-name", NAME_MIN_SIZE);
    layout->setSystemText("systemfont_bg-name", name, size, NAME_COLOR);

    // Set in both cases, so the badge is also hidden when another background is in use.
    layout->setPartVisible("ui_badge_attendant-bg",
                           backgroundId == GardeningInfo::getInstance()->getSettingBackgroundId());
    if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(backgroundId))
        layout->changeCellMapTexture("ui_dummy_ro", room);
    return true;
}

// The four label methods must agree on the mode: a dialog reached by paging back opens from
// return_in to return_in_end, and one opened normally from open to opened.
std::string PmlistBgDetailDialog::getOpenStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in"
                                            : "open";
}

std::string PmlistBgDetailDialog::getOpenEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in_end"
                                            : "opened";
}

// Read when the dialog closes, not when it was made. After opened has cleared the mode, the close
// button gives close to closed, while the forward button gives forward_out to forward_out_end.
std::string PmlistBgDetailDialog::getCloseStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out"
                                            : "close";
}

std::string PmlistBgDetailDialog::getCloseEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out_end"
                                            : "closed";
}

void PmlistBgDetailDialog::opened()
{
    PmlistBaseDialog::opened();
    // Without this, a dialog reached by paging forward would also leave with the forward animation
    // when it is merely closed.
    _pageMode = PAGE_MODE_NONE;
}

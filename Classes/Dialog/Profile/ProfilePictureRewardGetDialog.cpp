/*
 * Shows the result of a picture reward, where the amount decides both the layout and whether the
 * list has a row. The data source reads the dialog's own id vector through a pointer, so that
 * vector is filled before the base init.
 */
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"

#include "Dialog/Profile/ProfilePictureRewardListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

ProfilePictureRewardGetDialog* ProfilePictureRewardGetDialog::createWithPictureId(int pictureId, int amount)
{
    auto* dialog = new ProfilePictureRewardGetDialog();
    if (!dialog->initWithPictureId(pictureId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfilePictureRewardGetDialog::initWithPictureId(int pictureId, int amount)
{
    _pictureId = pictureId;
    _amount = amount;
    _pictureIds.clear();
    // The amount only switches the row on: 1 and 5 both list the picture once, while 0 or less
    // leaves the list empty.
    if (amount > 0)
        _pictureIds.push_back(pictureId);
    if (!UiListBaseDialog::init())
        return false;
    // The list is optional; without a layout makeListLayer() returns null and the dialog opens
    // without list or scroll bar.
    if (_list) {
        _list->setBounceable(false);
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    return true;
}

std::string ProfilePictureRewardGetDialog::getMotionName()
{
    return _amount > 0 ? "dlg_giftget_usericon" : "dlg_giftget_usericon_fail";
}

void ProfilePictureRewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

engine::ui::TableView* ProfilePictureRewardGetDialog::makeListLayer()
{
    // The motion name is also the name of the layout part, so _amount must be set before this
    // runs.
    const std::string part = getMotionName();
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
    if (!layout)
        return nullptr;
    return createListLayer(this, new ProfilePictureRewardListDataSource(&_pictureIds),
                           engine::ui::ScrollView::Direction::VERTICAL, layout);
}

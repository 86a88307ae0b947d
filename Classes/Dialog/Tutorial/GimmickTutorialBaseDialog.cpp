/*
 * Supplies the close button, scroll bar refresh and layout lookup for the help dialogs; the list,
 * view and bar stay null until a subclass creates them.
 */
#include "Dialog/Tutorial/GimmickTutorialBaseDialog.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

void GimmickTutorialBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

void GimmickTutorialBaseDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    if (_scrollBar)
        _scrollBar->refresh();
}

void GimmickTutorialBaseDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/)
{
}

AnimationPlayer* GimmickTutorialBaseDialog::getLayout()
{
    const std::string layout = getLayoutName();
    // The part is looked for first, so an empty or unknown name gives null.
    if (!_mainPlayer || layout.empty() || !_mainPlayer->spriteOfPart(layout))
        return nullptr;
    return _mainPlayer->playerOfPart(layout);
}
